// A recorded attempt watched again on the game ends as the attempt itself ended: the same row, the same
// counters and the same coach's figures, for the player's own game, a demonstration and a devil's deal;
// the watching is not recorded, and a press of the player stops it.
#include "coach/LearnMenu.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "records/Records.h"
#include "tests/support/TempDir.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {

// Equality is defaulted, so all eight fields must match. A field added here joins the check by
// itself, but Now has to fill it and PrintTo has to show it.
struct Ending {
    std::vector<int> row; // the faces by slot
    int placements = 0, swaps = 0;
    int comparisons = 0, wasted = 0, learnedPlacements = 0, learnedSwaps = 0;
    std::uint64_t ordersLeft = 0;
    bool operator==(const Ending&) const = default;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// Ending. A failed EXPECT_EQ then prints the fields instead of raw bytes.
void PrintTo(const Ending& e, std::ostream* out) {
    *out << "row";
    for (int c : e.row)
        *out << " " << c;
    *out << "; counters " << e.placements << "/" << e.swaps << "; coach " << e.comparisons << " " << e.wasted
         << " " << e.learnedPlacements << " " << e.learnedSwaps << " orders left " << e.ordersLeft;
}

// The menu is given a bare pointer to the history, so TearDown deletes the form while the history
// still lives. The history is declared after dir and is therefore destroyed first, before the
// directory it writes in.
struct Replay : ::testing::Test {
    files::TempDir dir{"vorttula-replay"};
    std::unique_ptr<records::Records> history;
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;

    void SetUp() override {
        history = std::make_unique<records::Records>(dir.path() / "games.sqlite");
        // Set before the form is built, and cleared in TearDown once the form is gone, so that the
        // value does not carry over into another test.
        jako::AsetaEnsimmainen(35);
        f = new TFormVort(Application);
        menu = coach::Attach(*f, *f, "en", history.get());
        f->SetClientSize(1100, 320);
        f->Show();
        f->DoCreate();
        test::Settle();
        if (!f->Hidden1->Checked()) f->Hidden1Click(nullptr);
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    // The form supplies the row and its own counters, the coach's knowledge the rest. Each slot is
    // followed to its card, then to that card's true face, so two snapshots can be compared by
    // faces.
    Ending Now() const {
        Ending e;
        for (int i = 0; i < f->ShownSlots(); ++i)
            e.row.push_back(f->TrueFace(f->CardIn(i)).SortValue());
        e.placements = f->Placements();
        e.swaps = f->Swaps();
        const coach::Knowledge& k = menu->Learned();
        e.comparisons = k.Comparisons();
        e.wasted = k.Wasted();
        e.learnedPlacements = k.Placements();
        e.learnedSwaps = k.Swaps();
        e.ordersLeft = k.OrdersLeft();
        return e;
    }
    // Some placements, each pair swapped when the right-hand card is the smaller, then the row shown.
    void PlaySome() {
        // One pass over neighbours: six slots give the pairs 0-1 to 4-5. Since the smaller card
        // goes left, 3 1 2 becomes 1 3 2 and then 1 2 3. A single pass need not sort a longer row.
        for (int i = 0; i + 1 < f->ShownSlots(); ++i) {
            f->PlaceHand(play::Mark::Red, i);
            f->PlaceHand(play::Mark::Yellow, i + 1);
            test::Settle();
            if (f->LitArrow() == play::Answer::RightSmaller) {
                f->PressLitArrow();
                test::Settle();
            }
        }
        // One last comparison of two slots that are not neighbours, with no swap after it. It
        // needs at least three slots.
        f->PlaceHand(play::Mark::Red, 0);
        f->PlaceHand(play::Mark::Yellow, 2);
        test::Settle();
        f->ShowRow(true);
        test::Settle();
    }
    // Watches the last recorded attempt to its end and says how the game stands then.
    Ending Watched() {
        // A function that returns a value cannot use the ASSERT macros, so the checks here are
        // EXPECTs and the code runs on after a failure.
        const auto attempts = history->attempts();
        EXPECT_FALSE(attempts.empty());
        menu->WatchAgain(attempts.back());
        EXPECT_TRUE(menu->Replay->Running());
        test::Settle();
        EXPECT_FALSE(menu->Replay->Running());
        // Not running could also mean stopped early; an empty Cut and a full count of steps show
        // that the replay reached its end.
        EXPECT_EQ(menu->Replay->Cut(), "");
        EXPECT_EQ(menu->Replay->Done(), menu->Replay->Total());
        return Now();
    }
    std::size_t Stored() { return history->attempts().size(); }
};

} // namespace

TEST_F(Replay, APlayedGameEndsAsItDid) {
    f->NewGame(6, 4242);
    test::Settle();
    PlaySome();
    const Ending played = Now();
    // Without a swap in the attempt, the comparison below would say nothing about swaps being
    // replayed.
    ASSERT_GT(played.swaps, 0);
    // A fresh deal replaces the played row, so a match afterwards has to come from the replay and
    // not from cards left lying.
    f->NewGame();
    test::Settle();
    // Counted when the played attempt is already stored. From here through the watching and the
    // next deal the count may grow by one only.
    const std::size_t stored = Stored();
    EXPECT_EQ(Watched(), played);
    f->NewGame();
    test::Settle();
    EXPECT_EQ(Stored(), stored + 1) << "the watched game is not recorded, the one after it is";
}

TEST_F(Replay, ADemonstrationEndsAsItDid) {
    f->NewGame(6, 4243);
    test::Settle();
    menu->StrategyItems.front()->Click();
    test::Settle();
    ASSERT_TRUE(menu->Demonstration->Result() && menu->Demonstration->Result()->finished);
    f->ShowRow(true);
    test::Settle();
    const Ending shown = Now();
    // Watched takes the last stored attempt, so this makes sure that it is the demonstration and
    // not the deal before it.
    ASSERT_EQ(history->attempts().back().kind, records::Kind::Demonstration);
    EXPECT_EQ(Watched(), shown);
}

TEST_F(Replay, ADevilsDealEndsWithTheFacesTheDevilFixed) {
    // Chosen before the deal, so that the game dealt next is the devil's.
    menu->Devil1->Click();
    f->NewGame(6, 4244);
    test::Settle();
    PlaySome();
    const Ending played = Now();
    const auto attempts = history->attempts();
    ASSERT_EQ(attempts.back().kind, records::Kind::Devil);
    EXPECT_EQ(Watched(), played);
    EXPECT_FALSE(menu->Devil1->Checked()) << "the devil does not play the watched game";
}

TEST_F(Replay, APressOfThePlayerStopsIt) {
    f->NewGame(6, 4245);
    test::Settle();
    PlaySome();
    menu->WatchAgain(history->attempts().back());
    // Only part of the replay's time is let pass, where Settle would run it to the end. The ASSERT
    // below confirms that there is still something to stop.
    test::Advance(3000);
    ASSERT_TRUE(menu->Replay->Running());
    const std::size_t done = menu->Replay->Done();
    EXPECT_GT(done, 0u);
    const TPoint p = test::OnForm(f->PanelOsoittimet, 10, 10);
    test::Click(f, p.X, p.Y);
    EXPECT_FALSE(menu->Replay->Running());
    test::Settle();
    // Settle gives any remaining steps their chance to run. One step beyond the count taken before
    // the press is allowed, more would mean that the replay went on.
    EXPECT_LE(menu->Replay->Done(), done + 1);
}
