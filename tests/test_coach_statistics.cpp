// The statistics window over a small known history: the figures per card count, the plot of the chosen
// count with its two bounds, and the choice of that count.
#include "coach/LearnMenu.h"
#include "coach/Plot.h"
#include "coach/StatisticsForm.h"
#include "coach/Translations.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "records/Records.h"
#include "tests/support/TempDir.h"
#include "ui/SysUtils.h"
#include "ui/Translate.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace ui;
using records::Ending;

namespace {

struct Game {
    int cards;
    Ending ending;
    int comparisons, swaps;
    records::Kind kind = records::Kind::Played;
};

// Stored in this order, a minute apart: 5 cards played most, 8 last, then a demonstration with 5 and the
// attempt given up at once that changing the count to 5 leaves.
const Game kGames[] = {
    {5, Ending::InOrder, 9, 2},  {5, Ending::NotInOrder, 5, 1},
    {15, Ending::Left, 3, 1},    {5, Ending::InOrder, 7, 3},
    {5, Ending::NewGame, 2, 0},  {5, Ending::InOrder, 8, 3},
    {8, Ending::InOrder, 16, 4}, {5, Ending::InOrder, 30, 9, records::Kind::Demonstration},
    {5, Ending::NewGame, 0, 0},
};

struct Statistics : ::testing::Test {
    files::TempDir dir{"vorttula-stats"};
    std::unique_ptr<records::Records> history;
    coach::TStatisticsForm* form = nullptr;

    void SetUp() override {
        LoadTranslations(coach::Translations(), "en");
        history = std::make_unique<records::Records>(dir.path() / "games.sqlite");
        std::int64_t t = 1725264930250;
        for (const Game& g : kGames) {
            records::Attempt a;
            a.startedMs = t += 60000;
            a.cards = g.cards;
            a.ending = g.ending;
            a.figures.comparisons = g.comparisons;
            a.figures.swaps = g.swaps;
            a.kind = g.kind;
            ASSERT_TRUE(history->store(a)) << history->whyOff();
        }
        form = new coach::TStatisticsForm(Application, history.get());
        form->Show();
        test::Flush();
    }
    void TearDown() override { delete form; }
};

} // namespace

// The player's own games only, until the window is asked for the others too.
TEST_F(Statistics, FiguresPerCardCountBesideTheBounds) {
    using Row = std::vector<std::string>;
    const Row heading = {"Cards", "Games", "In order", "Comparisons", "⌈log₂ n!⌉", "Proven fewest", "Swaps"};
    // Nothing checked with 15: no rate, no best.
    const Row eight = {"8", "1", "100 %", "16 / 16", "16", "16", "4 / 4"},
              fifteen = {"15", "1", "–", "– / –", "41", "42", "– / –"};
    // Best and median over the three rows put in order; the rate over the four checked.
    EXPECT_EQ(form->Cells(),
              (std::vector<Row>{heading, {"5", "5", "75 %", "7 / 8", "7", "7", "2 / 3"}, eight, fifteen}));
    EXPECT_EQ(form->LabelNote->Caption(), "");
    EXPECT_EQ(form->ButtonOthers->Caption(), "Show demonstrations and the devil's deals too");

    const TPoint others = test::OnForm(form->ButtonOthers, 5, 5);
    test::MousePress(form, others.X, others.Y);
    test::MouseRelease(form, others.X, others.Y);
    EXPECT_TRUE(form->AllKinds());
    EXPECT_EQ(form->Cells(),
              (std::vector<Row>{heading, {"5", "6", "80 %", "7 / 8.5", "7", "7", "2 / 3"}, eight, fifteen}));
    EXPECT_EQ(form->ButtonOthers->Caption(), "Show your own games only");
    EXPECT_EQ(form->PlotCards(), 8); // the count chosen is kept
}

// The window opens on the count played last; a press on another row of the table plots that one, and the
// choice holds while the window is open.
TEST_F(Statistics, ThePlotFollowsTheChosenRow) {
    EXPECT_EQ(form->PlotCards(), 8);
    ASSERT_EQ(form->Series().size(), 1u);
    EXPECT_EQ(form->Series()[0].comparisons, 16);

    const TPoint row5 = test::OnForm(form->Table, 20, 20 + 5); // the heading, then 5
    test::MousePress(form, row5.X, row5.Y);
    test::MouseRelease(form, row5.X, row5.Y);
    EXPECT_EQ(form->PlotCards(), 5);
    std::vector<int> comparisons;
    for (const records::PlotPoint& p : form->Series())
        comparisons.push_back(p.comparisons);
    EXPECT_EQ(comparisons, (std::vector<int>{9, 5, 7, 2, 8})); // oldest first, none at zero
    EXPECT_NE(form->LabelPlot->Caption().find("with 5 cards"), std::string::npos);

    form->Reload();
    EXPECT_EQ(form->PlotCards(), 5);
    // Opened again, as the menu does: the count played last.
    form->Hide();
    form->Reload();
    EXPECT_EQ(form->PlotCards(), 8);
}

// Marks left to right in the order played, higher for more comparisons; a line through the player's own
// checked games only; the games numbered along the axis, with the day where it changes; the two bounds
// drawn where they stand, in their own colours.
TEST_F(Statistics, PlotPlacesAttemptsAndBounds) {
    const std::int64_t day = 86400000, noon = 1725278400000;
    const std::vector<records::PlotPoint> series = {
        {noon, 40, Ending::InOrder},
        {noon + 60000, 35, Ending::NewGame},
        {noon + day, 29, Ending::NotInOrder},
        {noon + day + 60000, 33, Ending::InOrder, records::Kind::Devil}};
    const coach::PlotLayout p = coach::LayOutPlot(series, 12, 400, 200);
    ASSERT_EQ(p.marks.size(), 4u);
    EXPECT_EQ(p.marks[0].at.X, p.area.Left);
    EXPECT_EQ(p.marks[3].at.X, p.area.Right);
    EXPECT_LT(p.marks[0].at.X, p.marks[1].at.X);
    EXPECT_LT(p.marks[0].at.Y, p.marks[1].at.Y); // 40 above 35
    EXPECT_LT(p.marks[1].at.Y, p.marks[2].at.Y); // 35 above 29
    EXPECT_EQ(p.trace, (std::vector<TPoint>{p.marks[0].at, p.marks[2].at}));
    EXPECT_EQ(p.numbered, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(p.newDays, (std::vector<std::size_t>{0, 2}));
    ASSERT_TRUE(p.log2Y && p.fewestY);
    EXPECT_EQ(*p.log2Y, p.marks[2].at.Y);                        // ⌈log₂ 12!⌉ = 29
    EXPECT_LT(*p.fewestY, *p.log2Y);                             // 30 proven fewest, just above
    EXPECT_GT(p.marks[0].at.Y, p.area.Top);                      // room above the highest mark
    EXPECT_FALSE(coach::LayOutPlot(series, 20, 400, 200).log2Y); // no bounds past 15 cards
    // Many games: a number every few, the first one always.
    const coach::PlotLayout many =
        coach::LayOutPlot(std::vector<records::PlotPoint>(25, {noon, 9, Ending::InOrder}), 5, 400, 200);
    EXPECT_EQ(many.numbered, (std::vector<int>{1, 5, 10, 15, 20, 25}));
    EXPECT_EQ(many.newDays, (std::vector<std::size_t>{0}));

    // On the window, 5 cards: the line goes from the third game to the fifth over the one given up between
    // them, and both bounds stand at 7 comparisons.
    const TPoint row5 = test::OnForm(form->Table, 20, 20 + 5);
    test::MousePress(form, row5.X, row5.Y);
    test::MouseRelease(form, row5.X, row5.Y);
    const coach::PlotLayout shown =
        coach::LayOutPlot(form->Series(), 5, form->Plot->Width(), form->Plot->Height());
    ASSERT_EQ(shown.marks.size(), 5u);
    auto bmp = test::Render(form);
    const TPoint origin = test::OnForm(form->Plot, 0, 0);
    auto near = [&](int x, int y, TColor color) {
        for (int dy = -1; dy <= 1; ++dy)
            if (bmp->Pixel(origin.X + x, origin.Y + y + dy) == color) return true;
        return false;
    };
    const TColor trace = RGBColor(170, 170, 170);
    const TPoint third = shown.marks[2].at, givenUp = shown.marks[3].at, fifth = shown.marks[4].at;
    EXPECT_TRUE(near(givenUp.X, (third.Y + fifth.Y) / 2, trace));
    EXPECT_FALSE(near((third.X + givenUp.X) / 2, (third.Y + givenUp.Y) / 2, trace));
    EXPECT_TRUE(near(shown.area.Left + 10, *shown.log2Y, RGBColor(60, 150, 60)));
}

// Through the menu: "&Statistics" opens the window beside the game, read again each time.
TEST(StatisticsMenu, OpensTheWindowWithTheHistoryOfThisGame) {
    files::TempDir dir{"vorttula-stats"};
    records::Records history(dir.path() / "games.sqlite");
    jako::AsetaEnsimmainen(7);
    auto* f = new TFormVort(Application);
    coach::TLearnMenu* menu = coach::Attach(*f, *f, "en", &history);
    f->Show();
    f->DoCreate();
    test::Settle();
    ASSERT_TRUE(test::ChooseMenu(f, menu->Statistics1));
    EXPECT_TRUE(menu->StatisticsForm()->Visible());
    EXPECT_EQ(menu->StatisticsForm()->Cells().size(), 1u);
    EXPECT_EQ(menu->StatisticsForm()->LabelNote->Caption(), "No games recorded yet.");
    f->ButtonNaytaClick(nullptr);
    ASSERT_TRUE(test::ChooseMenu(f, menu->Statistics1));
    ASSERT_EQ(menu->StatisticsForm()->Cells().size(), 2u);
    EXPECT_EQ(menu->StatisticsForm()->Cells()[1][0], "8");
    EXPECT_EQ(menu->StatisticsForm()->Cells()[1][1], "1");
    delete f;
    jako::AsetaEnsimmainen(std::nullopt);
}
