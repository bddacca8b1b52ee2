// One count everywhere: the coach, a demonstration's result and the records say what the counters say, the
// deal's own arrow is a fact learned for free and said once, and the records say who played.
#include "coach/LearnMenu.h"
#include "records/Records.h"
#include "tests/support/OpenGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace ui;

namespace {
// Plays whole games through the main window and compares the figures of the coach, of a
// demonstration's result and of the stored records with the form's own counters. Each test calls
// Open, which seeds the deal, builds the form, attaches the menu to the record store and deals,
// then moves hands or runs a demonstration while test time is advanced step by step. The form must
// be gone before the last attempt can be read, so a test takes what it needs from the form first
// and calls Stored last.
struct Figures : ::testing::Test {
    files::TempDir dir{"vorttula-figures"};
    // Declared after dir, so the store is destroyed before the directory that holds its file.
    std::unique_ptr<records::Records> history =
        std::make_unique<records::Records>(dir.path() / "games.sqlite");
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;

    // Overwrites f without deleting it, so a test that opens twice must delete the old form first.
    // Two deals happen here: the one made while the form starts, then the one with the wanted
    // number of cards.
    void Open(std::uint64_t deal, int cards) {
        jako::AsetaEnsimmainen(deal);
        f = new TFormVort(Application);
        menu = coach::Attach(*f, *f, "en", history.get());
        f->Show();
        f->DoCreate();
        test::Settle();
        f->NewGame(cards, deal);
        test::Settle();
    }
    // After Stored f is null and the delete does nothing. The seed is global, so it is cleared for
    // the next test.
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    const coach::Knowledge& Coach() const { return menu->Learned(); }
    std::vector<records::Attempt> Stored() {
        delete f; // the attempt in play is stored as the program closes
        f = nullptr;
        return history->attempts();
    }
};
} // namespace

TEST_F(Figures, TheDealsOwnArrowIsLearnedForFreeAndListedOnceAfterEveryNewGame) {
    Open(11, 8);
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game ? "after File, New" : "the first deal");
        if (game) {
            f->NewGame();
            test::Settle();
        }
        EXPECT_EQ(Coach().Comparisons(), 0);
        EXPECT_EQ(f->Placements(), 0);
        EXPECT_EQ(Coach().Free(), 1);
        // On the second pass a fact kept from the first game would make this 2.
        ASSERT_EQ(Coach().Recent().size(), 1u) << "listed once";
        EXPECT_TRUE(Coach().Recent().front().free);
        EXPECT_GT(Coach().BitsLearned(), 0.0);
        EXPECT_NEAR(Coach().BitsLearned(), Coach().Recent().front().bits, 1e-9);
    }
}

TEST_F(Figures, ACardOnItsWayThroughTheSwapSlotStillCountsInItsRow) {
    Open(12, 8);
    f->PlaceHand(play::Mark::Red, 2);
    f->PlaceHand(play::Mark::Yellow, 6);
    // Equal cards light no arrow, so a refused press moves yellow from slot 6 to 5 and tries once
    // more.
    ASSERT_TRUE(f->PressLitArrow() || (f->PlaceHand(play::Mark::Yellow, 5), f->PressLitArrow()));
    for (int ms = 0; f->Swapping() && ms < 5000; ms += 20) {
        test::Advance(20);
        ASSERT_EQ(Coach().Cards(), 8) << "at " << ms << " ms";
    }
}

TEST_F(Figures, ADemonstrationsComparisonsAddUpToTheCoachsAndItsSwapsToTheCounter) {
    for (learn::StrategyKind kind : learn::AllStrategies) {
        SCOPED_TRACE(learn::displayName(kind));
        Open(13, 5);
        const int before = Coach().Comparisons();
        menu->Demonstration->SetPause(coach::TDemonstration::Fast);
        ASSERT_EQ(menu->Demonstration->Start(kind), "");
        for (int ms = 0; menu->Demonstration->Running() && ms < 600000; ms += 50) {
            test::Advance(50);
            const coach::DemoResult& r = *menu->Demonstration->Result();
            ASSERT_EQ(r.swaps, f->Swaps()) << "a swap counts when it lands, as Vaihtoja does";
        }
        const coach::DemoResult& r = *menu->Demonstration->Result();
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.comparisons, Coach().Comparisons() - before);
        EXPECT_EQ(r.own + r.extra, r.comparisons);
        // As own and extra add up to comparisons, this says comparisons is at least compares: with
        // 6 own and 2 extra, compares may be 8 at most.
        EXPECT_GE(r.own, r.compares - r.extra);
        EXPECT_EQ(r.placements, f->Placements());
        EXPECT_NE(menu->LabelNote(1)->Caption().find(std::to_string(r.comparisons) + " comparisons"),
                  std::string::npos);
        // A new game takes the finished game's lines away.
        f->NewGame();
        test::Settle();
        EXPECT_EQ(menu->LabelNote(0)->Caption(), "");
        // Open runs again for the next strategy and would lose this form.
        delete f;
        f = nullptr;
    }
}

TEST_F(Figures, TheRecordsSayWhoPlayedAndKeepTheDevilsFaces) {
    Open(14, 5);
    // A demonstration's attempt.
    menu->StrategyClick(menu->StrategyItems[0]);
    test::Settle();
    for (int ms = 0; menu->Demonstration->Running() && ms < 600000; ms += 50)
        test::Advance(50);
    // The player's own, with a hint.
    f->NewGame();
    test::Settle();
    menu->Hint1Click(nullptr);
    f->PlaceHand(play::Mark::Red, 0);
    // A devil's deal, face down.
    ASSERT_TRUE(f->FaceDownStart());
    // The choice takes effect at the next new game, so it has to come before NewGame.
    menu->Devil1->Click();
    f->NewGame();
    test::Settle();
    ASSERT_EQ(menu->Devil->Status(), coach::TDevil::State::Playing);
    // Compares the neighbours 0-1, 1-2, 2-3 and 3-4, giving the devil chances to trade faces.
    for (int i = 0; i < 4; ++i) {
        f->PlaceHand(play::Mark::Red, i);
        f->PlaceHand(play::Mark::Yellow, i + 1);
    }
    EXPECT_EQ(menu->CoachForm()->LabelDeal->Caption().find("--deal"), std::string::npos)
        << "its number alone does not deal the row the devil fixed";
    // Read after the comparisons, which can change the faces, and before Stored deletes the form.
    std::vector<int> fixed;
    for (int i = 0; i < f->ShownSlots(); ++i)
        fixed.push_back(f->TrueFace(f->CardIn(i)).SortValue());

    const std::vector<records::Attempt> stored = Stored();
    ASSERT_GE(stored.size(), 3u);
    // Counted from the end, because the deals made in Open may have left attempts of their own:
    // with four stored, these are 1, 2 and 3.
    const records::Attempt &demo = stored[stored.size() - 3], &own = stored[stored.size() - 2],
                           &devil = stored.back();
    EXPECT_EQ(demo.kind, records::Kind::Demonstration);
    EXPECT_EQ(demo.strategy, records::storedStrategy(learn::AllStrategies[0]));
    EXPECT_EQ(own.kind, records::Kind::Played);
    EXPECT_TRUE(own.hintUsed);
    EXPECT_EQ(devil.kind, records::Kind::Devil);
    EXPECT_EQ(devil.row, fixed);
}

TEST_F(Figures, AfterNewInMidSwapTheCoachSaysTheCardsAreGatheredAndHowToDealThem) {
    Open(15, 5);
    f->PlaceHand(play::Mark::Red, 0);
    f->PlaceHand(play::Mark::Yellow, 4);
    ASSERT_TRUE(f->PressLitArrow() || (f->PlaceHand(play::Mark::Yellow, 3), f->PressLitArrow()));
    test::Advance(300); // the first card on its way to the swap slot
    ASSERT_TRUE(f->Swapping());
    f->NewGame();
    menu->CoachForm()->Refresh();
    EXPECT_EQ(menu->CoachForm()->LabelCards->Caption(),
              "Gathering the cards… (File, New again if some stay)");
    test::Settle();
    // A new game can leave a card of the broken swap ungathered, so up to three more are tried.
    for (int again = 0; again < 3 && Coach().Gathering(); ++again) {
        f->NewGame();
        test::Settle();
    }
    menu->CoachForm()->Refresh();
    EXPECT_EQ(menu->CoachForm()->LabelCards->Caption(), "Cards in the row: 5");
}
