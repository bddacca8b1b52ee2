// The devil's deal through the main window: demonstrations and random play against it, the silent trades
// of faces, and the coach's line.
#include "cards/Kortti.h"
#include "coach/Devil.h"
#include "coach/LearnMenu.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "learn/Bounds.h"
#include "learn/Strategy.h"
#include "motion/Liikkuva.h"
#include "tests/support/AnswersKept.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace ui;

namespace {

struct DevilsDeal : ::testing::Test {
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;
    AnswersKept answers;
    std::string silent; // what a silent trade did that it must not
    int trades = 0;     // comparisons at which the devil traded faces

    // Opens the game with the devil wanted, then deals `count` cards.
    void Open(std::uint32_t seed, ui::TMenuItem* TFormVort::*count, bool hidden = true) {
        jako::AsetaEnsimmainen(seed);
        f = new TFormVort(Application);
        WatchTrades(); // around the devil, which comes with the menu
        menu = coach::Attach(*f, *f, "en");
        f->BeforeCompare().Add(watch, [this](int, int) { AfterTheDevil(); });
        f->SetClientSize(1100, 320);
        f->Show();
        f->DoCreate();
        test::Settle();
        answers.dealer = f;
        f->AddListener(&answers);
        ASSERT_TRUE(test::ChooseMenu(f, menu->Devil1));
        if (f->Hidden1->Checked() != hidden) {
            ASSERT_TRUE(test::ChooseMenu(f, f->Hidden1));
        }
        ASSERT_TRUE(test::ChooseMenu(f, f->*count));
        test::Settle();
    }
    void TearDown() override {
        if (f) f->RemoveListener(&answers);
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    // Every card of every pile, by pile.
    std::vector<std::vector<TKortti*>> Piles() const {
        std::vector<std::vector<TKortti*>> all;
        f->Poyta->ForEveryPakka([&](TPakka* p) { all.push_back(p->kortit()); });
        for (TPakka* p : {static_cast<TPakka*>(f->Pakka), static_cast<TPakka*>(f->Varasto),
                          static_cast<TPakka*>(f->Roskis)})
            all.push_back(p->kortit());
        return all;
    }
    int Carriers() const {
        int n = 0;
        for (int i = 0; i < f->ComponentCount(); ++i)
            n += dynamic_cast<TLiikkuva*>(f->Components(i)) != nullptr;
        return n;
    }
    // Around the devil's turn at each comparison: no card leaves its pile, nothing glides or counts, and the
    // faces of the row change only among its own cards.
    THookToken watch;
    struct Before {
        std::vector<std::vector<TKortti*>> piles;
        int carriers = 0, placed = 0, swapped = 0, exchanges = 0;
    } before;
    void WatchTrades() {
        f->BeforeCompare().Add(watch, [this](int, int) {
            before = {Piles(), Carriers(), f->LaskuriSiirto->Count(), f->LaskuriVaihto->Count(),
                      menu ? menu->Devil->Exchanges() : 0};
        });
    }
    void AfterTheDevil() {
        if (Piles() != before.piles) silent += "a card changed piles; ";
        if (Carriers() != before.carriers) silent += "a glide started; ";
        if (f->LaskuriSiirto->Count() != before.placed || f->LaskuriVaihto->Count() != before.swapped)
            silent += "something was counted; ";
        trades += menu->Devil->Exchanges() != before.exchanges;
    }
    std::vector<int> Values() const {
        std::vector<int> v;
        for (TPakka* p : f->NakyvatPaikat())
            v.push_back(p->kortteja() ? p->kortit()[0]->Arvo() : 0);
        return v;
    }
};

} // namespace

TEST_F(DevilsDeal, EveryStrategyNeedsAtLeastTheBoundAndTheRowAgreesWithEveryAnswer) {
    struct Count {
        ui::TMenuItem* TFormVort::*item;
        int cards;
    } counts[] = {{&TFormVort::Cards51, 5}, {&TFormVort::Cards81, 8}, {&TFormVort::Cards121, 12}};
    int traded = 0;
    for (const Count& c : counts) {
        for (learn::StrategyKind kind : learn::AllStrategies) {
            SCOPED_TRACE(std::string(learn::displayName(kind)) + " on " + std::to_string(c.cards));
            Open(31 + std::uint32_t(c.cards), c.item);
            ASSERT_EQ(menu->Devil->Status(), coach::TDevil::State::Playing);
            const std::vector<int> dealt = Values();
            EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), dealt.size()) << "distinct values";
            menu->Demonstration->SetPause(coach::TDemonstration::Fast);
            ASSERT_EQ(menu->Demonstration->Start(kind), "");
            for (int t = 0; menu->Demonstration->Running() && t < 3'600'000; t += 50) {
                test::Advance(50);
                ASSERT_EQ(answers.Broken(), "");
            }
            test::Settle();
            ASSERT_TRUE(menu->Demonstration->Result()->finished);
            EXPECT_EQ(silent, "");
            const std::vector<int> v = Values();
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
            const int bound = learn::ceilLog2Factorial(c.cards);
            EXPECT_GE(menu->Learned().Comparisons(), bound);
            // The deal's own arrow is an answer too: with it, the answers reach the bound.
            ASSERT_EQ(menu->Learned().Free(), 1);
            EXPECT_GE(menu->Learned().Comparisons() + menu->Learned().Free(), bound);
            EXPECT_EQ(menu->LabelDevil()->Caption(),
                      "Devil's deal: " + std::to_string(menu->Learned().Comparisons()) +
                          " comparisons and 1 free from the deal, at least ⌈log₂ " + std::to_string(c.cards) +
                          "!⌉ = " + std::to_string(bound));
            if (kind == learn::StrategyKind::FewestComparisons) {
                EXPECT_GE(menu->Demonstration->Result()->compares, bound) << "the bound reached, not beaten";
            }
            // Shown, the row is what the answers said.
            f->ButtonNayta->Click();
            EXPECT_EQ(answers.Broken(), "");
            EXPECT_EQ(menu->Devil->Status(), coach::TDevil::State::Ended);
            traded += trades;
            delete f;
            f = nullptr;
        }
    }
    EXPECT_GT(traded, 0); // the devil did decide something
}

TEST_F(DevilsDeal, RandomPlayShownAtAnyMomentShowsARowThatAgreesWithEveryAnswer) {
    std::mt19937 rng(2026);
    for (int game = 0; game < 12; ++game) {
        SCOPED_TRACE(game);
        Open(100 + std::uint32_t(game), &TFormVort::Cards81);
        const int stopAt = int(rng() % 40u);
        for (int step = 0; step < stopAt; ++step) {
            const int slot = int(rng() % 8u);
            TPakka* p = f->NakyvatPaikat()[std::size_t(slot)];
            if (rng() % 4u == 0) {
                if (f->ButtonLeft->Enabled() || f->ButtonRight->Enabled()) f->ButtonLeftClick(f->ButtonLeft);
            } else {
                f->PanelOsoittimetMouseDown(f->PanelOsoittimet, rng() % 2u ? mbLeft : mbRight, 0,
                                            p->Left() + 20, 5);
            }
            test::Advance(int(rng() % 600u));
            ASSERT_EQ(answers.Broken(), "") << "step " << step;
        }
        f->ButtonNayta->Click(); // at any moment, a swap gliding included
        EXPECT_EQ(answers.Broken(), "");
        test::Settle();
        EXPECT_EQ(answers.Broken(), "");
        EXPECT_EQ(silent, "");
        delete f;
        f = nullptr;
    }
}

// Every devil's deal of a run, not only the first: each new game, by File, New or a card count, with or
// without the cards shown between, is bound by every answer shown, the deal's own lit arrow included, and
// what the coach knows stays true of the cards as they lie.
TEST_F(DevilsDeal, TenDealsInOneRunEachKeepEveryAnswerShown) {
    Open(77, &TFormVort::Cards51);
    std::mt19937 rng(77);
    for (int deal = 0; deal < 10; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        if (deal > 0) {
            if (deal % 3 == 1) f->ButtonNayta->Click();
            if (deal % 3 == 2)
                f->Cards51Click(deal % 2 ? f->Cards81 : f->Cards51);
            else
                f->New1Click(nullptr);
            test::Settle();
            // A card a swap left on another (hands moved in mid-swap) keeps the deck from filling: as the
            // design has it, File, New again gathers it.
            for (int again = 0; again < 3 && f->Pakka->kortteja() < 52 && !f->Dealing() &&
                                menu->Devil->Status() == coach::TDevil::State::Waiting;
                 ++again) {
                f->New1Click(nullptr);
                test::Settle();
            }
        }
        ASSERT_FALSE(f->Dealing());
        ASSERT_EQ(menu->Devil->Status(), coach::TDevil::State::Playing) << menu->Devil->Note();
        const int red = f->HandSlot(play::Mark::Red), yellow = f->HandSlot(play::Mark::Yellow);
        if (red >= 0 && yellow >= 0 && red != yellow) {
            ASSERT_FALSE(answers.given.empty()) << "the deal's own lit arrow is an answer shown";
        }
        const int n = f->ShownSlots();
        for (int step = 0; step < 30; ++step) {
            if (rng() % 5u == 0)
                f->PressLitArrow();
            else
                f->PlaceHand(rng() % 2u ? play::Mark::Red : play::Mark::Yellow,
                             int(rng() % std::uint32_t(n)));
            test::Advance(int(rng() % 900u));
            ASSERT_EQ(answers.Broken(), "") << "step " << step;
        }
        test::Settle();
        // The coach's facts, card by card, hold for the faces as they lie.
        const coach::Knowledge& k = menu->Learned();
        for (play::CardId a : k.Row())
            for (play::CardId b : k.Row())
                if (a != b && a != play::NoCard && b != play::NoCard)
                    if (auto known = k.Facts().implied(a, b)) {
                        const int va = f->TrueFace(a).value, vb = f->TrueFace(b).value;
                        const play::Answer now = va < vb   ? play::Answer::LeftSmaller
                                                 : va > vb ? play::Answer::RightSmaller
                                                           : play::Answer::Equal;
                        EXPECT_EQ(*known, now) << "cards " << a << " and " << b;
                    }
        f->ButtonNayta->Click();
        EXPECT_EQ(answers.Broken(), "") << "shown";
        f->ButtonPiilota->Click();
        if (!f->Hidden1->Checked()) f->Hidden1Click(nullptr);
    }
}

TEST_F(DevilsDeal, FaceUpItHasNoMeaningAndTheDealIsOrdinary) {
    Open(5, &TFormVort::Cards81, false);
    EXPECT_EQ(menu->Devil->Status(), coach::TDevil::State::Off);
    EXPECT_EQ(menu->LabelDevil()->Caption(),
              "The devil's deal has no meaning with the cards face up: this deal is an ordinary one.");
    f->PanelOsoittimetMouseDown(f->PanelOsoittimet, mbLeft, 0, f->NakyvatPaikat()[3]->Left() + 20, 5);
    EXPECT_EQ(menu->Devil->Exchanges(), 0);
    EXPECT_EQ(trades, 0);
}

TEST_F(DevilsDeal, TakesEffectAtTheNextNewGameAndEndsWhenTheCardsAreShown) {
    jako::AsetaEnsimmainen(9);
    f = new TFormVort(Application);
    menu = coach::Attach(*f, *f, "en");
    f->Show();
    f->DoCreate();
    test::Settle();
    ASSERT_TRUE(test::ChooseMenu(f, menu->Devil1));
    EXPECT_TRUE(menu->Devil1->Checked());
    EXPECT_EQ(menu->Devil->Status(), coach::TDevil::State::Off);
    EXPECT_EQ(menu->LabelDevil()->Caption(), "Devil's deal: from the next new game dealt face down.");
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Settle();
    EXPECT_EQ(menu->Devil->Status(), coach::TDevil::State::Playing);
    EXPECT_EQ(menu->LabelDevil()->Caption(), "Devil's deal: every answer leaves as many orders as it can.");
    f->ButtonNayta->Click();
    EXPECT_EQ(menu->Devil->Status(), coach::TDevil::State::Ended);
    EXPECT_EQ(menu->LabelDevil()->Caption(), "The cards were shown: the devil has no choice left.");
    // Unchecked, the next game is an ordinary one.
    ASSERT_TRUE(test::ChooseMenu(f, menu->Devil1));
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Settle();
    EXPECT_EQ(menu->Devil->Status(), coach::TDevil::State::Off);
    EXPECT_EQ(menu->LabelDevil()->Caption(), "");
}

TEST_F(DevilsDeal, AnswersGivenWhileTheCardsLandBindTheDealOrLeaveItOrdinary) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Open(seed, &TFormVort::Cards81);
        ASSERT_TRUE(test::ChooseMenu(f, f->New1));
        // The first two slots hold cards while the rest still glide: the marks compare them.
        for (int t = 0; f->NakyvatPaikat()[1]->kortteja() == 0 && t < 20000; t += 10)
            test::Advance(10);
        ASSERT_TRUE(f->Dealing());
        f->PanelOsoittimetMouseDown(f->PanelOsoittimet, mbLeft, 0, f->NakyvatPaikat()[0]->Left() + 20, 5);
        f->PanelOsoittimetMouseDown(f->PanelOsoittimet, mbRight, 0, f->NakyvatPaikat()[1]->Left() + 20, 5);
        test::Settle();
        EXPECT_EQ(answers.Broken(), "");
        EXPECT_EQ(menu->Learned().Contradictions(), 0);
        EXPECT_NE(menu->Devil->Status(), coach::TDevil::State::Ended);
        delete f;
        f = nullptr;
    }
}
