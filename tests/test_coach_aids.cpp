// The learner's aids around the table: a hint marked under its two slots, the end of a game said in words
// with the coach's figures, the coach's plain first lines, and the same deal again from the menu.
#include "coach/DemoTexts.h"
#include "coach/LearnMenu.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "learn/Hint.h"
#include "ui/Screen.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace ui;

namespace {
// Each test opens the form it needs through Open and reads it back through the small helpers. The
// fixture owns the form and deletes it; the menu comes from Attach and isn't deleted here. The
// menu is set only when Open runs with learn true, so Coach, WhenOpen and Ending need that kind of
// opening first.
struct Aids : ::testing::Test {
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;

    // The deal number goes in before the form is built, so the form's own first deal uses it too.
    // NewGame then deals the same number with the wanted count of cards. The Settle between them
    // lets the first deal land before the second is asked for.
    void Open(std::uint64_t deal, int cards, bool learn = true) {
        jako::AsetaEnsimmainen(deal);
        f = new TFormVort(Application);
        if (learn) menu = coach::Attach(*f, *f, "en");
        f->Show();
        f->DoCreate();
        test::Settle();
        f->NewGame(cards, deal);
        test::Settle();
    }
    // Deleting null does nothing, so a test that deletes the form itself must leave f null, or
    // TearDown would delete it twice. The reset of the first deal keeps the next test from
    // inheriting this one's number.
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    const coach::Knowledge& Coach() const { return menu->Learned(); }
    // Goes from slot to card to face on every call, so the answer follows the cards as swaps move
    // them.
    int Value(int slot) const { return f->TrueFace(f->CardIn(slot)).value; }
    std::vector<play::CardId> Row() const {
        std::vector<play::CardId> row;
        for (int s = 0; s < f->ShownSlots(); ++s)
            row.push_back(f->CardIn(s));
        return row;
    }
    // Settling here means whatever the placement sets moving has landed before the caller looks at
    // marks, counters or captions.
    void Place(play::Mark m, int slot) {
        f->PlaceHand(m, slot);
        test::Settle();
    }
    // Selection sort by the true values: each swap is compared first, as a player would.
    void SortByHand() {
        const int n = f->ShownSlots();
        // Values 3, 1, 2 go to 1, 3, 2 in the first pass and to 1, 2, 3 in the second. The last
        // slot needs no pass of its own, and a row of none or one card does nothing.
        for (int i = 0; i + 1 < n; ++i) {
            int m = i;
            // The comparison is strict, so among equal values the leftmost one stays chosen and no
            // swap is spent on a tie.
            for (int j = i + 1; j < n; ++j)
                if (Value(j) < Value(m)) m = j;
            // A card already in its place costs no placement. The values are read directly here,
            // so pairs the hands never met stay unknown to the coach: the row ends sorted but not
            // proven, which the test of the ending relies on.
            if (m == i) continue;
            Place(play::Mark::Red, i);
            Place(play::Mark::Yellow, m);
            // A failed ASSERT leaves only this helper, not the test that called it; the test goes
            // on with the row as it stands.
            ASSERT_TRUE(f->PressLitArrow());
            test::Settle();
        }
    }
    // Runs f on the deal-number dialog once the menu has opened it, from within its modal loop.
    void WhenOpen(std::function<void(coach::TDealDialog*)> f, int tries = 100) {
        test::Soon([this, f, tries] {
            if (coach::TDealDialog* d = menu->OpenDealDialog())
                f(d);
            else if (tries > 0)
                WhenOpen(f, tries - 1);
        });
    }
    // An empty string means the ending isn't on view, whatever caption its label still holds.
    std::string Ending() const {
        const coach::TEnding* e = menu->Ending();
        return e->Visible() ? e->LabelText->Caption() : "";
    }
};

// The numbers in a line, in order.
std::vector<std::string> Numbers(const std::string& line) {
    std::vector<std::string> out;
    bool inNumber = false;
    for (char c : line) {
        const bool digit = c >= '0' && c <= '9';
        // A digit after anything else opens a new entry, so the append on the next line has a
        // string to add to.
        if (digit && !inNumber) out.emplace_back();
        if (digit) out.back() += c;
        inNumber = digit;
    }
    return out;
}
} // namespace

TEST_F(Aids, AHintMarksTheEnginesPairUnderTheCardsUntilTheNextPlacementANewGameOrStop) {
    Open(21, 8);
    EXPECT_EQ(f->SlotMarks(), nullptr) << "no mark before an aid asks for one";
    // Each round asks for a hint afresh and then takes it away in another way: a placement, a new
    // game, and Stop during a demonstration.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(test::ChooseMenu(f, menu->Hint1));
        test::Settle();
        // The expected pair is worked out again from the coach's facts and row and the slots the
        // two hands hold, so no slot numbers of this deal are written into the test. It has to be
        // done before the round's action changes them.
        const std::optional<learn::Hint> h = learn::bestComparison(
            Coach().Facts(), Coach().Row(), f->HandSlot(play::Mark::Red), f->HandSlot(play::Mark::Yellow));
        ASSERT_TRUE(h);
        // The marks don't exist until the first hint, so the pointer is tested before it is used.
        ASSERT_TRUE(f->SlotMarks() && f->SlotMarks()->Visible());
        EXPECT_EQ(f->SlotMarks()->Slots(), (std::vector<int>{h->i, h->j}));
        switch (round) {
        case 0: {
            // The mark is no control of the window: a press on it is the strip's, and places the hand.
            const TPakka* slot = f->NakyvatPaikat()[std::size_t(h->i)];
            // The point lies 3 to the right of the slot's left edge and 20 down the strip, and is
            // turned into form coordinates because the click goes to the form.
            const TPoint at = test::OnForm(f->PanelOsoittimet, slot->Left() + 3, 20);
            test::Click(f, at.X, at.Y);
            test::Settle();
            EXPECT_EQ(f->HandSlot(play::Mark::Red), h->i);
            break;
        }
        case 1:
            f->NewGame();
            test::Settle();
            break;
        case 2:
            // There is no Settle between the two choices: settling would let the demonstration run
            // to its end and leave Stop nothing to stop.
            ASSERT_TRUE(test::ChooseMenu(f, menu->StrategyItems[0]));
            ASSERT_TRUE(test::ChooseMenu(f, menu->Stop1));
            test::Settle();
            break;
        }
        // The marks object is hidden rather than taken away, so it can still be asked here and is
        // found again in the next round.
        EXPECT_FALSE(f->SlotMarks()->Visible());
    }
}

TEST(HintLines, TheShareSaidIsNeverMoreThanEitherAnswerRulesOut) {
    LoadTranslations({}, "en");
    // The two counts are the orders left after either answer, so the share surely ruled out is the
    // smaller count over the sum, rounded down to one part in a whole number. 12 and 18 give
    // 12/30, or 0.4, which is said as 1 in 3; 20 and 21 give 20/41, just short of half, and so
    // also 1 in 3.
    struct Case {
        std::uint64_t left, right;
        const char* share;
    } cases[] = {
        {30, 30, "at least half"},       {12, 18, "at least 1 in 3"}, {20, 21, "at least 1 in 3"},
        {1, 5039, "at least 1 in 5040"}, {2, 3, "at least 1 in 3"},
    };
    for (const Case& c : cases) {
        // A hint counts slots from 0 and the sentence counts them from 1, so 1 and 4 are read out
        // as 2 and 5.
        const learn::Hint h{1, 4, c.left, c.right, 0};
        const std::vector<std::string> lines = coach::HintLines(h);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("Compare slots 2 and 5"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.share), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "Of the " + std::to_string(c.left + c.right) + " orders, " +
                                std::to_string(c.left) + " stay if slot 2 holds the smaller card, " +
                                std::to_string(c.right) + " if slot 5 does.");
    }
}

TEST_F(Aids, TheEndingSaysTheCoachsFiguresForAnUnsortedASortedAndAProvenRow) {
    // The same deal is played three ways: left out of order, put in order without every neighbour
    // being compared, and sorted by a demonstration whose comparisons prove the order.
    enum Play { Unsorted, Sorted, Proven };
    for (Play play : {Unsorted, Sorted, Proven}) {
        SCOPED_TRACE(play);
        Open(31, 12);      // 12 cards: ⌈log₂ n!⌉ (29) and the fewest that always suffice (30) differ
        menu->CoachForm(); // the coach's lines to compare with
        // One placement and no arrow pressed: the row keeps its order while the counters have
        // something to show.
        if (play == Unsorted) Place(play::Mark::Yellow, 3);
        if (play == Sorted) SortByHand();
        if (play == Proven) {
            menu->Demonstration->SetPause(coach::TDemonstration::Fast);
            // Start answers with an empty string when it accepts and with the reason when it
            // refuses, so a failure here prints that reason.
            ASSERT_EQ(menu->Demonstration->Start(learn::StrategyKind::InsertionSort), "");
            test::Settle();
            ASSERT_FALSE(menu->Demonstration->Running());
            ASSERT_TRUE(Coach().ProvenInOrder());
        }
        // Sorted and Proven end with the same row; only what the comparisons have established
        // tells them apart.
        EXPECT_EQ(Coach().ProvenInOrder(), play == Proven) << "the case plays what it says";
        ASSERT_EQ(f->Placements(), Coach().Placements());
        f->ShowRow(true);
        test::Settle();
        // The coach's labels are brought up to date before they are read, so both texts describe
        // the same moment.
        menu->CoachForm()->Refresh();
        const std::string said = Ending();
        ASSERT_FALSE(said.empty());
        const auto check = menu->CoachForm()->LabelCheck;
        const std::vector<std::string> counts = Numbers(check[1]->Caption()),
                                       swaps = Numbers(check[2]->Caption());
        ASSERT_EQ(counts.size(), 4u) << check[1]->Caption(); // comparisons, n, ⌈log₂ n!⌉, fewest
        ASSERT_EQ(swaps.size(), 2u) << check[2]->Caption();
        // counts[2], the logarithm's bound, is left out on purpose. With 12 cards it is 29 and the
        // fewest is 30, so a sentence that took the wrong one of the two would fail here.
        EXPECT_NE(said.find("Comparisons: " + counts[0] + " (for " + counts[1] +
                            " cards the best way always manages with " + counts[3] + "). Swaps: " + swaps[0] +
                            " (this row needed at least " + swaps[1] + ")."),
                  std::string::npos)
            << said << "\n"
            << check[1]->Caption() << "\n"
            << check[2]->Caption();
        const char* verdict = play == Unsorted ? "The row is not in order: "
                              : play == Sorted ? "The row is in order."
                                               : "In order, and proven without looking";
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the sentence begins with the verdict.
        EXPECT_EQ(said.rfind(verdict, 0), 0u) << said;
        EXPECT_EQ(check[0]->Caption().find("The row is in order") == 0, play != Unsorted);
        // Said once, gone with the next placement.
        Place(play::Mark::Red, 0);
        EXPECT_EQ(Ending(), "");
        // Each round opens a form of its own. Clearing the pointer keeps TearDown from deleting
        // the last one again.
        delete f;
        f = nullptr;
    }
}

TEST_F(Aids, ADemonstrationsEndIsSaidWithItsOwnFigures) {
    Open(32, 5);
    menu->Demonstration->SetPause(coach::TDemonstration::Fast);
    ASSERT_EQ(menu->Demonstration->Start(learn::StrategyKind::SelectionSort), "");
    // A short step of the clock instead of Settle, so that the demonstration is still under way
    // when the ending is looked at.
    test::Advance(50);
    EXPECT_EQ(Ending(), "") << "nothing while it runs";
    test::Settle();
    const coach::DemoResult& r = *menu->Demonstration->Result();
    ASSERT_TRUE(r.finished);
    // The two fixed figures are those for 5 cards: 7 is the fewest that always suffices, and
    // selection sort compares each pair once, 5·4/2 = 10.
    EXPECT_EQ(Ending(), "Selection sort sorted the row with " + std::to_string(r.comparisons) +
                            " comparisons and " + std::to_string(r.swaps) +
                            " swaps. For 5 cards the best way always manages with 7 comparisons; Selection "
                            "sort may need 10.");
}

TEST_F(Aids, TheEndingCoversNoPartOfTheMainWindowAndOffLeavesThePlainGame) {
    // The picture to compare with comes from a form that never had the learner's menu attached.
    Open(33, 8, false);
    f->ShowRow(true);
    test::Settle();
    const std::vector<std::uint32_t> plain = test::Render(f)->DrawnPixels();
    delete f;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Open(33, 8);
        if (!on) {
            // The item starts out checked, so choosing it once turns the ending off.
            ASSERT_TRUE(test::ChooseMenu(f, menu->Ending1));
        }
        EXPECT_EQ(menu->Ending1->Checked(), on);
        test::RecordAccessibleEvents();
        // Empties the record of what opening and dealing announced, so that the events taken later
        // come from showing the row.
        test::TakeAccessibleEvents();
        f->ShowRow(true);
        test::Settle();
        EXPECT_EQ(test::Render(f)->DrawnPixels(), plain);
        EXPECT_EQ(menu->Ending()->Visible(), on);
        // A screen reader is told what the window shows.
        const std::vector<std::string> events = test::TakeAccessibleEvents();
        const bool said = std::find(events.begin(), events.end(),
                                    "say " + menu->Ending()->LabelText->Caption()) != events.end();
        EXPECT_EQ(said, on);
        if (on) {
            // Both rectangles are window bounds, so an empty intersection means the ending lies
            // wholly outside the game's window.
            EXPECT_TRUE(Intersect(WindowBounds(*menu->Ending()), WindowBounds(*f)).IsEmpty());
            EXPECT_EQ(f->Placements(), 0) << "no counter moves";
        }
        delete f;
        f = nullptr;
    }
}

TEST(EndingPlace, BelowTheGameElseAboveElseBesideElseNowhere) {
    // Bounds takes left, top, width and height, so the game covers 200 to 840 across and 300 to
    // 670 down. Below it the ending would reach 760, which fits a height of 1024 but not 700;
    // above it would start at 210, too high for an area that begins at 250. To the right it would
    // reach 1480 and to the left start at -440, and the last area holds neither.
    const TRect main = Bounds(200, 300, 640, 370);
    const TSize size{640, 90};
    struct Case {
        TRect area;
        std::optional<TPoint> at;
        const char* what;
    } cases[] = {
        {Bounds(0, 0, 1280, 1024), TPoint{200, 670}, "below"},
        {Bounds(0, 0, 1280, 700), TPoint{200, 210}, "above"},
        {Bounds(0, 250, 1600, 450), TPoint{840, 300}, "to the right"},
        {Bounds(-700, 250, 1560, 450), TPoint{-440, 300}, "to the left"},
        {Bounds(0, 250, 1000, 450), std::nullopt, "nowhere without covering it"},
    };
    for (const Case& c : cases) {
        const std::optional<TPoint> at = coach::EndingPlace(main, size, c.area);
        EXPECT_EQ(at, c.at) << c.what;
        if (at) {
            // Checked apart from the expected point, so a mistake in the table couldn't excuse a
            // place that covers the game.
            EXPECT_TRUE(Intersect(Bounds(at->X, at->Y, size.cx, size.cy), main).IsEmpty()) << c.what;
        }
    }
}

TEST_F(Aids, PlayThisDealAgainDealsTheSameRowWithTheCountersAtZero) {
    Open(34, 8);
    const std::uint64_t deal = f->DealNumber();
    std::vector<int> values;
    for (int s = 0; s < f->ShownSlots(); ++s)
        values.push_back(f->TrueFace(f->CardIn(s)).SortValue());
    // One placement first, so that the zero checked afterwards can only come from the new deal.
    Place(play::Mark::Red, 4);
    ASSERT_TRUE(test::ChooseMenu(f, menu->Again1));
    test::Settle();
    EXPECT_EQ(f->DealNumber(), deal);
    EXPECT_EQ(f->Placements(), 0);
    EXPECT_EQ(f->Swaps(), 0);
    std::vector<int> again;
    for (int s = 0; s < f->ShownSlots(); ++s)
        again.push_back(f->TrueFace(f->CardIn(s)).SortValue());
    EXPECT_EQ(again, values);
}

TEST(DealNumber, DigitsWithinTheCommandLinesRangeAndNothingElse) {
    // The largest number accepted and the one after it mark the limit; both fit in 64 bits, so the
    // second is refused for its range. The last entry doesn't fit at all and must not wrap round
    // to some valid number. A blank or a sign in front is refused too, though the C library's own
    // number parsers would take it.
    struct Case {
        const char* text;
        std::optional<std::uint64_t> deal;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"9007199254740991", 9007199254740991u},
        {"9007199254740992", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {" 4", std::nullopt},
        {"+4", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coach::ReadDealNumber(c.text), c.deal) << '"' << c.text << '"';
}

TEST_F(Aids, TheDealDialogRefusesABadNumberWithALineAndChangesNothing) {
    Open(35, 8);
    Place(play::Mark::Red, 2);
    const std::uint64_t deal = f->DealNumber();
    const int placements = f->Placements();
    std::vector<std::string> refusals;
    bool opened = false, lineShown = true;
    // Clears the field one backspace at a time and then types by key code. Letters are sent as the
    // code of their capital, so 'a' goes in as 'A'; the check at the end confirms that the field
    // holds the text as it was meant.
    auto type = [&](coach::TDealDialog* d, const std::string& text) {
        while (!d->Field->Text().empty())
            d->Field->KeyDown(VK_BACK, 0);
        for (char c : text)
            d->Field->KeyDown(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, 0);
        EXPECT_EQ(d->Field->Text(), text);
    };
    // Runs while the menu choice further down is still waiting on the dialog. What it captures by
    // reference lives in the test's body, which has to last until then.
    WhenOpen([&](coach::TDealDialog* d) {
        opened = true;
        EXPECT_EQ(d->Field->Text(), std::to_string(deal)) << "Enter alone deals this one again";
        for (const char* bad : {"12a", "-1", "", "9007199254740992"}) {
            type(d, bad);
            test::Key(d, VK_RETURN);
            EXPECT_TRUE(d->Visible()) << bad;
            refusals.push_back(d->LabelError->Caption());
            const TLabel* e = d->LabelError;
            // Once false it stays false, so a single check after the dialog closes covers all four
            // refusals: shown, at least as wide as the field, below the field and above the
            // button.
            lineShown = lineShown && e->Visible() && e->Width() >= d->Field->Width() &&
                        e->Top() + e->Height() <= d->ButtonOK->Top() &&
                        e->Top() >= d->Field->Top() + d->Field->Height();
        }
        // Closing the dialog is what lets the menu choice return.
        test::Key(d, VK_ESCAPE);
    });
    ASSERT_TRUE(test::ChooseMenu(f, menu->DealNumber1));
    test::Settle();
    // Without this flag a dialog that never opened would skip the checks inside the callback
    // unnoticed.
    ASSERT_TRUE(opened);
    ASSERT_EQ(refusals.size(), 4u);
    EXPECT_TRUE(lineShown) << "the refusal lies inside the dialog, across it";
    EXPECT_EQ(refusals[0], "\"12a\" is not a deal number: type digits only, from 0 to 9007199254740991.");
    EXPECT_EQ(refusals[2], "\"\" is not a deal number: type digits only, from 0 to 9007199254740991.");
    EXPECT_EQ(f->DealNumber(), deal);
    EXPECT_EQ(f->Placements(), placements);

    // The dialog is opened a second time, now with a number in range, to show that Enter closes it
    // and deals.
    WhenOpen([&](coach::TDealDialog* d) {
        type(d, "4242");
        test::Key(d, VK_RETURN);
    });
    ASSERT_TRUE(test::ChooseMenu(f, menu->DealNumber1));
    test::Settle();
    EXPECT_EQ(f->DealNumber(), 4242u);
    EXPECT_EQ(f->Placements(), 0);
    EXPECT_EQ(f->ShownSlots(), 8) << "the count in play";
}

TEST_F(Aids, TheCoachsFirstLinesSayInWordsWhatItsFiguresSay) {
    Open(11, 8); // the deal lights an arrow
    coach::TCoachForm* c = menu->CoachForm();
    c->Refresh();
    auto found = [&] {
        // The bits are rounded down, with a tiny amount added first so that a sum such as
        // 0.9999999999 still counts as 1. For 8 cards there are 40320 orders, between 2^15 and
        // 2^16, hence 16 answers; one comparison learned gives the 1 of 16 expected below.
        return "You have found out " + std::to_string(int(std::floor(Coach().BitsLearned() + 1e-9))) +
               " of the " + std::to_string(Coach().CeilLog2Factorial()) + " yes/no answers needed.";
    };
    ASSERT_EQ(Coach().Free(), 1);
    EXPECT_EQ(c->LabelPlain[0]->Caption(), found());
    EXPECT_EQ(c->LabelPlain[0]->Caption(), "You have found out 1 of the 16 yes/no answers needed.");
    EXPECT_EQ(c->LabelPlain[1]->Caption().rfind("An arrow lit before you did anything", 0), 0u);
    EXPECT_EQ(c->LabelProof->Caption(),
              "Not proven yet: " + std::to_string(Coach().OrdersLeft()) + " orders are still possible.");
    // The deal's own pair asked again: nothing new.
    const int red = f->HandSlot(play::Mark::Red), yellow = f->HandSlot(play::Mark::Yellow);
    // Each hand is put back on the slot it already holds. Both placements light an arrow for the
    // known pair, so they count as two wasted comparisons, not one.
    Place(play::Mark::Red, red);
    Place(play::Mark::Yellow, yellow);
    c->Refresh();
    ASSERT_EQ(Coach().Wasted(), 2);
    EXPECT_EQ(c->LabelPlain[1]->Caption(), "2 of your comparisons told you nothing new.");
    menu->Demonstration->SetPause(coach::TDemonstration::Fast);
    // Whatever the hands learned before, the demonstration ends with the order proven, which
    // changes both the first line and the proof line.
    ASSERT_EQ(menu->Demonstration->Start(learn::StrategyKind::FewestComparisons), "");
    test::Settle();
    c->Refresh();
    EXPECT_EQ(c->LabelPlain[0]->Caption(), "You know the whole order.");
    EXPECT_EQ(c->LabelProof->Caption(), "Proven: the row is in order.");
    // Every figure has its sentence where the pointer rests.
    for (TControl* figure : std::vector<TControl*>{c->LabelPlain[0], c->LabelProof, c->LabelComparisons,
                                                   c->LabelBits, c->Gauge, c->LabelOrders, c->LabelCheck[1]})
        EXPECT_TRUE(figure->OnToolTip && !figure->OnToolTip().empty()) << figure->Name();
}
