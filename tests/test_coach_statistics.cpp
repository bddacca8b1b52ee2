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
};

// Stored in this order, a minute apart.
const Game kGames[] = {
    {5, Ending::InOrder, 9, 2}, {5, Ending::NotInOrder, 5, 1}, {8, Ending::InOrder, 16, 4},
    {5, Ending::InOrder, 7, 3}, {5, Ending::NewGame, 2, 0},    {5, Ending::InOrder, 8, 3},
    {15, Ending::Left, 3, 1},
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
            ASSERT_TRUE(history->store(a)) << history->whyOff();
        }
        form = new coach::TStatisticsForm(Application, history.get());
        form->Show();
        test::Flush();
    }
    void TearDown() override { delete form; }
};

} // namespace

TEST_F(Statistics, FiguresPerCardCountBesideTheBounds) {
    using Row = std::vector<std::string>;
    EXPECT_EQ(form->Cells(),
              (std::vector<Row>{
                  {"Cards", "Games", "In order", "Comparisons", "⌈log₂ n!⌉", "Proven fewest", "Swaps"},
                  // Best and median over the three rows put in order; the rate over the four checked.
                  {"5", "5", "75 %", "7 / 8", "7", "7", "2 / 3"},
                  {"8", "1", "100 %", "16 / 16", "16", "16", "4 / 4"},
                  // Nothing checked: no rate, no best.
                  {"15", "1", "–", "– / –", "41", "42", "– / –"},
              }));
    EXPECT_EQ(form->LabelNote->Caption(), "");
}

// The count played most is plotted first; a press on another row of the table plots that one.
TEST_F(Statistics, ThePlotFollowsTheChosenRow) {
    EXPECT_EQ(form->PlotCards(), 5);
    ASSERT_EQ(form->Series().size(), 5u);
    std::vector<int> comparisons;
    for (const records::PlotPoint& p : form->Series())
        comparisons.push_back(p.comparisons);
    EXPECT_EQ(comparisons, (std::vector<int>{9, 5, 7, 2, 8})); // oldest first
    EXPECT_NE(form->LabelPlot->Caption().find("with 5 cards"), std::string::npos);

    const TPoint row8 = test::OnForm(form->Table, 20, 2 * 20 + 5); // heading, 5, then 8
    test::MousePress(form, row8.X, row8.Y);
    test::MouseRelease(form, row8.X, row8.Y);
    EXPECT_EQ(form->PlotCards(), 8);
    ASSERT_EQ(form->Series().size(), 1u);
    EXPECT_EQ(form->Series()[0].comparisons, 16);

    // Reading the history again keeps the choice.
    form->Reload();
    EXPECT_EQ(form->PlotCards(), 8);
}

// Dots left to right in the order played, higher for more comparisons; the two bounds drawn where they
// stand, in their own colours.
TEST_F(Statistics, PlotPlacesAttemptsAndBounds) {
    const std::vector<records::PlotPoint> series = {
        {1, 40, Ending::InOrder}, {2, 29, Ending::NotInOrder}, {3, 35, Ending::NewGame}};
    const coach::PlotLayout p = coach::LayOutPlot(series, 12, 400, 200);
    ASSERT_EQ(p.points.size(), 3u);
    EXPECT_EQ(p.points[0].X, p.area.Left);
    EXPECT_EQ(p.points[2].X, p.area.Right);
    EXPECT_LT(p.points[0].X, p.points[1].X);
    EXPECT_LT(p.points[0].Y, p.points[2].Y); // 40 above 35
    EXPECT_LT(p.points[2].Y, p.points[1].Y); // 35 above 29
    ASSERT_TRUE(p.log2Y && p.fewestY);
    EXPECT_EQ(*p.log2Y, p.points[1].Y);                          // ⌈log₂ 12!⌉ = 29
    EXPECT_LT(*p.fewestY, *p.log2Y);                             // 30 proven fewest, just above
    EXPECT_GT(p.points[0].Y, p.area.Top);                        // room above the highest dot
    EXPECT_FALSE(coach::LayOutPlot(series, 20, 400, 200).log2Y); // no bounds past 15 cards

    // On the window: the chosen count (5 cards) has both bounds at 7 comparisons.
    const coach::PlotLayout shown =
        coach::LayOutPlot(form->Series(), 5, form->Plot->Width(), form->Plot->Height());
    auto bmp = test::Render(form);
    const TPoint origin = test::OnForm(form->Plot, 0, 0);
    bool log2Line = false;
    for (int dy = -1; dy <= 1; ++dy)
        log2Line |= bmp->Pixel(origin.X + shown.area.Left + 10, origin.Y + *shown.log2Y + dy) ==
                    RGBColor(60, 150, 60);
    EXPECT_TRUE(log2Line);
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
