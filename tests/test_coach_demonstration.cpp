// Demonstrations: the computer plays the row through the form with a strategy, as a player would.
#include "cards/Kortti.h"
#include "coach/Demonstration.h"
#include "coach/LearnMenu.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "learn/Strategy.h"
#include "tests/support/PileNames.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace ui;

namespace {

struct Offline {
    int compares = 0, swaps = 0;
};
// The same strategy on the same values, with no window: what the demonstration must match.
Offline RunOffline(learn::StrategyKind kind, std::vector<int> values) {
    Offline o;
    auto s = learn::makeStrategy(kind, int(values.size()));
    for (;;) {
        learn::Step st = s->next();
        if (st.kind == learn::StepKind::Done) break;
        int a = values[std::size_t(st.i)], b = values[std::size_t(st.j)];
        if (st.kind == learn::StepKind::Compare) {
            ++o.compares;
            s->answer(a < b   ? learn::Answer::LeftSmaller
                      : a > b ? learn::Answer::RightSmaller
                              : learn::Answer::Equal);
        } else {
            ++o.swaps;
            // The swap has to be carried out here, since later questions name slots and not cards.
            std::swap(values[std::size_t(st.i)], values[std::size_t(st.j)]);
        }
    }
    return o;
}

// One form at a time, with the coach attached and the demonstration borrowed from its menu. Tests
// start a demonstration, move the test clock with the two Run helpers, and then ask Consistent
// whether the game is still whole.
struct Demonstration : ::testing::Test {
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;
    coach::TDemonstration* demo = nullptr;

    // The form exists only once Open has built it, so a caller names the menu item for the card
    // count by a pointer to member. With null the form keeps the count it starts with.
    void Open(std::uint32_t seed, ui::TMenuItem* TFormVort::*count = nullptr) {
        jako::AsetaEnsimmainen(seed);
        f = new TFormVort(Application);
        menu = coach::Attach(*f, *f, "en");
        demo = menu->Demonstration;
        f->SetClientSize(1100, 320);
        f->Show();
        f->DoCreate();
        test::Settle();
        if (count) {
            ASSERT_TRUE(test::ChooseMenu(f, f->*count));
            test::Settle();
        }
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
        // Some tests press the mouse, so the capture is dropped too and no control of a deleted
        // form holds it when the next test begins.
        SetCaptureControl(nullptr);
    }
    std::vector<int> Values() const {
        std::vector<int> v;
        for (TPakka* p : f->NakyvatPaikat())
            v.push_back(p->kortteja() ? p->kortit()[0]->Arvo() : 0);
        return v;
    }
    // Until the demonstration ends, at most limit ms.
    void RunToEnd(std::int64_t limit = 3'600'000) {
        for (std::int64_t t = 0; demo->Running() && t < limit; t += 50)
            test::Advance(50);
    }
    // Until an arrow was pressed and its glides are still moving.
    bool RunToMidSwap() {
        // The steps are 10 ms, finer than in RunToEnd, so that the short time a card spends in
        // Varasto during a swap isn't stepped over. False means the demonstration ended, or the
        // time ran out, without such a moment being seen.
        for (int t = 0; demo->Running() && t < 200000; t += 10) {
            test::Advance(10);
            if (f->Varasto->kortteja() == 1) return true;
        }
        return false;
    }
    // Every card in exactly one pile, none carried, counters and coach agreeing.
    std::string Consistent() {
        std::string err;
        std::vector<TKortti*> cards;
        // The cards are listed from what Pakka owns as components, not from the piles, so a card
        // missing from every pile is still on the list.
        for (int i = 0; i < f->Pakka->ComponentCount(); ++i)
            if (auto* k = dynamic_cast<TKortti*>(f->Pakka->Components(i))) cards.push_back(k);
        if (cards.size() != 52) err += std::to_string(cards.size()) + " cards exist; ";
        std::map<TKortti*, int> piles;
        auto scan = [&](TPakka* p) {
            for (TKortti* k : p->kortit())
                ++piles[k];
        };
        // These three piles are counted on top of the ones ForEveryPakka visits. A pile reached
        // both ways would count its cards twice and be reported.
        f->Poyta->ForEveryPakka(scan);
        scan(f->Pakka);
        scan(f->Varasto);
        scan(f->Roskis);
        // Looking up a card that no pile held creates an entry of 0, so lost cards and doubled
        // cards are caught by the same test.
        for (TKortti* k : cards)
            if (piles[k] != 1) err += "a card in " + std::to_string(piles[k]) + " piles; ";
        const coach::Knowledge& k = menu->Learned();
        // The game and the coach count separately, so a placement or swap that reached only one of
        // them shows up here.
        if (k.Placements() != f->LaskuriSiirto->Count() || k.Swaps() != f->LaskuriVaihto->Count())
            err += "the coach's counts differ from the game's; ";
        if (k.Contradictions()) err += "the coach took a card for another; ";
        return err;
    }
};

} // namespace

TEST_F(Demonstration, EachStrategySortsTheRowThroughTheFormAndCountsAsAPlayer) {
    struct Case {
        ui::TMenuItem* TFormVort::*count;
        int cards;
    } counts[] = {{&TFormVort::Cards51, 5}, {&TFormVort::Cards81, 8}, {&TFormVort::Cards151, 15}};
    for (const Case& c : counts) {
        for (learn::StrategyKind kind : learn::AllStrategies) {
            for (std::uint32_t seed : {3u, 11u}) {
                SCOPED_TRACE(std::string(learn::displayName(kind)) + " on " + std::to_string(c.cards) +
                             ", seed " + std::to_string(seed));
                Open(seed, c.count);
                demo->SetPause(coach::TDemonstration::Fast);
                // Taken before the demonstration starts moving cards: both the offline run and the
                // sorted row expected at the end are made from this one starting order.
                const std::vector<int> start = Values();
                ASSERT_EQ(int(start.size()), c.cards);
                const Offline offline = RunOffline(kind, start);
                // The checks below use differences from these figures, since the deal may already
                // have lit an arrow and given the coach a comparison before the demonstration
                // begins.
                const int placed0 = f->LaskuriSiirto->Count(), swapped0 = f->LaskuriVaihto->Count();
                const int compared0 = menu->Learned().Comparisons();
                ASSERT_EQ(demo->Start(kind), "");
                RunToEnd();
                ASSERT_FALSE(demo->Running());
                test::Settle();
                // A copy of the result, which holds whatever the demonstration does next.
                const coach::DemoResult r = *demo->Result();
                EXPECT_TRUE(r.finished);
                std::vector<int> sorted = start;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(Values(), sorted);
                // compares holds the comparisons the strategy itself asked for and must equal the
                // offline run. comparisons holds all that the coach saw, which can be more,
                // because a hand on its way to a slot may compare a pair nobody asked about.
                EXPECT_EQ(r.compares, offline.compares);
                EXPECT_EQ(r.swaps, offline.swaps);
                EXPECT_EQ(f->LaskuriVaihto->Count() - swapped0, r.swaps);
                EXPECT_EQ(f->LaskuriSiirto->Count() - placed0, r.placements);
                EXPECT_EQ(menu->Learned().Comparisons() - compared0, r.comparisons);
                EXPECT_GE(r.comparisons, r.compares); // every compare the player sees made
                EXPECT_EQ(menu->Learned().Swaps(), f->LaskuriVaihto->Count());
                EXPECT_EQ(menu->Learned().Placements(), f->LaskuriSiirto->Count());
                // Sorted values alone wouldn't be enough: the comparisons made must also rule out
                // every other order.
                EXPECT_TRUE(menu->Learned().ProvenInOrder());
                if (kind == learn::StrategyKind::FewestComparisons) {
                    EXPECT_LE(r.compares, learn::fewestComparisons(c.cards));
                }
                // The worst case is a ceiling for any starting row, so it holds for both seeds
                // without figures written down for each.
                EXPECT_LE(r.compares, learn::worstCase(kind, c.cards).comparisons);
                EXPECT_EQ(Consistent(), "");
                delete f;
                f = nullptr;
            }
        }
    }
}

TEST_F(Demonstration, WhenItEndsTheCoachShowsItsResultBesideTheBounds) {
    // The bounds for 5 cards: 5! is 120, more than 2^6 = 64 and no more than 2^7 = 128, so the
    // logarithm rounds up to 7. Selection sort compares all 5·4/2 = 10 pairs, while merge
    // insertion needs 7 at worst.
    struct Case {
        learn::StrategyKind kind;
        const char* result; // the line of figures when it ends
        const char* bounds;
    } cases[] = {
        // Selection sort always compares every pair; merge insertion stays within the proven fewest.
        {learn::StrategyKind::SelectionSort, " comparisons: 10 of the strategy's own, ",
         "fewest proven: 7, its worst case: 10"},
        {learn::StrategyKind::FewestComparisons, " comparisons: 7 of the strategy's own, ",
         "fewest proven: 7, its worst case: 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(learn::displayName(c.kind));
        Open(3, &TFormVort::Cards51);
        ASSERT_EQ(demo->Start(c.kind), "");
        // Read before the clock moves, so the note must be there as soon as Start returns.
        EXPECT_EQ(menu->LabelNote(0)->Caption(),
                  std::string("Demonstrating ") + std::string(learn::displayName(c.kind)) + "…");
        RunToEnd();
        ASSERT_TRUE(demo->Result()->finished);
        EXPECT_EQ(menu->LabelNote(0)->Caption(),
                  std::string(learn::displayName(c.kind)) + " sorted the row:");
        // The comparisons made, the strategy's own and the hands' on their way, adding up.
        const coach::DemoResult& r = *demo->Result();
        EXPECT_EQ(menu->LabelNote(1)->Caption(), std::to_string(r.comparisons) + c.result +
                                                     std::to_string(r.extra) + " by the hands on their way");
        // The strategy's own comparisons and those of the hands on their way share out the total,
        // with none left over or counted twice.
        EXPECT_EQ(r.own + r.extra, r.comparisons);
        EXPECT_EQ(menu->LabelNote(2)->Caption(),
                  "placements " + std::to_string(r.placements) + ", swaps " + std::to_string(r.swaps));
        EXPECT_EQ(menu->LabelNote(3)->Caption(), std::string("⌈log₂ 5!⌉ = 7, ") + c.bounds);
        delete f;
        f = nullptr;
    }
}

TEST_F(Demonstration, AHintNamesTheMostInformativePairAndMovesAndCountsNothing) {
    Open(5, &TFormVort::Cards51);
    // The cards, the hands' positions and the counters are all noted before the hint, to be
    // compared afterwards.
    std::vector<std::string> cards;
    for (TPakka* p : f->NakyvatPaikat())
        cards.push_back(Names(p));
    const int left1 = f->Ptr1->Left(), left2 = f->Ptr2->Left();
    const int placed = f->LaskuriSiirto->Count(), compared = menu->Learned().Comparisons();
    ASSERT_TRUE(test::ChooseMenu(f, menu->Hint1));
    test::Settle();
    ASSERT_TRUE(menu->HintShown());
    // Copied, because the placements at the end clear the hint the menu holds while its slots are
    // still needed.
    const learn::Hint h = *menu->HintShown();
    // With one comparison known among five cards (60 orders), the best next one splits them in halves.
    const std::string i = std::to_string(h.i + 1), j = std::to_string(h.j + 1);
    EXPECT_EQ(menu->LabelNote(0)->Caption(),
              "Compare slots " + i + " and " + j +
                  ", marked below the cards: whatever the answer, at least half "
                  "of the possible orders go, and no other pair promises more.");
    EXPECT_EQ(menu->LabelNote(1)->Caption(), "Of the 60 orders, 30 stay if slot " + i +
                                                 " holds the smaller card, 30 if slot " + j + " does.");
    EXPECT_EQ(f->Ptr1->Left(), left1);
    EXPECT_EQ(f->Ptr2->Left(), left2);
    EXPECT_EQ(f->LaskuriSiirto->Count(), placed);
    EXPECT_EQ(menu->Learned().Comparisons(), compared);
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(Names(f->NakyvatPaikat()[i]), cards[i]);
    // Taking it: the marks on its slots; what was learned clears it.
    TPakka* a = f->NakyvatPaikat()[std::size_t(h.i)];
    TPakka* b = f->NakyvatPaikat()[std::size_t(h.j)];
    // The strip's handler is called directly, the left button for one hand and the right for the
    // other, with x measured along the strip. Ten past the slot's left edge falls within the slot.
    f->PanelOsoittimetMouseDown(f->PanelOsoittimet, mbLeft, 0, a->Left() + 10, 5);
    f->PanelOsoittimetMouseDown(f->PanelOsoittimet, mbRight, 0, b->Left() + 10, 5);
    EXPECT_FALSE(menu->HintShown());
    // At most 30, not exactly 30: the first hand to move may already compare a pair of its own on
    // the way and rule out more orders.
    EXPECT_LE(menu->Learned().OrdersLeft(), 30u);
}

TEST_F(Demonstration, ReadsTheAnswersFromTheArrowsNotFromTheValues) {
    Open(5, &TFormVort::Cards51);
    // Arrows that, once a mark is down, always claim the left card is the smaller: a strategy trusting
    // them never finds a smaller card further right, so it swaps nothing.
    struct LeftLit : play::Listener {
        TFormVort* f;
        void Placed(play::Mark, int) override {
            f->ButtonLeft->SetEnabled(true);
            f->ButtonRight->SetEnabled(false);
        }
    } lit;
    lit.f = f;
    f->AddListener(&lit);
    ASSERT_EQ(demo->Start(learn::StrategyKind::SelectionSort), "");
    RunToEnd();
    const int compares = demo->Result()->compares;
    // The listener lives in this test's body and is gone before TearDown deletes the form, so the
    // form must let go of it first.
    f->RemoveListener(&lit);
    EXPECT_EQ(compares, 10); // n(n−1)/2, all answered "left smaller"
    // This is the telling figure. Selection sort makes 10 comparisons whatever the answers are,
    // but had the values been read, a smaller card further right would have led to a swap.
    EXPECT_EQ(demo->Result()->swaps, 0);
}

TEST_F(Demonstration, EndsAtOnceMidSwapAndLeavesTheGamePlayable) {
    enum class How { PlayerPress, PlayerKey, NewGame, CardCount, Stop };
    for (How how : {How::PlayerPress, How::PlayerKey, How::NewGame, How::CardCount, How::Stop}) {
        SCOPED_TRACE(int(how));
        Open(21, &TFormVort::Cards81);
        ASSERT_EQ(demo->Start(learn::StrategyKind::SelectionSort), "");
        // Each case has to strike while a card is off its slot, the moment when stopping could
        // most easily leave one behind.
        ASSERT_TRUE(RunToMidSwap());
        switch (how) {
        case How::PlayerPress: {
            // The press alone is to end the demonstration; the release follows so that no button
            // stays down for the steps after it.
            TPoint p = test::OnForm(f->PanelOsoittimet, 3, 3);
            test::MousePress(f, p.X, p.Y, mbMiddle);
            test::MouseRelease(f, p.X, p.Y, mbMiddle);
            break;
        }
        case How::PlayerKey:
            test::Key(f, 'Q');
            break;
        case How::NewGame:
            ASSERT_TRUE(test::ChooseMenu(f, f->New1));
            break;
        case How::CardCount:
            ASSERT_TRUE(test::ChooseMenu(f, f->Cards51));
            break;
        case How::Stop:
            ASSERT_TRUE(test::ChooseMenu(f, menu->Stop1));
            break;
        }
        // Asked before any time passes: the end must come with the player's action and not at the
        // next tick of the timer.
        EXPECT_FALSE(demo->Running());
        // The count is taken after the stop and compared once everything has landed, so a
        // placement still queued by the stopped demonstration would show.
        const int placed = f->LaskuriSiirto->Count();
        test::Settle();
        EXPECT_FALSE(demo->Timer->Enabled()); // idle: nothing wakes
        EXPECT_EQ(f->LaskuriSiirto->Count(), placed);
        EXPECT_EQ(Consistent(), "");
        // Varasto held a card when the case began; it must have been handed on by now.
        EXPECT_EQ(f->Varasto->kortteja(), 0);
        // Every later action works: another demonstration sorts the row.
        // (A new game chosen while a swap glides deals one card only; that is the game's own fault, met by
        // a player as well, so those cases deal again first.)
        if (how == How::NewGame || how == How::CardCount) {
            ASSERT_TRUE(test::ChooseMenu(f, f->New1));
            test::Settle();
        }
        ASSERT_EQ(demo->Start(learn::StrategyKind::InsertionSort), "");
        RunToEnd();
        test::Settle();
        std::vector<int> v = Values();
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        EXPECT_EQ(Consistent(), "");
        delete f;
        f = nullptr;
    }
}

TEST_F(Demonstration, RefusesAnIncompleteRowAndSaysWhy) {
    Open(8);
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    // Moves in small steps until the deal is really in progress, for at most 5 seconds of the test
    // clock. The ASSERT below tells that apart from giving up.
    for (int t = 0; !f->Dealing() && t < 5000; t += 10)
        test::Advance(10); // the deal is landing
    ASSERT_TRUE(f->Dealing());
    // A non-empty answer is the reason for the refusal. Only its presence is checked, not its
    // wording.
    EXPECT_NE(demo->Start(learn::StrategyKind::BubbleSort), "");
    EXPECT_FALSE(demo->Running());
    test::Settle();
    // A card dragged off its slot to the waste leaves the slot empty.
    f->Roskis->lisaa_kortti(f->NakyvatPaikat()[2]->anna_kortti());
    test::Settle();
    EXPECT_NE(demo->Start(learn::StrategyKind::BubbleSort), "");
    EXPECT_FALSE(demo->Running());
    EXPECT_FALSE(demo->Timer->Enabled());
}

TEST_F(Demonstration, InterruptedAtRandomByRandomPlayKeepsEveryCardAccountedFor) {
    Open(99);
    // The seed is fixed, and the generator's sequence is laid down by the C++ standard. Taking
    // remainders instead of a library distribution, whose results may differ between libraries,
    // keeps the steps the same everywhere.
    std::mt19937 rng(4242);
    // Gives 0 to n-1, so n must be at least 1.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    int sortedToTheEnd = 0;
    for (int step = 0; step < 300; ++step) {
        bool pressed = false; // by the player: no demonstration outlives it
        switch (pick(9)) {
        case 0:
        case 1:
            // The answer is left unchecked on purpose: the row may be incomplete at this step, and
            // a refusal is then a proper outcome.
            demo->Start(learn::AllStrategies[std::size_t(pick(4))]);
            break;
        case 2:
            test::Advance(pick(3000));
            break;
        case 3: {
            // Picked from Paikat and not from the shown slots, so after a change to 5 or 8 cards
            // the click may aim at a slot that isn't in play.
            TPakka* p = f->Paikat()[std::size_t(pick(15))];
            TPoint at = test::OnForm(f->PanelOsoittimet, p->Left() + 30, 40);
            test::Click(f, at.X, at.Y, pick(2) ? mbLeft : mbRight);
            pressed = true;
            break;
        }
        case 4:
            test::Click(f, test::OnForm(f->ButtonLeft, 5, 5).X, test::OnForm(f->ButtonLeft, 5, 5).Y);
            pressed = true;
            break;
        case 5: {
            ui::TMenuItem* items[] = {f->New1, f->Cards51, f->Cards81, menu->Stop1};
            test::ChooseMenu(f, items[pick(4)]);
            pressed = true;
            break;
        }
        case 6:
            test::Advance(pick(200));
            break;
        case 7: {
            // Now and then everything lands: the game must be whole, and a demonstration left running ends
            // with the row in order.
            const bool running = demo->Running();
            test::Settle(3'600'000);
            ASSERT_FALSE(demo->Running()) << "step " << step;
            ASSERT_EQ(Consistent(), "") << "step " << step;
            // A demonstration can also end without finishing, so the row is required to be in
            // order only when the result says it finished.
            if (running && demo->Result()->finished) {
                std::vector<int> v = Values();
                EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << "step " << step;
                ++sortedToTheEnd;
            }
            break;
        }
        default:
            demo->SetPause(pick(2) ? coach::TDemonstration::Fast : coach::TDemonstration::Slow);
            break;
        }
        if (pressed) {
            // Holds for each kind of press above, whether or not the press did anything else in
            // the game.
            ASSERT_FALSE(demo->Running()) << "step " << step;
        }
        // Between settled moments only the number of cards is checked, since cards may still be on
        // their way. The other complaints wait for the step where everything has landed.
        ASSERT_EQ(Consistent().find("cards exist"), std::string::npos) << "step " << step;
    }
    // Guards against a run in which no demonstration ever got to its end and the check for order
    // was never made.
    EXPECT_GT(sortedToTheEnd, 0);
    demo->Stop();
    test::Settle();
    EXPECT_EQ(Consistent(), "");
    EXPECT_EQ(f->Varasto->kortteja(), 0);
}

TEST(FormInput, ReportsTheUsersPressesAndKeysButNotCallsMadeByCode) {
    // There is no fixture here, so the test builds the form and deletes it itself.
    TFormVort* f = new TFormVort(Application);
    f->Show();
    f->DoCreate();
    test::Settle();
    int inputs = 0;
    THookToken watching;
    f->OnInput.Add(watching, [&](TObject*) { ++inputs; });
    // The same actions as a player's, but called from code: a strip handler and a button's Click.
    // Neither may count, or a demonstration that plays through the form would be taken for the
    // player and end itself.
    f->PanelOsoittimetMouseDown(f->PanelOsoittimet, mbLeft, 0, 30, 10);
    f->ButtonNayta->Click();
    EXPECT_EQ(inputs, 0);
    TPoint p = test::OnForm(f->PanelOsoittimet, 30, 10);
    test::MousePress(f, p.X, p.Y);
    EXPECT_EQ(inputs, 1); // before routing: the press itself
    // A small move and the release belong to the press already reported, so the count stays at 1.
    test::MouseMove(f, p.X + 3, p.Y);
    test::MouseRelease(f, p.X + 3, p.Y);
    EXPECT_EQ(inputs, 1);
    // A key counts as input in its own right, on top of the press before it.
    test::Key(f, 'Q');
    EXPECT_EQ(inputs, 2);
    delete f;
    test::Settle();
}
