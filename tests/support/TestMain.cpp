// Every test program runs one application on the manual clock; nothing in a test sleeps.
#include "ui/Forms.h"
#include "ui/qt/Platform.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::TApplication app(ui::qt::CreatePlatform(), std::make_unique<ui::ManualClock>());
    app.OnException = [](const std::exception& e) {
        ADD_FAILURE() << "exception escaped a handler: " << e.what();
    };
    return RUN_ALL_TESTS();
}
