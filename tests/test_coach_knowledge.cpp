// What the coach knows after a scripted game through the main window, measured against the engine fed
// with the true values of the cards the form itself compares.
#include "coach/CoachTexts.h"
#include "coach/LearnMenu.h"
#include "coach/OrderPicture.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "learn/FewestSwaps.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace ui;

namespace {

// A card dropped by hand on a slot that a deal left its arrival counter on completes that deal again: the
// marks snap, comparing their cards, and the counters start at 0.
struct ResetSeen : play::Listener {
    bool seen = false;
    void CountersReset() override { seen = true; }
};

struct CoachThroughForm : ::testing::Test {
    TFormVort* f = nullptr;
    ResetSeen reset;
    coach::TLearnMenu* menu = nullptr;

    // The engine's own figures, from what the form compares and the values it compares.
    learn::Facts facts;
    int comparisons = 0, wasted = 0;
    std::vector<TKortti*> startRow;

    void SetUp() override {
        jako::AsetaEnsimmainen(2024);
        f = new TFormVort(Application);
        menu = coach::Attach(*f, *f, "en");
        f->AddListener(&reset);
        f->Show();
        f->DoCreate();
        test::Settle();
        Settled(); // the deal snaps both marks, which compares their cards
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    const coach::Knowledge& Coach() const { return menu->Learned(); }

    std::vector<TKortti*> Row() const {
        std::vector<TKortti*> row;
        for (TPakka* p : f->NakyvatPaikat())
            row.push_back(p->kortteja() > 0 ? p->kortit()[0] : nullptr);
        return row;
    }
    int Id(TKortti* k) { return f->Tunnus(k); }
    std::vector<int> RowIds() {
        std::vector<int> row;
        for (TKortti* k : Row())
            row.push_back(k ? Id(k) : learn::NoCard);
        return row;
    }
    int Value(int slot) const { return Row()[std::size_t(slot)]->Arvo(); }

    // What the last placement compared, if it compared two cards.
    void Observe() {
        auto* a = dynamic_cast<TPakka*>(f->Ptr1->FocusControl());
        auto* b = dynamic_cast<TPakka*>(f->Ptr2->FocusControl());
        if (f->Ptr2->Left() < f->Ptr1->Left()) std::swap(a, b);
        if (!a || !b || a->kortteja() == 0 || b->kortteja() == 0 || a->kortit()[0] == b->kortit()[0]) return;
        TKortti *l = a->kortit()[0], *r = b->kortit()[0];
        learn::Answer answer = l->Arvo() < r->Arvo()   ? learn::Answer::LeftSmaller
                               : l->Arvo() > r->Arvo() ? learn::Answer::RightSmaller
                                                       : learn::Answer::Equal;
        ++comparisons;
        if (facts.record(Id(l), Id(r), answer, RowIds()).wasted) ++wasted;
    }
    void CountersReset() {
        comparisons = wasted = 0;
        startRow = Row();
    }
    void Settled() {
        if (!std::exchange(reset.seen, false)) return;
        Observe();
        CountersReset();
    }

    void Point(TLabel* mark, int slot) {
        TPoint p = test::OnForm(f->PanelOsoittimet, f->Paikat()[std::size_t(slot)]->Left() + 36, 50);
        TMouseButton b = mark == f->Ptr1 ? mbLeft : mbRight;
        test::MousePress(f, p.X, p.Y, b);
        test::MouseRelease(f, p.X, p.Y, b);
        Observe();
    }
    void Drag(TControl* from, TControl* to) {
        TPoint p = test::OnForm(from, 20, 20), q = test::OnForm(to, 30, 30);
        test::MousePress(f, p.X, p.Y);
        test::MouseMove(f, q.X - 1, q.Y - 1);
        test::MouseMove(f, q.X, q.Y);
        test::MouseRelease(f, q.X, q.Y);
        test::Settle();
        Settled();
    }

    // The coach's figures are the engine's, and its facts, asked slot by slot, are the engine's.
    void ExpectMatches(const std::string& when) {
        SCOPED_TRACE(when);
        const coach::Knowledge& k = Coach();
        const std::vector<int> row = RowIds();
        ASSERT_EQ(k.Row(), RowIds());
        EXPECT_EQ(k.Cards(),
                  int(std::count_if(row.begin(), row.end(), [](int c) { return c != learn::NoCard; })));
        EXPECT_NEAR(k.BitsLearned(), facts.bitsLearned(row), 1e-9);
        EXPECT_EQ(k.OrdersLeft(), facts.ordersLeft(row));
        EXPECT_EQ(k.ProvenInOrder(), facts.provenInOrder(row));
        EXPECT_EQ(k.Comparisons(), comparisons);
        EXPECT_EQ(k.Wasted(), wasted);
        EXPECT_EQ(k.Placements(), f->LaskuriSiirto->Count());
        EXPECT_EQ(k.Swaps(), f->LaskuriVaihto->Count());
        EXPECT_EQ(k.Contradictions(), 0);
        const std::vector<int> mine = k.Row();
        for (std::size_t i = 0; i < row.size(); ++i)
            for (std::size_t j = i + 1; j < row.size(); ++j) {
                if (row[i] == learn::NoCard || row[j] == learn::NoCard) continue;
                EXPECT_EQ(k.Facts().implied(mine[i], mine[j]), facts.implied(row[i], row[j]))
                    << "slots " << i << " and " << j;
            }
    }
};

} // namespace

TEST_F(CoachThroughForm, FollowsAGameThroughWastedComparisonSwapHandDragEqualCardsAndNewGame) {
    const coach::Knowledge& k = Coach();
    ASSERT_EQ(k.Cards(), 8);
    ASSERT_EQ(k.Recent().size(), 1u); // the deal's comparison was seen; the counts start at 0 as the game's
    ExpectMatches("after the deal");
    EXPECT_NEAR(k.BitsLearned(), 1.0, 1e-9);

    // Two cards of different values for the swap, two equal ones for later; the seed deals both.
    int a = -1, b = -1;
    for (int j = 3; j < 8 && b < 0; ++j)
        if (Value(2) != Value(j)) a = 2, b = j;
    ASSERT_GE(b, 0);

    Point(f->Ptr1, a);
    Point(f->Ptr2, b);
    ExpectMatches("after two placements");
    Point(f->Ptr1, b == 7 ? 6 : 7);
    Point(f->Ptr1, a);
    ExpectMatches("after comparing a pair again");
    ASSERT_GE(wasted, 1);
    EXPECT_TRUE(k.Recent().front().wasted);
    EXPECT_NE(coach::ComparisonText(k.Recent().front()).find("0 bits: already known"), std::string::npos);

    // The swap exchanges the two cards; what is known of them goes with them.
    TKortti* left = Row()[std::size_t(a)];
    test::Click(f, test::OnForm(f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight, 5, 5).X,
                test::OnForm(f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight, 5, 5).Y);
    test::Settle();
    ASSERT_EQ(Row()[std::size_t(b)], left);
    ExpectMatches("after the swap");
    EXPECT_EQ(k.Swaps(), 1);

    // By hand: the known card from slot b to the swap slot, slot 5's card to b, and the known one to 5.
    const int c = b == 5 ? 4 : 5;
    Drag(f->Paikat()[std::size_t(b)], f->Varasto);
    ExpectMatches("with a known card in the swap slot");
    EXPECT_EQ(k.Cards(), 7);
    Drag(f->Paikat()[std::size_t(c)], f->Paikat()[std::size_t(b)]);
    Drag(f->Varasto, f->Paikat()[std::size_t(c)]);
    ASSERT_EQ(Row()[std::size_t(c)], left);
    ExpectMatches("after moving a known card by hand");

    // Two equal values: neither arrow lights, the cards are joined in the picture.
    int e1 = -1, e2 = -1;
    for (int i = 0; i < 8 && e2 < 0; ++i)
        for (int j = i + 1; j < 8 && e2 < 0; ++j)
            if (Value(i) == Value(j)) e1 = i, e2 = j;
    ASSERT_GE(e2, 0) << "the seed deals no two equal values";
    Point(f->Ptr1, e1);
    Point(f->Ptr2, e2);
    ExpectMatches("after comparing equal cards");
    EXPECT_EQ(k.Recent().front().answer, play::Answer::Equal);
    coach::OrderLayout layout = coach::LayOutOrder(k.Facts(), k.Row(), 364, 170);
    EXPECT_NE(std::find(layout.equal.begin(), layout.equal.end(), std::pair{e1, e2}), layout.equal.end());
    EXPECT_EQ(layout.boxes[std::size_t(e1)].level, layout.boxes[std::size_t(e2)].level);

    // Out and back by hand through a slot the swap took its arrival counter from: the counts go on.
    Drag(f->Paikat()[std::size_t(b)], f->Varasto);
    Drag(f->Varasto, f->Paikat()[std::size_t(b)]);
    ExpectMatches("after a card went out and back");

    // Nothing of the values while the cards are face down; the check once they are face up.
    EXPECT_FALSE(k.Checked());
    EXPECT_FALSE(k.ShownValues());
    test::Click(f, test::OnForm(f->ButtonNayta, 5, 5).X, test::OnForm(f->ButtonNayta, 5, 5).Y);
    auto check = k.Checked();
    ASSERT_TRUE(check);
    std::vector<int> now, start;
    for (TKortti* card : Row())
        if (card) now.push_back(card->Arvo());
    for (TKortti* card : startRow)
        if (card) start.push_back(card->Arvo());
    int inversions = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        for (std::size_t j = i + 1; j < now.size(); ++j)
            inversions += now[i] > now[j];
    EXPECT_EQ(check->pairsOutOfOrder, inversions);
    EXPECT_EQ(check->inOrder, inversions == 0);
    EXPECT_EQ(check->fewestSwaps, int(learn::fewestSwaps(start).size()));
    EXPECT_EQ(check->handMoves, 2);

    // File, Reset: the counts start again, what was learned stays.
    const double bits = k.BitsLearned();
    f->Nollaa1Click(nullptr);
    Settled();
    ExpectMatches("after File, Reset");
    EXPECT_EQ(k.BitsLearned(), bits);

    // A new game is a new attempt: only the new deal's comparison is known.
    f->New1Click(nullptr);
    test::Settle();
    facts.clear();
    Settled();
    ExpectMatches("after a new game");
    EXPECT_NEAR(k.BitsLearned(), 1.0, 1e-9);
    for (const coach::Comparison& c : k.Recent())
        EXPECT_EQ(c.left, k.Recent().back().left);
}
