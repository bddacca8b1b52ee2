// What the coach window shows: nothing that depends on a value before the cards are face up, the known
// order as a Hasse diagram, and the gauge in proportion.
#include "coach/CoachForm.h"
#include "coach/Gauge.h"
#include "coach/HowToPlay.h"
#include "coach/OrderPicture.h"
#include "tests/support/FedKnowledge.h"
#include "ui/Layout.h"
#include "ui/Translate.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace ui;
using play::Answer;
using play::Place;

namespace {

// Cards are identities to the coach: these stand for six cards and are never looked into.
play::CardId Card(int i) {
    return 30 + i;
}

Place Slot(int s) {
    return {Place::Slot, s};
}

// A game of six cards: comparisons, one of them between equal cards, a swap, a wasted comparison and a
// card dragged away. `proving` compares the rest so that the facts prove the row in order.
void Play(play::Listener& k, bool proving) {
    std::vector<play::CardId> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(Card(i));
    k.NewGame();
    k.CardsShown(false);
    k.DealCompleted(row);
    k.Placed(play::Mark::Red, 0);
    k.Placed(play::Mark::Yellow, 1);
    k.Compared(Card(0), Card(1), Answer::LeftSmaller);
    k.CountersReset();
    if (proving) {
        for (int i = 1; i + 1 < 6; ++i)
            k.Compared(Card(i), Card(i + 1), i == 3 ? Answer::Equal : Answer::LeftSmaller);
        return;
    }
    k.Compared(Card(1), Card(2), Answer::LeftSmaller);
    k.Compared(Card(3), Card(4), Answer::Equal);
    k.Compared(Card(2), Card(3), Answer::RightSmaller);
    k.CardMoved(Card(2), Slot(2), {Place::SwapSlot}, play::Move::Swap);
    k.CardMoved(Card(3), Slot(3), Slot(2), play::Move::Swap);
    k.CardMoved(Card(2), {Place::SwapSlot}, Slot(3), play::Move::Swap);
    k.Swapped(2, 3);
    k.Compared(Card(3), Card(2), Answer::LeftSmaller);
    k.CardMoved(Card(5), Slot(5), {Place::Waste}, play::Move::Hand);
}

// Two deals given the same answers, apart in their values.
const std::map<play::CardId, int> ValuesA{{Card(0), 2}, {Card(1), 5}, {Card(2), 9},
                                          {Card(3), 9}, {Card(4), 9}, {Card(5), 12}};
const std::map<play::CardId, int> ValuesB{{Card(0), 1}, {Card(1), 3}, {Card(2), 13},
                                          {Card(3), 7}, {Card(4), 7}, {Card(5), 2}};

struct Coach {
    explicit Coach(const std::map<play::CardId, int>& values)
        : knowledge(values), form(std::make_unique<coach::TCoachForm>(nullptr, knowledge.knowledge)) {}
    FedKnowledge knowledge;
    std::unique_ptr<coach::TCoachForm> form;
    std::vector<std::uint32_t> Pixels() {
        form->Refresh();
        return form->Render()->DrawnPixels();
    }
};

} // namespace

TEST(CoachViews, NothingShownDependsOnAValueUntilTheCardsAreFaceUp) {
    LoadTranslations({}, "en");
    for (bool proving : {false, true}) {
        SCOPED_TRACE(proving ? "the facts prove the order" : "a game under way");
        // The answers alone make the facts; the values enter only once the cards are face up.
        Coach a(ValuesA), b(ValuesB);
        Play(a.knowledge, proving);
        Play(b.knowledge, proving);
        a.form->Refresh();
        b.form->Refresh();
        EXPECT_EQ(a.form->Texts(), b.form->Texts());
        EXPECT_TRUE(a.Pixels() == b.Pixels());
        const std::vector<std::string> texts = a.form->Texts();
        const bool provenShown =
            std::find(texts.begin(), texts.end(), "Proven: the row is in order.") != texts.end();
        EXPECT_EQ(provenShown, proving);

        a.knowledge.CardsShown(true);
        b.knowledge.CardsShown(true);
        a.form->Refresh();
        b.form->Refresh();
        EXPECT_NE(a.form->Texts(), b.form->Texts());
        EXPECT_FALSE(a.Pixels() == b.Pixels());

        // Face down again: the values go out of sight with the cards.
        a.knowledge.CardsShown(false);
        b.knowledge.CardsShown(false);
        a.form->Refresh();
        EXPECT_EQ(a.form->Texts(), texts);
        EXPECT_TRUE(a.Pixels() == b.Pixels());
    }
}

namespace {
struct Fact {
    int left, right;
    learn::Answer answer;
};
} // namespace

TEST(OrderPicture, BoxesRiseByTheLongestKnownChainAndOnlyCoversAreDrawn) {
    using learn::Answer::Equal;
    using learn::Answer::LeftSmaller;
    constexpr int No = learn::NoCard;
    struct Case {
        const char* what;
        std::vector<int> row;
        std::vector<Fact> facts;
        std::vector<int> levels;
        std::vector<std::pair<int, int>> covers, equal;
    } cases[] = {
        {"nothing known", {10, 11, 12}, {}, {0, 0, 0}, {}, {}},
        {"a chain across the row",
         {10, 11, 12},
         {{12, 10, LeftSmaller}, {10, 11, LeftSmaller}},
         {1, 2, 0},
         {{0, 1}, {2, 0}},
         {}},
        {"a fork: two covers, no transitive line",
         {10, 11, 12, 13},
         {{10, 11, LeftSmaller}, {11, 12, LeftSmaller}, {11, 13, LeftSmaller}},
         {0, 1, 2, 2},
         {{0, 1}, {1, 2}, {1, 3}},
         {}},
        {"equal cards share a level; the line goes to the nearer",
         {10, 11, 12},
         {{10, 11, Equal}, {12, 10, LeftSmaller}},
         {1, 1, 0},
         {{2, 1}},
         {{0, 1}}},
        {"an empty slot keeps its place", {10, No, 12}, {{10, 12, LeftSmaller}}, {0, 0, 1}, {{0, 2}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        learn::Facts facts;
        for (const Fact& f : c.facts)
            facts.add(f.left, f.right, f.answer);
        const coach::OrderLayout layout = coach::LayOutOrder(facts, c.row, 364, 170);
        ASSERT_EQ(layout.boxes.size(), c.row.size());
        std::vector<int> levels;
        for (const auto& box : layout.boxes)
            levels.push_back(box.level);
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(layout.covers, c.covers);
        EXPECT_EQ(layout.equal, c.equal);
        for (std::size_t s = 0; s < c.row.size(); ++s) {
            EXPECT_EQ(layout.boxes[s].empty, c.row[s] == No);
            // Places from the left stay; higher means larger.
            if (s > 0) {
                EXPECT_GT(layout.boxes[s].r.Left, layout.boxes[s - 1].r.Right);
            }
            for (std::size_t t = 0; t < c.row.size(); ++t) {
                if (layout.boxes[s].level > layout.boxes[t].level) {
                    EXPECT_LT(layout.boxes[s].r.Top, layout.boxes[t].r.Top);
                }
            }
        }
    }
}

TEST(OrderPicture, FifteenCardsFitAndAFullyKnownRowClimbsTheWholeHeight) {
    learn::Facts facts;
    std::vector<int> row;
    for (int i = 0; i < 15; ++i)
        row.push_back(i);
    for (int i = 0; i + 1 < 15; ++i)
        facts.add(i, i + 1, learn::Answer::LeftSmaller);
    const coach::OrderLayout layout = coach::LayOutOrder(facts, row, 364, 170);
    EXPECT_GE(layout.boxes.front().r.Left, 0);
    EXPECT_LE(layout.boxes.back().r.Right, 364);
    EXPECT_GE(layout.boxes.back().r.Top, 0);
    EXPECT_EQ(layout.boxes.back().level, 14);
    EXPECT_EQ(layout.covers.size(), 14u);
}

namespace {
// A window with one paint box, for drawing the coach's pictures alone.
struct Sheet {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TPaintBox* box = MakeControl<TPaintBox>(form.get(), form.get(), "Box", 0, 0, 364, 170);
    Sheet() { form->SetClientSize(364, 170); }
    std::unique_ptr<TBitmap> Draw(std::function<void(TCanvas&)> paint) {
        box->OnPaint = [this, paint](TObject*) { paint(box->Canvas()); };
        return form->Render();
    }
};
} // namespace

TEST(OrderPicture, ACoverIsALineBetweenTheTwoBoxes) {
    learn::Facts facts;
    facts.add(10, 12, learn::Answer::LeftSmaller);
    const std::vector<int> row{10, 11, 12};
    const coach::OrderLayout layout = coach::LayOutOrder(facts, row, 364, 170);
    Sheet sheet;
    auto picture = sheet.Draw([&](TCanvas& c) { coach::PaintOrder(c, 364, 170, layout, {}); });
    const TRect a = layout.boxes[0].r, b = layout.boxes[2].r;
    const int x = (a.Left + a.Right + b.Left + b.Right) / 4, y = (a.Top + a.Bottom + b.Top + b.Bottom) / 4;
    // The line is one pixel wide and may pass a pixel off the exact middle.
    bool drawn = false;
    for (int dy = -1; dy <= 1; ++dy)
        drawn |= picture->Pixel(x, y + dy) != clWhite;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(picture->Pixel(x, a.Top - 20), clWhite);
}

TEST(Gauge, TheBarsAreInProportionOnOneScale) {
    // 8 cards: log2 8! = 15.3 bits; 16 comparisons suffice. Half a bar learned, ten comparisons, four wasted.
    coach::GaugeFigures g{7.65, 15.3, 16, 16, 10, 4};
    Sheet sheet;
    auto picture = sheet.Draw([&](TCanvas& c) { coach::PaintGauge(c, 364, 64, g); });
    auto run = [&](int y, TColor colour) {
        int n = 0;
        for (int x = 0; x < 364; ++x)
            n += picture->Pixel(x, y) == colour;
        return n;
    };
    const double scale = (364 - 5 - 4) / 16.0; // pixels per bit or comparison
    const TColor learned = picture->Pixel(10, 12), useful = picture->Pixel(6, 30);
    const TColor wasted = picture->Pixel(4 + int(7 * scale), 30);
    EXPECT_NE(learned, picture->Pixel(300, 12));
    EXPECT_NE(useful, wasted);
    EXPECT_NEAR(run(12, learned), 7.65 * scale, 2);
    EXPECT_NEAR(run(30, useful), 6 * scale, 2);
    EXPECT_NEAR(run(30, wasted), 4 * scale, 2);
}

TEST(HowToPlay, ParagraphsWrapAtTheWindowsWidthAndTheWindowHoldsThemAll) {
    LoadTranslations({}, "en");
    auto help = std::make_unique<coach::THowToPlay>(nullptr);
    ASSERT_GE(help->Paragraphs.size(), 5u);
    int bottom = 0;
    for (TLabel* p : help->Paragraphs) {
        EXPECT_EQ(p->Width(), help->Picture->Width()) << p->Caption();
        EXPECT_LE(p->Height(), 4 * 17) << p->Caption(); // a few short lines each
        EXPECT_GT(p->Top(), bottom);
        bottom = p->Top() + p->Height();
    }
    EXPECT_LE(bottom, help->Height());
    EXPECT_LE(help->Height(), 480); // fits a 640 x 512 screen, 1280 x 1024 at twice the scale
}
