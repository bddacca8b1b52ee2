// Who played and the class folder, through the game: each attempt kept under the player's name in the
// records and in the player's file in the class folder; the name changed in the statistics window holds for
// the next attempts and the next runs; a folder that cannot be written is one line there, and the game and
// its records go on.
#include "coach/LearnMenu.h"
#include "coach/StatisticsForm.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "records/ClassFile.h"
#include "records/ClassFolder.h"
#include "records/Csv.h"
#include "records/Player.h"
#include "records/Records.h"
#include "tests/support/TempDir.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;
using namespace ui;

namespace records {
inline void PrintTo(const Attempt& a, std::ostream* out) {
    writeCsvLine(*out, a);
}
} // namespace records

namespace {

struct ClassPlay : ::testing::Test {
    files::TempDir dir{"vorttula-class-play"};
    fs::path file = dir.path() / "games.sqlite";
    fs::path playerFile = dir.path() / "config" / "player";
    std::unique_ptr<records::Records> history;
    std::unique_ptr<records::ClassFolder> folder;
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;

    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    void Start(const fs::path& classDir) {
        history = std::make_unique<records::Records>(file);
        folder = std::make_unique<records::ClassFolder>(classDir);
        jako::AsetaEnsimmainen(77);
        f = new TFormVort(Application);
        menu = coach::Attach(*f, *f, "en", history.get());
        menu->Recording().SetPlayer(records::playerName(playerFile));
        menu->Recording().SetClassFolder(folder.get());
        menu->StatisticsForm()->SetRecording(&menu->Recording(), playerFile);
        f->Show();
        f->DoCreate();
        test::Settle();
    }
    // Two placements and the row shown: one attempt ended.
    void PlayOne() {
        f->PlaceHand(play::Mark::Red, 0);
        f->PlaceHand(play::Mark::Yellow, 1);
        test::Settle();
        f->ShowRow(true);
        test::Settle();
        f->ShowRow(false);
        f->NewGame();
        test::Settle();
    }
};

} // namespace

TEST_F(ClassPlay, EachAttemptIsKeptUnderThePlayersNameHereAndInTheClassFolder) {
    const fs::path classDir = dir.path() / "class";
    fs::create_directory(classDir);
    Start(classDir);
    EXPECT_EQ(menu->Recording().Player(), records::accountName());
    EXPECT_EQ(menu->StatisticsForm()->LabelClass->Caption(), "Class folder: " + classDir.string());
    menu->StatisticsForm()->ChangePlayer("  Aino Virtanen ");
    EXPECT_EQ(menu->StatisticsForm()->LabelPlayer->Caption(), "Player: Aino Virtanen");
    PlayOne();
    menu->StatisticsForm()->ChangePlayer("Eero");
    PlayOne();

    const auto attempts = history->attempts();
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].player, "Aino Virtanen");
    EXPECT_EQ(attempts[1].player, "Eero");
    EXPECT_GT(attempts[0].figures.comparisons, 0);
    EXPECT_EQ(records::readClassFile(classDir / "Aino Virtanen.csv").attempts,
              std::vector<records::Attempt>{attempts[0]});
    EXPECT_EQ(records::readClassFile(classDir / "Eero.csv").attempts,
              std::vector<records::Attempt>{attempts[1]});
    // The next run starts under the name set last; an empty one goes back to the account's.
    EXPECT_EQ(records::playerName(playerFile), "Eero");
    menu->StatisticsForm()->ChangePlayer(" ");
    EXPECT_EQ(menu->Recording().Player(), records::accountName());
    EXPECT_EQ(records::playerName(playerFile), records::accountName());
}

TEST_F(ClassPlay, AFolderThatCannotBeWrittenIsOneLineAndTheGameGoesOn) {
    const fs::path classDir = dir.path() / "class";
    fs::create_directory(classDir);
    Start(classDir);
    menu->StatisticsForm()->ChangePlayer("Aino");
    PlayOne();
    fs::remove_all(classDir); // the share goes away
    PlayOne();
    PlayOne();
    EXPECT_EQ(history->attempts().size(), 3u);
    menu->StatisticsForm()->Reload();
    const std::string line = menu->StatisticsForm()->LabelClass->Caption();
    EXPECT_TRUE(line.starts_with("Class folder off: cannot write in " + classDir.string() + " (")) << line;
    EXPECT_TRUE(menu->StatisticsForm()->LabelClass->Visible());
    EXPECT_FALSE(fs::exists(classDir));
}
