// A scripted mix of games — comparisons, a swap, a card dragged through "Vaihto" and back, a new game, a
// demonstration, a devil's deal — and after each, the same figures on the counters, in the coach, in a
// demonstration's result, in the stored attempt and in its exported line.
#include "coach/LearnMenu.h"
#include "records/Export.h"
#include "records/Records.h"
#include "tests/support/OpenGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace ui;

namespace {
// The figures an attempt ended with, as the counters and the coach showed them just before it ended.
struct Shown {
    std::string what;
    int placements, swaps;    // Osoituksia, Vaihtoja
    int comparisons, wasted;  // the coach
    int demoComparisons = -1; // a demonstration's result line, when one ran
    int demoPlacements = -1, demoSwaps = -1;
};

// One exported line as column name → text; the header names the columns.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& text) {
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells{""};
        bool quoted = false;
        for (char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                cells.emplace_back();
            else
                cells.back() += c;
        }
        if (header.empty()) {
            header = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

struct FiguresAgree : ::testing::Test {
    files::TempDir dir{"vorttula-agree"};
    std::filesystem::path file = dir.path() / "games.sqlite";
    std::unique_ptr<records::Records> history = std::make_unique<records::Records>(file);
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;
    std::vector<Shown> shown;

    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    const coach::Knowledge& Coach() const { return menu->Learned(); }
    void Note(const std::string& what) {
        shown.push_back({what, f->Placements(), f->Swaps(), Coach().Comparisons(), Coach().Wasted()});
    }
    void Drag(ui::TControl* from, ui::TControl* to) {
        const TPoint p = test::OnForm(from, 20, 20), q = test::OnForm(to, 30, 30);
        test::MousePress(f, p.X, p.Y);
        test::MouseMove(f, q.X - 1, q.Y - 1);
        test::MouseMove(f, q.X, q.Y);
        test::MouseRelease(f, q.X, q.Y);
        test::Settle();
    }
};
} // namespace

TEST_F(FiguresAgree, OneCountOnTheCountersTheCoachTheDemonstrationTheRecordsAndTheExport) {
    jako::AsetaEnsimmainen(2026);
    f = new TFormVort(Application);
    menu = coach::Attach(*f, *f, "en", history.get());
    f->Show();
    f->DoCreate();
    test::Settle();
    f->NewGame(6, 2026);
    test::Settle();

    // The player's own game: comparisons, a swap, a card through the swap slot and back, then a look.
    f->PlaceHand(play::Mark::Red, 0);
    f->PlaceHand(play::Mark::Yellow, 3);
    f->PlaceHand(play::Mark::Yellow, 4);
    f->PlaceHand(play::Mark::Red, 0); // asked again: nothing new
    if (f->LitArrow() == play::Answer::Equal) f->PlaceHand(play::Mark::Yellow, 5);
    ASSERT_TRUE(f->PressLitArrow());
    for (int ms = 0; f->Swapping() && ms < 10000; ms += 20)
        test::Advance(20);
    Drag(f->NakyvatPaikat()[2], f->Varasto);
    Note("played, a card taken to the swap slot");
    // Back into its slot, the card completes the row again, which the window takes as a new deal.
    Drag(f->Varasto, f->NakyvatPaikat()[2]);
    ASSERT_EQ(f->ShownSlots(), 6);
    for (int s = 0; s < 6; ++s)
        ASSERT_NE(f->CardIn(s), play::NoCard) << "slot " << s;
    ASSERT_EQ(f->Placements(), 0);
    f->PlaceHand(play::Mark::Yellow, 5);
    f->ShowRow(true);
    test::Settle();
    Note("played on, the row shown");
    f->NewGame();
    test::Settle();

    // A demonstration on the next deal.
    menu->Fast1->Click();
    menu->StrategyClick(menu->StrategyItems[0]);
    ASSERT_TRUE(menu->Demonstration->Running());
    for (int ms = 0; menu->Demonstration->Running() && ms < 600000; ms += 50)
        test::Advance(50);
    Note("demonstration");
    const coach::DemoResult& r = *menu->Demonstration->Result();
    shown.back().demoComparisons = r.comparisons;
    shown.back().demoPlacements = r.placements;
    shown.back().demoSwaps = r.swaps;
    f->NewGame();
    test::Settle();

    // A devil's deal, face down, checked by showing the row.
    ASSERT_TRUE(f->FaceDownStart());
    menu->Devil1->Click();
    f->NewGame();
    test::Settle();
    for (int i = 0; i + 1 < 6; ++i) {
        f->PlaceHand(play::Mark::Red, i);
        f->PlaceHand(play::Mark::Yellow, i + 1);
    }
    f->ShowRow(true);
    test::Settle();
    Note("devil's deal");
    delete f;
    f = nullptr;

    const std::vector<records::Attempt> all = history->attempts();
    const std::string csvFile = (dir.path() / "games.csv").string();
    ASSERT_EQ(records::exportCsv(file, csvFile, std::cout), "");
    std::ifstream in(csvFile);
    const auto allCsv = ReadCsv(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(allCsv.size(), all.size());
    // The games above; the deals given up before a single placement are kept too, but are not among them.
    std::vector<records::Attempt> stored;
    std::vector<std::map<std::string, std::string>> csv;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].figures.placements > 0) stored.push_back(all[i]), csv.push_back(allCsv[i]);
    ASSERT_EQ(stored.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        const records::Figures& a = stored[i].figures;
        SCOPED_TRACE(s.what);
        EXPECT_EQ(a.placements, s.placements);
        EXPECT_EQ(a.swaps, s.swaps);
        EXPECT_EQ(a.comparisons, s.comparisons);
        EXPECT_EQ(a.wasted, s.wasted);
        EXPECT_EQ(csv[i].at("placements"), std::to_string(s.placements));
        EXPECT_EQ(csv[i].at("swaps"), std::to_string(s.swaps));
        EXPECT_EQ(csv[i].at("comparisons"), std::to_string(s.comparisons));
        EXPECT_EQ(csv[i].at("wasted"), std::to_string(s.wasted));
        if (s.demoComparisons >= 0) {
            EXPECT_EQ(s.demoComparisons, s.comparisons);
            EXPECT_EQ(s.demoPlacements, s.placements);
            EXPECT_EQ(s.demoSwaps, s.swaps);
        }
    }
    EXPECT_EQ(shown[0].swaps, 1);
    EXPECT_EQ(shown[0].placements, 4);
    EXPECT_EQ(shown[1].placements, 1);
    EXPECT_EQ(csv[0].at("kind"), "played");
    EXPECT_EQ(csv[1].at("ending"), "not_in_order");
    EXPECT_EQ(csv[2].at("kind"), "demonstration");
    EXPECT_EQ(csv[3].at("kind"), "devil");
    if (getenv("VORTTULA_FIGURES")) // the table for a reader
        for (const Shown& s : shown)
            std::cout << s.what << ": placements " << s.placements << ", swaps " << s.swaps
                      << ", comparisons " << s.comparisons << ", wasted " << s.wasted << ", demonstration "
                      << s.demoComparisons << "\n";
}
