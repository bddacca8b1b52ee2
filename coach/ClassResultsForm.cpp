/*
 * Shows a folder of class results as a table and a plot, and exports them. Open loads FResults and
 * picks a deal; the table, the plot and both exports then read from it. Lines turns the result
 * rows into table lines, Cells gives their texts with a heading row in front, and PaintTable draws
 * them for the screen and for the PDF page alike. ChooseDeal and ChooseRow keep the plotted deal
 * and the chosen row in step. Arrange must run after a change to the rows, the captions or the
 * choice, as it sets the heights, the scroll limits and the Watch button.
 */
#include "coach/ClassResultsForm.h"

#include "coach/ClassFolderLines.h"
#include "coach/ClassResultsPlot.h"
#include "coach/Format.h"
#include "coach/TableCells.h"
#include "learn/Bounds.h"
#include "records/AtomicFile.h"
#include "records/Csv.h"
#include "ui/Dialogs.h"
#include "ui/Layout.h"
#include "ui/Painter.h"
#include "ui/Screen.h"
#include "ui/Translate.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace ui;

namespace coach {

namespace {
constexpr int Margin = 8, Inner = 600, LineHeight = 17, RowHeight = 20, PlotHeight = 240, MinPlotHeight = 150,
              ButtonHeight = 25, MaxSkipped = 4, PageWidth = 1000;
constexpr TColor DealHeading = RGBColor(222, 232, 222);
using namespace table;

// A value outside the three kinds gives an empty string.
std::string KindName(records::Kind kind) {
    switch (kind) {
    case records::Kind::Played:
        return ui::Translate("ClassResults", "own game");
    case records::Kind::Demonstration:
        return ui::Translate("Statistics", "demonstration");
    case records::Kind::Devil:
        return ui::Translate("Statistics", "devil's deal");
    }
    return {};
}

std::string DealLine(std::uint64_t deal, int cards) {
    std::string line = ui::Substitute(ui::Translate("ClassResults", "Deal %1, %2 cards"),
                                      {std::to_string(deal), Number(cards)});
    // The bounds are added just for card counts that the learn functions are asked about here, 1
    // to MaxBoundCards. For 5 cards the first one is 7, since 5! = 120 lies between 2^6 and 2^7.
    if (cards >= 1 && cards <= learn::MaxBoundCards)
        line += ui::Substitute(
            ui::Translate("ClassResults", ": at least %1 comparisons (⌈log₂ n!⌉), proven "
                                          "fewest %2"),
            {Number(learn::ceilLog2Factorial(cards)), Number(learn::fewestComparisons(cards))});
    return line;
}
} // namespace

// Controls made with a top of 0 get their real place from Arrange, which therefore runs last, when
// each of them exists.
TClassResultsForm::TClassResultsForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("ClassResultsForm");
    SetCaption(ui::Translate("ClassResults", "Class results"));
    TFont f;
    f.Height = 13;
    SetFont(f);
    LabelFolder = MakeControl<TLabel>(this, this, "LabelFolder", Margin, Margin, Inner, LineHeight);
    // Four buttons share the width: each is 600 / 4 - 4 = 146 wide and they start 150 apart, which
    // leaves gaps of 4.
    const int w = Inner / 4 - 4;
    ButtonOpen = MakeControl<TButton>(this, this, "ButtonOpen", Margin, 0, w, ButtonHeight);
    ButtonOpen->SetCaption(ui::Translate("ClassResults", "Open folder…"));
    ButtonOpen->OnClick = [this](TObject* s) { ButtonOpenClick(s); };
    ButtonCsv = MakeControl<TButton>(this, this, "ButtonCsv", Margin + Inner / 4, 0, w, ButtonHeight);
    ButtonCsv->SetCaption(ui::Translate("ClassResults", "Export as CSV…"));
    ButtonCsv->OnClick = [this](TObject* s) { ButtonCsvClick(s); };
    ButtonPdf = MakeControl<TButton>(this, this, "ButtonPdf", Margin + 2 * Inner / 4, 0, w, ButtonHeight);
    ButtonPdf->SetCaption(ui::Translate("ClassResults", "Export as PDF…"));
    ButtonPdf->OnClick = [this](TObject* s) { ButtonPdfClick(s); };
    ButtonWatch = MakeControl<TButton>(this, this, "ButtonWatch", Margin + 3 * Inner / 4, 0, w, ButtonHeight);
    ButtonWatch->SetCaption(ui::Translate("ClassResults", "&Watch again"));
    ButtonWatch->OnClick = [this](TObject*) { WatchChosen(); };
    Table = MakeControl<TPaintBox>(this, this, "Table", Margin, 0, Inner, RowHeight);
    Table->OnPaint = [this](TObject* s) { TablePaint(s); };
    Table->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        TableMouseDown(s, b, sh, x, y);
    };
    LabelPlot = MakeControl<TLabel>(this, this, "LabelPlot", Margin, 0, Inner, LineHeight);
    Plot = MakeControl<TPaintBox>(this, this, "Plot", Margin, 0, Inner, PlotHeight);
    Plot->OnPaint = [this](TObject* s) { PlotPaint(s); };
    // One label more than MaxSkipped: the last one is kept for the count of files that are not
    // named.
    for (int i = 0; i <= MaxSkipped; ++i)
        LabelsSkipped.push_back(MakeControl<TLabel>(
            this, this, ("LabelSkipped" + std::to_string(i + 1)).c_str(), Margin, 0, Inner, LineHeight));
    LabelNote = MakeControl<TLabel>(this, this, "LabelNote", Margin, 0, Inner, LineHeight);
    LabelFolder->SetCaption(ui::Translate("ClassResults", "No folder open yet: choose the class's folder."));
    Arrange();
}

void TClassResultsForm::Open(const std::filesystem::path& dir) {
    FDir = dir;
    std::string error;
    FResults = records::readClassFolder(dir, &error);
    // An index equal to the number of rows means that no row is chosen. The old index is dropped
    // because it may point at another player in the new rows.
    FChosen = FResults.rows.size();
    std::size_t read = FResults.files.size() - FResults.skipped().size();
    LabelFolder->SetCaption(
        error.empty()
            ? ui::Substitute(ui::Translate("ClassResults", "%1: %2 files read"),
                             {dir.string(), Number(long(read))})
            : ui::Substitute(ui::Translate("ClassResults", "%1 cannot be read (%2)"), {dir.string(), error}));
    const auto skipped = FResults.skipped();
    // With five labels and 7 skipped files, labels 0 to 3 name four files and the last says 7 - 4
    // = 3 more. With 4 files the last label stays empty. Labels without a file get an empty
    // caption, which clears what an earlier folder left there.
    for (std::size_t i = 0; i < LabelsSkipped.size(); ++i) {
        std::string line;
        if (i < skipped.size() && i + 1 < LabelsSkipped.size())
            line = ui::Substitute(ui::Translate("ClassResults", "Skipped: %1"), {SkippedLine(*skipped[i])});
        else if (i + 1 == LabelsSkipped.size() && skipped.size() >= LabelsSkipped.size())
            line = ui::Substitute(ui::Translate("ClassResults", "and %1 more files skipped"),
                                  {Number(long(skipped.size() - i))});
        LabelsSkipped[i]->SetCaption(line);
    }
    // Cleared before ChooseDeal below, whose call of Arrange gives the note a line if it has text.
    LabelNote->SetCaption({});
    FTop = 0;
    // A deal that is still among the rows stays on show when the folder is read again.
    const bool kept = std::any_of(FResults.rows.begin(), FResults.rows.end(),
                                  [this](const auto& r) { return r.deal == FDeal && r.cards == FCards; });
    if (!kept) {
        // The deal played last is the one the teacher gave.
        const records::ClassRow* latest = nullptr;
        // On equal times the earlier row stays, as the comparison is strict. Without rows the deal
        // and the card count both become 0.
        for (const records::ClassRow& r : FResults.rows)
            if (!latest || r.stats.latestStartedMs > latest->stats.latestStartedMs) latest = &r;
        FDeal = latest ? latest->deal : 0;
        FCards = latest ? latest->cards : 0;
    }
    // ChooseDeal returns at once when nothing changes, so the stored count is first made
    // different: 5 becomes -6, and -(-6) - 1 passes 5 again. No whole number equals its own image
    // here, so the refresh cannot be skipped.
    FCards = -FCards - 1; // shown afresh
    ChooseDeal(FDeal, -FCards - 1);
}

// The row is stored first, so that ChooseDeal finds a chosen row of the right deal and leaves it
// alone. Arrange and the repaint are repeated here because ChooseDeal does nothing when the row
// belongs to the deal already shown. An index past the end clears the choice.
void TClassResultsForm::ChooseRow(std::size_t row) {
    FChosen = row;
    if (row < FResults.rows.size()) ChooseDeal(FResults.rows[row].deal, FResults.rows[row].cards);
    Arrange();
    Table->Invalidate();
}

void TClassResultsForm::WatchChosen() {
    if (FChosen >= FResults.rows.size() || !OnWatch) return;
    const records::ClassRow& r = FResults.rows[FChosen];
    // Each match replaces the one before, so the last one in the order of attemptsAt is handed to
    // OnWatch. Player and kind must both match, since one player can have a row for each kind.
    const records::Attempt* latest = nullptr;
    for (const records::Attempt* a : FResults.attemptsAt(r.deal, r.cards))
        if (a->player == r.player && a->kind == r.kind) latest = a;
    if (latest) OnWatch(*latest);
}

void TClassResultsForm::ChooseDeal(std::uint64_t deal, int cards) {
    if (deal == FDeal && cards == FCards) return;
    FDeal = deal;
    FCards = cards;
    // The first line of the deal, unless one of its lines is chosen already.
    if (FChosen >= FResults.rows.size() || FResults.rows[FChosen].deal != deal ||
        FResults.rows[FChosen].cards != cards) {
        // The row count stands for "none" and also keeps the search going: the loop ends as soon
        // as FChosen is a real index. If the deal has no row, nothing is chosen.
        FChosen = FResults.rows.size();
        for (std::size_t i = 0; i < FResults.rows.size() && FChosen == FResults.rows.size(); ++i)
            if (FResults.rows[i].deal == deal && FResults.rows[i].cards == cards) FChosen = i;
    }
    LabelPlot->SetCaption(
        cards > 0
            ? ui::Substitute(
                  ui::Translate("ClassResults",
                                "Comparisons per attempt at deal %1 by player (press a line to choose)"),
                  {std::to_string(deal)})
            : std::string());
    Arrange();
    Table->Invalidate();
    Plot->Invalidate();
}

std::vector<TClassResultsForm::Line> TClassResultsForm::Lines() const {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < FResults.rows.size(); ++i) {
        const auto& r = FResults.rows[i];
        // A heading goes in wherever the deal or the card count differs from the row before, so
        // rows of one deal have to be neighbours to share a heading. Two rows of one deal and one
        // of another give five lines: heading, 0, 1, heading, 2.
        if (i == 0 || r.deal != FResults.rows[i - 1].deal || r.cards != FResults.rows[i - 1].cards)
            lines.push_back({true, i});
        lines.push_back({false, i});
    }
    return lines;
}

std::vector<std::vector<std::string>> TClassResultsForm::Cells() const {
    std::vector<std::vector<std::string>> rows;
    // The column titles are row 0, so entry n of Lines is row n + 1 here. Code that counts lines
    // subtracts 1 for this.
    rows.push_back({ui::Translate("ClassResults", "Player"), ui::Translate("ClassResults", "Kind"),
                    ui::Translate("Statistics", "Games"), ui::Translate("Statistics", "In order"),
                    ui::Translate("Statistics", "Comparisons"), ui::Translate("Statistics", "Swaps")});
    for (const Line& l : Lines()) {
        const records::ClassRow& r = FResults.rows[l.row];
        if (l.deal) {
            // A deal's row has a single cell; PaintTable tells it by that when it measures the
            // columns.
            rows.push_back({DealLine(r.deal, r.cards)});
            continue;
        }
        const records::CardCountStats& s = r.stats;
        // Without a checked attempt the rate shows as a dash instead of a percentage. Otherwise it
        // is rounded to a whole number: 0.667 gives 67 %.
        rows.push_back({r.player.empty() ? Dash() : r.player, KindName(r.kind), Number(s.attempts),
                        s.checked ? Number(std::lround(s.inOrderRate() * 100)) + " %" : Dash(),
                        Best(s.bestComparisons) + " / " + Median(s.medianComparisons),
                        Best(s.bestSwaps) + " / " + Median(s.medianSwaps)});
    }
    return rows;
}

void TClassResultsForm::PaintTable(TCanvas& c, int w, std::size_t first, std::size_t count) const {
    const auto rows = Cells();
    const int h = c.TextHeight("0");
    // The widths come from all rows, not just those in view, so the columns stay put while the
    // table scrolls.
    std::vector<int> widths(rows[0].size(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() < widths.size()) continue; // a deal's line runs across
        // Measured in the style it will be drawn in, as bold titles can be wider than plain ones.
        c.Font.Style = r == 0 ? fsBold : TFontStyles{};
        for (std::size_t col = 0; col < widths.size(); ++col)
            widths[col] = std::max(widths[col], c.TextWidth(rows[r][col]) + 3 * CellPadding);
    }
    // If the columns need 680 and 600 are there, a first column of 200 shrinks to 120. It stops at
    // 40, even if the rest then runs over the edge.
    int used = 0;
    for (int width : widths)
        used += width;
    // A long name gives way first: the figures are what the table is for.
    if (used > w) widths[0] = std::max(40, widths[0] - (used - w)), used = w;
    // Spare width is shared out evenly between the columns: 120 left over among six moves each
    // column 20 further from the one before. After the first column was narrowed, used equals w
    // and nothing is added.
    std::vector<int> lefts(widths.size(), 0);
    for (std::size_t col = 1; col < widths.size(); ++col)
        lefts[col] = lefts[col - 1] + widths[col - 1] + std::max(0, w - used) / int(widths.size());
    const auto lines = Lines();
    // r counts rows of Cells, so its entry in Lines is r - 1; the tests for r > 0 keep the heading
    // row from reading before the start.
    auto paintRow = [&](std::size_t r, int top) {
        const bool deal = r > 0 && lines[r - 1].deal;
        const bool chosen = r > 0 && !deal && lines[r - 1].row == FChosen;
        c.Brush.Style = bsSolid;
        c.Brush.Color = r == 0 ? Heading : deal ? DealHeading : chosen ? Chosen : clWhite;
        c.Pen.Color = c.Brush.Color;
        c.Rectangle(0, top, w, top + RowHeight);
        c.Pen.Color = Rule;
        c.MoveTo(0, top + RowHeight - 1);
        c.LineTo(w, top + RowHeight - 1);
        c.Brush.Style = bsClear;
        c.Font.Color = clBlack;
        c.Font.Style = r == 0 || deal ? fsBold : TFontStyles{};
        for (std::size_t col = 0; col < rows[r].size(); ++col) {
            std::string text = rows[r][col];
            // A deal's text may use the whole width, since no other cell stands in its row.
            const int room = deal ? w - 2 * CellPadding : widths[col] - 2 * CellPadding;
            while (text.size() > 1 && c.TextWidth(text) > room) {
                text.pop_back();
                while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
                    text.pop_back();
                if (c.TextWidth(text + "…") <= room) text += "…";
            }
            c.TextOut(lefts[col] + CellPadding, top + (RowHeight - h) / 2, text);
        }
    };
    paintRow(0, 0);
    // The heading stays at the top and line first + i is drawn i + 1 rows down. The second
    // condition lets a caller ask for more lines than there are.
    for (std::size_t i = 0; i < count && first + i + 1 < rows.size(); ++i)
        paintRow(first + i + 1, int(i + 1) * RowHeight);
    // The last row may have left the font bold, which would carry over to the next text on this
    // canvas.
    c.Font.Style = {};
}

// Has to follow the steps of PaintPage. With 10 rows in Cells the plot there ends at 38 + 200 + 12
// + 21 + 240 = 511, and the page is 527 tall.
TSize TClassResultsForm::PageSize() const {
    return {PageWidth, 2 * LineHeight + RowHeight * int(Cells().size()) + 16 + LineHeight + PlotHeight + 20};
}

void TClassResultsForm::PaintPage(TCanvas& c) const {
    const TSize size = PageSize();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(TRect{0, 0, size.cx, size.cy});
    c.Brush.Style = bsClear;
    c.Font.Height = 16;
    c.Font.Style = fsBold;
    c.Font.Color = clBlack;
    c.TextOut(0, 0,
              ui::Substitute(ui::Translate("ClassResults", "Class results: %1"), {FDir.filename().string()}));
    c.Font.Height = 13;
    c.Font.Style = {};
    int y = 2 * LineHeight + 4;
    const std::size_t lines = Cells().size() - 1;
    // Taken after the font is set, so that the table and the plot start from the plain 13 font and
    // not from the title's.
    TCanvas table = c;
    // The table and the plot each in its own place: the page is drawn with one painter.
    if (!c.FPainter) return;
    // PaintTable and PaintClassPlot draw from 0, 0, so the origin is moved for each of them.
    // Restore puts it back, because the caption between them is placed in page coordinates.
    c.FPainter->Save();
    c.FPainter->Translate(0, y);
    PaintTable(table, size.cx, 0, lines);
    c.FPainter->Restore();
    y += RowHeight * int(lines + 1) + 12;
    c.TextOut(0, y,
              ui::Substitute(ui::Translate("ClassResults", "Comparisons per attempt at deal %1 by player"),
                             {std::to_string(FDeal)}));
    y += LineHeight + 4;
    if (!c.FPainter) return;
    c.FPainter->Save();
    c.FPainter->Translate(0, y);
    PaintClassPlot(table, size.cx, PlotHeight, FResults, FDeal, FCards);
    c.FPainter->Restore();
}

void TClassResultsForm::Arrange() {
    // As tall as the screen lets it be: the plot gives way first, then the table shows fewer lines at a time.
    const int frame = std::max(0, WindowBounds(*this).Height() - Height());
    const TRect area = WorkArea(*this);
    // An empty work area counts as no limit on the height. At least 30 is set aside for the
    // window's frame, even when the measured frame is smaller.
    const int room = area.IsEmpty() ? 100000 : area.Height() - std::max(frame, 30);
    // These are the same gaps and heights, in the same order, as the steps of y further down. A
    // change to one needs the same change in the other, or the window no longer fits the room
    // worked out here.
    int fixed = Margin + LineHeight + 4 + ButtonHeight + 8 + 10 + LineHeight + 2 + 4 + Margin;
    int skipped = 0;
    for (TLabel* l : LabelsSkipped)
        skipped += l->Caption().empty() ? 0 : LineHeight;
    fixed += skipped + (LabelNote->Caption().empty() ? 0 : LineHeight);
    const std::size_t lines = Cells().size() - 1;
    int plot = PlotHeight;
    int tableRows = int(lines) + 1;
    // With a room of 700, 103 fixed and 21 rows, 420 + 240 is too much, so the plot gets 700 - 103
    // - 420 = 177.
    if (fixed + tableRows * RowHeight + plot > room)
        plot = std::max(MinPlotHeight, room - fixed - tableRows * RowHeight);
    // With 41 rows the plot is already at 150, and (700 - 103 - 150) / 20 leaves 22 rows. Three
    // rows are kept in any case, even if the window then grows taller than the room.
    if (fixed + tableRows * RowHeight + plot > room)
        tableRows = std::max(3, (room - fixed - plot) / RowHeight);
    FVisible = std::size_t(std::max(0, tableRows - 1));
    // Keeps the last page full after the table shrinks or the window shows more: with 40 lines and
    // 21 visible, FTop is at most 19. The test comes first because the unsigned difference would
    // wrap.
    FTop = std::min(FTop, lines > FVisible ? lines - FVisible : 0);
    int y = Margin;
    LabelFolder->SetTop(y);
    y += LineHeight + 4;
    for (TButton* b : {ButtonOpen, ButtonCsv, ButtonPdf, ButtonWatch})
        b->SetTop(y);
    // The button follows FChosen here and nowhere else, so a new choice shows on it after the next
    // Arrange.
    ButtonWatch->SetEnabled(FChosen < FResults.rows.size());
    y += ButtonHeight + 8;
    Table->SetBounds(Margin, y, Inner, RowHeight * tableRows);
    y += Table->Height() + 10;
    LabelPlot->SetTop(y);
    y += LineHeight + 2;
    Plot->SetBounds(Margin, y, Inner, plot);
    y += plot + 4;
    for (TLabel* l : LabelsSkipped) {
        // An empty label is hidden and takes no height, which agrees with the sum in skipped
        // above.
        l->SetVisible(!l->Caption().empty());
        if (l->Visible()) l->SetTop(y), y += LineHeight;
    }
    LabelNote->SetVisible(!LabelNote->Caption().empty());
    if (LabelNote->Visible()) LabelNote->SetTop(y), y += LineHeight;
    SetClientSize(Inner + 2 * Margin, y + Margin);
}

void TClassResultsForm::TablePaint(TObject*) {
    PaintTable(Table->Canvas(), Table->Width(), FTop, FVisible);
    const std::size_t lines = Cells().size() - 1;
    // More lines than shown: the arrows at the right of the heading say which way, and a press there scrolls.
    if (lines > FVisible) {
        TCanvas& c = Table->Canvas();
        c.Font.Color = clBlack;
        const std::string more = std::string(FTop > 0 ? "▲" : " ") + (FTop + FVisible < lines ? "▼" : " ");
        // Drawn after the table, so the arrows lie on top of the heading row.
        c.TextOut(Table->Width() - c.TextWidth(more) - CellPadding, (RowHeight - c.TextHeight("0")) / 2,
                  more);
    }
}

void TClassResultsForm::PlotPaint(TObject*) {
    // The same routine draws the plot on the PDF page, so a change to it shows in both.
    PaintClassPlot(Plot->Canvas(), Plot->Width(), Plot->Height(), FResults, FDeal, FCards);
}

void TClassResultsForm::TableMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != mbLeft) return;
    const std::size_t lines = Cells().size() - 1;
    if (Y < RowHeight) {
        // The heading's arrows: the upper half of the arrows' place scrolls up, the lower down.
        if (lines <= FVisible || X < Table->Width() - 40) return;
        // A page is one line less than is visible, so one line stays in view as a guide. With 21
        // of 40 lines visible, a press down from 0 goes to min(20, 19) = 19, and a press up from
        // there goes back to 0.
        const std::size_t page = std::max<std::size_t>(1, FVisible - 1);
        FTop = Y < RowHeight / 2 ? (FTop > page ? FTop - page : 0) : std::min(FTop + page, lines - FVisible);
        Table->Invalidate();
        return;
    }
    // Y is at least one RowHeight here, so the subtraction cannot go below zero. A press at 65
    // gives 65 / 20 - 1 = 2, the third line in view.
    const std::size_t at = FTop + std::size_t(Y / RowHeight - 1);
    const auto all = Lines();
    // A press below the last line finds no entry and changes nothing.
    if (at < all.size()) {
        const records::ClassRow& r = FResults.rows[all[at].row];
        // A press on a heading changes the plotted deal, and ChooseDeal then picks that deal's
        // first player unless one of its rows is chosen already.
        if (all[at].deal)
            ChooseDeal(r.deal, r.cards);
        else
            ChooseRow(all[at].row);
    }
}

void TClassResultsForm::Note(const std::string& text) {
    // The note's line takes up height only when it has text, so the window is laid out again.
    LabelNote->SetCaption(text);
    Arrange();
}

std::string TClassResultsForm::ExportCsv(const std::filesystem::path& file) {
    // The whole text is put together in memory first, so replaceFile is called once with the
    // finished content.
    std::ostringstream out;
    records::writeClassCsv(out, FResults);
    const std::string error = records::replaceFile(file, out.str());
    Note(error.empty() ? ui::Substitute(ui::Translate("ClassResults", "Saved %1"), {file.string()}) : error);
    return error;
}

std::string TClassResultsForm::ExportPdf(const std::filesystem::path& file) {
    // This message stands when the dialogs offer no PDF writer; otherwise the writer's own result
    // replaces it.
    std::string error = "cannot write PDF files";
    if (TheDialogs().WritePdf)
        error =
            TheDialogs().WritePdf(file.string(), PageSize(), Caption(), [this](TCanvas& c) { PaintPage(c); });
    Note(error.empty() ? ui::Substitute(ui::Translate("ClassResults", "Saved %1"), {file.string()}) : error);
    return error;
}

void TClassResultsForm::ButtonOpenClick(TObject*) {
    // Without a folder dialog the button does nothing. The dialog starts at the folder opened last
    // or, before the first one, at the folder given to SetFirstFolder.
    if (!TheDialogs().ChooseFolder) return;
    const auto dir = TheDialogs().ChooseFolder(ui::Translate("ClassResults", "The class's folder"),
                                               (FDir.empty() ? FFirst : FDir).string());
    // No choice leaves the results on show as they are.
    if (dir) Open(*dir);
}

void TClassResultsForm::ButtonCsvClick(TObject*) {
    if (!TheDialogs().ChooseSaveFile) return;
    // The suggested name lies in the open folder; before one is opened FDir is empty and the bare
    // file name is offered.
    const auto file = TheDialogs().ChooseSaveFile(ui::Translate("ClassResults", "Export as CSV"),
                                                  (FDir / "class-results.csv").string(),
                                                  ui::Translate("ClassResults", "CSV files (*.csv)"));
    if (file) ExportCsv(*file);
}

void TClassResultsForm::ButtonPdfClick(TObject*) {
    if (!TheDialogs().ChooseSaveFile) return;
    const auto file = TheDialogs().ChooseSaveFile(ui::Translate("ClassResults", "Export as PDF"),
                                                  (FDir / "class-results.pdf").string(),
                                                  ui::Translate("ClassResults", "PDF files (*.pdf)"));
    // ExportPdf shows success or failure in the note, so its return value is not needed here.
    if (file) ExportPdf(*file);
}

} // namespace coach
