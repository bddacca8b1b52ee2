// The class results window over a folder of three players' files and one that is not the class's: the
// table by deal, the plot of one deal by player, the skipped file named, and the summary exported as CSV
// and as one PDF page that reads back with its table and its plot.
#include "coach/ClassResultsForm.h"
#include "coach/ClassResultsPlot.h"
#include "coach/Translations.h"
#include "records/ClassFolder.h"
#include "tests/support/TempDir.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"
#include "ui/qt/Dialogs.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace ui;
using records::Attempt;
using records::Ending;
using records::Kind;

namespace {

// Builds one attempt of a five-card deal. The number i sets the starting time in steps of a
// minute, so a higher i was played later, which decides what the window shows first.
Attempt make(const std::string& player, int i, int comparisons, Ending ending, Kind kind = Kind::Played,
             std::uint64_t deal = 4242) {
    Attempt a;
    a.startedMs = 1725264930250 + i * 60000;
    a.deal = deal;
    a.cards = 5;
    a.row = {3, 17, 44, 8, 30};
    a.ending = ending;
    // The fixed 2 is what the Swaps column shows as 2 / 2 in every line of the expected table.
    a.figures = {comparisons, 0, comparisons + 1, 2, ending == Ending::InOrder ? 0 : 3};
    a.kind = kind;
    a.player = player;
    return a;
}

// The output of a command, or nothing when it could not run.
std::string OutputOf(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        // Reads blocks by length, not as text, because the picture output below is binary and may
        // contain zero bytes.
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        // A command that ends with an error counts as no output, even if it printed something. A
        // missing tool ends up here too, since the shell then reports failure.
        if (pclose(p) != 0) out.clear();
    }
    return out;
}

// Takes a point within the control and clicks it on the form. The control's owner must be that
// form.
void Press(TControl* c, int x, int y) {
    const TPoint p = test::OnForm(c, x, y);
    test::Click(dynamic_cast<TForm*>(c->Owner()), p.X, p.Y);
}

struct ClassResultsWindow : ::testing::Test {
    files::TempDir dir{"vorttula-class-results"};
    coach::TClassResultsForm* form = nullptr;

    void SetUp() override {
        LoadTranslations(coach::Translations(), "en");
        records::ClassFolder folder(dir.path());
        // Aino has one row out of order, Eero a demonstration beside an own game, and Helmi a
        // devil's deal plus the latest attempt, which is the only one on deal 99.
        for (const Attempt& a : {make("Aino", 0, 9, Ending::InOrder), make("Aino", 1, 7, Ending::InOrder),
                                 make("Aino", 2, 5, Ending::NotInOrder), make("Eero", 3, 8, Ending::InOrder),
                                 make("Eero", 4, 7, Ending::InOrder, Kind::Demonstration),
                                 make("Helmi", 5, 11, Ending::InOrder, Kind::Devil),
                                 make("Helmi", 6, 6, Ending::InOrder, Kind::Played, 99)})
            ASSERT_TRUE(folder.store(a));
        // The temporary stream closes at the end of this statement, so the stray file is complete
        // before the form reads the folder.
        std::ofstream(dir.path() / "notes.txt") << "shopping list\n";
        form = new coach::TClassResultsForm(Application);
        form->Open(dir.path());
        form->Show();
        test::Flush();
    }
    // If SetUp stops early the form is still null, and deleting null does nothing.
    void TearDown() override { delete form; }
};

} // namespace

TEST_F(ClassResultsWindow, PlayersByDealBesideTheBoundsAndTheSkippedFileNamed) {
    using Row = std::vector<std::string>;
    // Deal 99 comes first because it was played last. Five cards have 120 orders and log₂ 120 is
    // about 6.9, hence at least 7 comparisons. Aino put 2 of 3 rows in order, hence 67 %. Kinds
    // are kept on separate lines, so Eero's demonstration does not count among the own games.
    EXPECT_EQ(form->Cells(), (std::vector<Row>{
                                 {"Player", "Kind", "Games", "In order", "Comparisons", "Swaps"},
                                 {"Deal 99, 5 cards: at least 7 comparisons (⌈log₂ n!⌉), proven fewest 7"},
                                 {"Helmi", "own game", "1", "100 %", "6 / 6", "2 / 2"},
                                 {"Deal 4242, 5 cards: at least 7 comparisons (⌈log₂ n!⌉), proven fewest 7"},
                                 {"Aino", "own game", "3", "67 %", "7 / 8", "2 / 2"},
                                 {"Eero", "own game", "1", "100 %", "8 / 8", "2 / 2"},
                                 {"Eero", "demonstration", "1", "100 %", "7 / 7", "2 / 2"},
                                 {"Helmi", "devil's deal", "1", "100 %", "11 / 11", "2 / 2"},
                             }));
    // The deal played last is plotted first; a press on another deal's line plots that one.
    EXPECT_EQ(form->PlotDeal(), 99u);
    // Lines are 20 pixels high, so this lands in the line with index 3, counting the heading as 0:
    // the one for deal 4242.
    Press(form->Table, 20, 3 * 20 + 5);
    EXPECT_EQ(form->PlotDeal(), 4242u);
    const auto plot = coach::LayOutClassPlot(form->Results(), 4242, 5, 600, 240);
    // One column for each player and kind under deal 4242, in the order of the table's lines.
    ASSERT_EQ(plot.columns.size(), 4u);
    EXPECT_EQ(plot.columns[0].player, "Aino");
    EXPECT_EQ(plot.columns[0].marks.size(), 3u);
    // Aino's third attempt took 5 comparisons, so its mark must stand at the height the plot gives
    // to 5.
    EXPECT_EQ(plot.columns[0].marks[2].at.Y, plot.YOf(5));
    EXPECT_EQ(plot.columns[3].marks[0].kind, Kind::Devil);
    // Marks are spread sideways within a column, and the last one must not run into the next
    // player's.
    EXPECT_LT(plot.columns[0].marks[2].at.X, plot.columns[1].left);

    EXPECT_TRUE(form->LabelsSkipped[0]->Visible());
    EXPECT_EQ(form->LabelsSkipped[0]->Caption(), "Skipped: notes.txt is not a file of this game");
    EXPECT_FALSE(form->LabelsSkipped[1]->Visible());
    EXPECT_EQ(form->LabelFolder->Caption(), dir.path().string() + ": 3 files read");
}

TEST_F(ClassResultsWindow, TheSummaryExportsAsCsvAndAsOnePdfPageWithTableAndPlot) {
    const fs::path csv = dir.path() / "out" / "summary.csv";
    fs::create_directory(csv.parent_path());
    EXPECT_EQ(form->ExportCsv(csv), "");
    // The expected text comes from the same writer and the same results, so this checks that the
    // export passes them on unchanged.
    std::ostringstream expected;
    records::writeClassCsv(expected, form->Results());
    EXPECT_EQ(files::BytesOf(csv), expected.str());
    // The folder does not exist, so the export must return a message; an empty string means
    // success.
    EXPECT_NE(form->ExportCsv(dir.path() / "missing" / "summary.csv"), "");

    ui::qt::InstallDialogs();
    const fs::path pdf = dir.path() / "out" / "summary.pdf";
    // Deal 99 holds only a row put in order. Choosing deal 4242 brings Aino's unordered row into
    // the plot, which the search for red below needs.
    Press(form->Table, 20, 3 * 20 + 5);
    ASSERT_EQ(form->ExportPdf(pdf), "");
    const std::string info = OutputOf("pdfinfo '" + pdf.string() + "'");
    if (info.empty()) GTEST_SKIP() << "poppler-utils are not installed";
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 1) << info;
    const std::string text = OutputOf("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* s : {"Class results", "Deal 4242, 5 cards", "Aino", "67 %", "Eero", "demonstration",
                          "Helmi", "devil's deal", "proven fewest"})
        EXPECT_NE(text.find(s), std::string::npos) << s << " in\n" << text;
    // The plot's marks: the blue of a row put in order and the red of one that was not.
    const std::string ppm = OutputOf("pdftoppm -r 40 -singlefile '" + pdf.string() + "'");
    ASSERT_GT(ppm.size(), 100u);
    int w = 0, h = 0;
    ASSERT_EQ(std::sscanf(ppm.c_str(), "P6 %d %d", &w, &h), 2);
    ASSERT_GT(ppm.size(), std::size_t(w) * std::size_t(h) * 3);
    int blue = 0, red = 0;
    // The pixels are the last w * h * 3 bytes, so counting back from the end avoids measuring the
    // text header.
    for (std::size_t i = ppm.size() - std::size_t(w) * std::size_t(h) * 3; i + 2 < ppm.size(); i += 3) {
        // A plain char may be signed, and a brightness of 200 would then read as -56.
        const int r = (unsigned char)ppm[i], g = (unsigned char)ppm[i + 1], b = (unsigned char)ppm[i + 2];
        blue += b > 150 && r < 110 && g < 140;
        red += r > 150 && g < 110 && b < 110;
    }
    // At 40 dots per inch a mark covers few pixels, so the limits are low. Red needs just one,
    // since a single attempt in this plot was not in order.
    EXPECT_GT(blue, 3);
    EXPECT_GT(red, 0);
}
