// The layer's rule tests run one application on the fake platform and the manual clock: no display, no Qt.
#include "ui/Forms.h"
#include "ui/testing/FakePlatform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ui::TApplication app(std::make_unique<ui::test::FakePlatform>(), std::make_unique<ui::ManualClock>());
    app.OnException = [](const std::exception& e) {
        ADD_FAILURE() << "exception escaped a handler: " << e.what();
    };
    return RUN_ALL_TESTS();
}
