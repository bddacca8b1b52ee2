// The first start: How to play opens beside the game while no game was ever recorded, and makes no records
// file for it; over a history it stays closed.
#include "coach/LearnMenu.h"
#include "records/Records.h"
#include "tests/support/OpenGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {
struct FirstStart : ::testing::Test {
    files::TempDir dir{"vorttula-first"};
    fs::path file = dir.path() / "vorttula" / "games.sqlite";
    std::unique_ptr<records::Records> history;
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;

    void Start() {
        history = std::make_unique<records::Records>(file);
        f = OpenGame(2024);
        menu = coach::Attach(*f, *f, "en", history.get());
        menu->FirstStart();
        ui::test::Settle();
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
};
} // namespace

TEST_F(FirstStart, WithoutRecordsHowToPlayOpensAndNoFileIsMade) {
    Start();
    EXPECT_TRUE(menu->HowToPlay()->Visible());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(FirstStart, OverAHistoryHowToPlayStaysClosed) {
    {
        records::Records earlier(file);
        records::Attempt a;
        a.cards = 5;
        a.row = {4, 17, 30, 43, 2};
        a.events = {records::Event::comparison(900, 4, 17, records::Answer::LeftSmaller)};
        a.ending = records::Ending::InOrder;
        ASSERT_TRUE(earlier.store(a)) << earlier.whyOff();
    }
    Start();
    EXPECT_FALSE(menu->HowToPlay()->Visible());
}
