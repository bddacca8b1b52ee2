/*
 * Shows the recorded games as a table by number of cards, with a plot of the games for one chosen
 * count. Reload reads the figures into FStats and picks a count, ChoosePlotCards reads that
 * count's games into FSeries, and Arrange then sizes and places everything; the painting works
 * from these kept values. ShowPlayer sets the player and class folder lines, and it must run
 * before Arrange, which makes room according to what is visible.
 */
#include "coach/StatisticsForm.h"

#include "coach/ClassFolderLines.h"
#include "coach/Format.h"
#include "coach/Plot.h"
#include "coach/Recorder.h"
#include "coach/StatisticsAccess.h"
#include "coach/TableCells.h"
#include "learn/Bounds.h"
#include "records/Player.h"
#include "records/Records.h"
#include "ui/Dialogs.h"
#include "ui/Layout.h"
#include "ui/Screen.h"
#include "ui/Translate.h"

#include <algorithm>
#include <cmath>

using namespace ui;

namespace coach {

namespace {
constexpr int Margin = 8, Inner = 600, Line = 17, RowHeight = 20, PlotHeight = 260, MinPlotHeight = 150,
              ButtonHeight = 25;
using namespace table;
} // namespace

TStatisticsForm::TStatisticsForm(TComponent* AOwner, records::Records* history)
    : TForm(AOwner), FHistory(history) {
    SetName("StatisticsForm");
    SetCaption(ui::Translate("Statistics", "Statistics"));
    TFont f;
    f.Height = 13;
    SetFont(f);
    LabelTitle = MakeControl<TLabel>(this, this, "LabelTitle", Margin, Margin, Inner, Line);
    Table = MakeControl<TPaintBox>(this, this, "Table", Margin, 0, Inner, RowHeight);
    Table->OnPaint = [this](TObject* s) { TablePaint(s); };
    Table->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        TableMouseDown(s, b, sh, x, y);
    };
    LabelPlot = MakeControl<TLabel>(this, this, "LabelPlot", Margin, 0, Inner, Line);
    Plot = MakeControl<TPaintBox>(this, this, "Plot", Margin, 0, Inner, PlotHeight);
    Plot->OnPaint = [this](TObject* s) { PlotPaint(s); };
    // Needs Table and Plot to exist, as it sets their roles and name callbacks.
    DescribeStatistics(*this);
    // Drawn in the platform's font, which the form cannot measure: wide enough for either caption in English
    // and in Finnish.
    ButtonOthers = MakeControl<TButton>(this, this, "ButtonOthers", Margin, 0, Inner * 3 / 5, ButtonHeight);
    ButtonOthers->OnClick = [this](TObject*) { ShowAllKinds(!AllKinds()); };
    ButtonWatch = MakeControl<TButton>(this, this, "ButtonWatch", Margin + Inner * 3 / 5, 0, Inner * 2 / 5,
                                       ButtonHeight);
    ButtonWatch->SetCaption(ui::Translate("Statistics", "&Watch the last game again"));
    ButtonWatch->OnClick = [this](TObject*) { WatchLast(); };
    LabelNote = MakeControl<TLabel>(this, this, "LabelNote", Margin, 0, Inner, Line);
    LabelPlayer = MakeControl<TLabel>(this, this, "LabelPlayer", Margin, 0, Inner * 3 / 5, Line);
    ButtonPlayer = MakeControl<TButton>(this, this, "ButtonPlayer", Margin + Inner * 3 / 5, 0, Inner * 2 / 5,
                                        ButtonHeight);
    ButtonPlayer->SetCaption(ui::Translate("Statistics", "Change player…"));
    ButtonPlayer->OnClick = [this](TObject* s) { ButtonPlayerClick(s); };
    LabelClass = MakeControl<TLabel>(this, this, "LabelClass", Margin, 0, Inner, Line);
    ShowPlayer();
    // Comes last because it leads through Reload to Arrange, which touches every control made
    // above.
    ShowAllKinds(false);
}

// Without a recorder the player's line and button are hidden. The recorder is kept as a plain
// pointer, so it must stay alive as long as the form may use it.
void TStatisticsForm::SetRecording(Recorder* recorder, std::filesystem::path playerFile) {
    FRecorder = recorder;
    FPlayerFile = std::move(playerFile);
    ShowPlayer();
    Arrange();
}

// Replays the newest game of the plotted count, among the kinds now counted. A plot point is not
// the attempt itself, so the attempt is looked up by card count, start time and kind, and the
// first match goes to OnWatch. Nothing happens without history, games or a handler.
void TStatisticsForm::WatchLast() {
    if (!FHistory || FSeries.empty() || !OnWatch) return;
    const records::PlotPoint& last = FSeries.back();
    for (const records::Attempt& a : FHistory->attempts())
        if (a.cards == FPlotCards && a.startedMs == last.startedMs && a.kind == last.kind) return OnWatch(a);
}

void TStatisticsForm::ShowPlayer() {
    LabelPlayer->SetVisible(FRecorder != nullptr);
    ButtonPlayer->SetVisible(FRecorder != nullptr);
    std::string player, folder;
    if (FRecorder) {
        player = ui::Substitute(ui::Translate("Statistics", "Player: %1"),
                                {FRecorder->Player().empty() ? Dash() : FRecorder->Player()});
        if (FRecorder->ClassFolder()) folder = ClassFolderLine(*FRecorder->ClassFolder());
    }
    // A failure to keep the name takes the place of the class folder's line until the next change
    // of player succeeds.
    if (!FPlayerNote.empty()) folder = FPlayerNote;
    LabelPlayer->SetCaption(player);
    LabelClass->SetCaption(folder);
}

// The new name takes effect in the recorder even when it could not be written to the file; the
// note then tells the player so. A name that is empty once tidied falls back to the account's
// name. An attempt in play is kept under the new name too, as the recorder uses the one set when
// the attempt ends.
void TStatisticsForm::ChangePlayer(const std::string& name) {
    if (!FRecorder) return;
    const std::string error = records::setPlayerName(FPlayerFile, name);
    FPlayerNote =
        error.empty()
            ? std::string()
            : ui::Substitute(ui::Translate("Statistics", "The name is not kept for later: %1"), {error});
    const std::string tidy = records::tidyName(name);
    FRecorder->SetPlayer(tidy.empty() ? records::accountName() : tidy);
    ShowPlayer();
    Arrange();
}

void TStatisticsForm::ButtonPlayerClick(TObject*) {
    if (!FRecorder || !ui::TheDialogs().AskText) return;
    const auto name = ui::TheDialogs().AskText(
        ui::Translate("Statistics", "Player"),
        ui::Translate("Statistics", "The name your games are kept under (empty: the account's name):"),
        FRecorder->Player());
    // No answer leaves the player as it was, while an empty answer is passed on and selects the
    // account's name.
    if (name) ChangePlayer(*name);
}

void TStatisticsForm::ShowAllKinds(bool all) {
    // Set before Reload, which asks the history for statistics and series by this choice.
    FCounted = all ? records::Counted::AllKinds : records::Counted::OwnGames;
    LabelTitle->SetCaption(
        all ? ui::Translate("Statistics",
                            "All games, demonstrations and the devil's deals too, by the number of "
                            "cards; best and median of the rows put in order")
            : ui::Translate("Statistics",
                            "Your games by the number of cards; best and median of the rows put in order"));
    ButtonOthers->SetCaption(
        all ? ui::Translate("Statistics", "Show your own games only")
            : ui::Translate("Statistics", "Show demonstrations and the devil's deals too"));
    Reload();
}

// Reads the statistics again and settles which count to plot. An open window keeps its count while
// that still has games; otherwise the count with the latest start is taken, or 0 when there are
// none. The note prefers the reason why records are off to the plain word that there are no games.
void TStatisticsForm::Reload() {
    FStats = FHistory ? FHistory->statistics(FCounted) : std::vector<records::CardCountStats>{};
    const bool kept = Visible() && std::any_of(FStats.begin(), FStats.end(),
                                               [this](const auto& s) { return s.cards == FPlotCards; });
    int cards = 0;
    if (kept) {
        cards = FPlotCards;
    } else if (!FStats.empty()) {
        // The count just played is the one the player wants to see.
        cards = std::max_element(FStats.begin(), FStats.end(), [](const auto& a, const auto& b) {
                    return a.latestStartedMs < b.latestStartedMs;
                })->cards;
    }
    ShowPlayer();
    std::string note;
    if (FHistory && !FHistory->enabled())
        note = FHistory->whyOff();
    else if (FStats.empty())
        note = ui::Translate("Statistics", "No games recorded yet.");
    if (LabelNote->Caption() != note) LabelNote->SetCaption(note);
    // Makes the count differ from whichever is chosen, even 0, so that ChoosePlotCards does not
    // return early and the series is read again.
    FPlotCards = -1;
    ChoosePlotCards(cards);
}

// The one place where FSeries is filled. A count of 0 gives an empty series and no caption.
void TStatisticsForm::ChoosePlotCards(int cards) {
    if (cards == FPlotCards) return;
    FPlotCards = cards;
    FSeries = FHistory && cards > 0 ? FHistory->series(cards, FCounted) : std::vector<records::PlotPoint>{};
    LabelPlot->SetCaption(
        cards > 0
            ? ui::Substitute(
                  ui::Translate("Statistics",
                                "Comparisons per game with %1 cards, oldest first (press a row to choose)"),
                  {Number(cards)})
            : std::string());
    Arrange();
    Table->Invalidate();
    Plot->Invalidate();
}

// The given area takes the place of the screen's work area from now on; an empty one goes back to
// the screen's.
void TStatisticsForm::FitTo(const TRect& area) {
    FArea = area;
    Arrange();
}

void TStatisticsForm::Arrange() {
    // As tall as the screen's work area lets it be: the plot gives way first, then the table shows fewer
    // rows at a time, scrolled by the arrows at the right of its heading.
    LabelNote->SetVisible(!LabelNote->Caption().empty());
    LabelClass->SetVisible(!LabelClass->Caption().empty());
    // What the window's frame adds to the form's height; at least 30 is set aside for it below.
    // With no known area, room is so large that nothing shrinks.
    const int frame = std::max(0, WindowBounds(*this).Height() - Height());
    const TRect area = FArea.IsEmpty() ? WorkArea(*this) : FArea;
    const int room = area.IsEmpty() ? 1 << 20 : area.Height() - std::max(frame, 30);
    // The heights and gaps of everything but table and plot. They must match the steps of y
    // further down, or the window comes out taller or shorter than reckoned here. With the three
    // optional lines hidden the sum is 99.
    const int fixed = Margin + Line + 4 + 10 + Line + 2 + 4 + ButtonHeight + 4 +
                      (LabelNote->Visible() ? Line : 0) + (LabelPlayer->Visible() ? ButtonHeight + 6 : 0) +
                      (LabelClass->Visible() ? Line : 0) + Margin;
    int rows = int(FStats.size()) + 1, plot = PlotHeight;
    // With room 500, fixed 99 and 12 counts, 13 rows take 260 and the plot would get 141, so it
    // stops at 150. That makes 509, still too tall, so the rows drop to 251 / 20 = 12: the heading
    // and 11 counts.
    if (fixed + rows * RowHeight + plot > room)
        plot = std::max(MinPlotHeight, room - fixed - rows * RowHeight);
    if (fixed + rows * RowHeight + plot > room) rows = std::max(3, (room - fixed - plot) / RowHeight);
    FVisible = std::size_t(rows - 1);
    const auto chosen =
        std::find_if(FStats.begin(), FStats.end(), [this](const auto& st) { return st.cards == FPlotCards; });
    // Scrolls just far enough to show the chosen row. With 11 visible and FTop 0, choosing index
    // 11 moves FTop to 1. The limit below then keeps the table from scrolling past its end after
    // the list shrinks or the window grows.
    if (chosen != FStats.end()) {
        const std::size_t at = std::size_t(chosen - FStats.begin());
        if (at < FTop) FTop = at;
        if (at >= FTop + FVisible) FTop = at + 1 - FVisible;
    }
    FTop = std::min(FTop, FStats.size() > FVisible ? FStats.size() - FVisible : 0);
    int y = Margin + Line + 4;
    Table->SetBounds(Margin, y, Inner, RowHeight * rows);
    y += Table->Height() + 10;
    LabelPlot->SetTop(y);
    y += Line + 2;
    Plot->SetBounds(Margin, y, Inner, plot);
    y += Plot->Height() + 4;
    ButtonOthers->SetTop(y);
    ButtonWatch->SetTop(y);
    ButtonWatch->SetEnabled(!FSeries.empty());
    y += ButtonOthers->Height() + 4;
    if (LabelNote->Visible()) {
        LabelNote->SetTop(y);
        y += Line;
    }
    if (LabelPlayer->Visible()) {
        y += 4;
        ButtonPlayer->SetTop(y);
        LabelPlayer->SetTop(y + (ButtonHeight - Line) / 2);
        y += ButtonHeight + 2;
    }
    if (LabelClass->Visible()) {
        LabelClass->SetTop(y);
        y += Line;
    }
    SetClientSize(Inner + 2 * Margin, y + Margin);
}

// The table as text, shared by the painting and the screen reader. Row 0 is the heading and row r
// belongs to FStats[r - 1], an order TablePaint relies on to mark the chosen row.
std::vector<std::vector<std::string>> TStatisticsForm::Cells() const {
    std::vector<std::vector<std::string>> rows;
    rows.push_back({ui::Translate("Statistics", "Cards"), ui::Translate("Statistics", "Games"),
                    ui::Translate("Statistics", "In order"), ui::Translate("Statistics", "Comparisons"),
                    std::string("⌈log₂ n!⌉"), ui::Translate("Statistics", "Proven fewest"),
                    ui::Translate("Statistics", "Swaps")});
    for (const records::CardCountStats& s : FStats) {
        // Outside this range both bounds show a dash. For 5 cards the first bound is 7, since 5!
        // is 120 and 2 to the 7th is 128.
        const bool bounded = s.cards >= 1 && s.cards <= learn::MaxBoundCards;
        rows.push_back({Number(s.cards), Number(s.attempts),
                        s.checked ? Number(std::lround(s.inOrderRate() * 100)) + " %" : Dash(),
                        Best(s.bestComparisons) + " / " + Median(s.medianComparisons),
                        bounded ? Number(learn::ceilLog2Factorial(s.cards)) : Dash(),
                        bounded ? Number(learn::fewestComparisons(s.cards)) : Dash(),
                        Best(s.bestSwaps) + " / " + Median(s.medianSwaps)});
    }
    return rows;
}

void TStatisticsForm::TablePaint(TObject*) {
    TCanvas& c = Table->Canvas();
    const auto rows = Cells();
    const int w = Table->Width(), h = c.TextHeight("0");
    // Each column as wide as its widest cell, the headings in bold, and what is left shared out evenly: a
    // heading never runs into the next, in whatever language it is.
    std::vector<int> widths(rows.empty() ? 0 : rows[0].size(), 0);
    // All rows are measured, even those scrolled away, so the columns do not shift as the table
    // scrolls. Each row is measured in the style it is drawn in, since bold text is wider.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        c.Font.Style = r == 0 ? fsBold : TFontStyles{};
        for (std::size_t col = 0; col < rows[r].size() && col < widths.size(); ++col)
            widths[col] = std::max(widths[col], c.TextWidth(rows[r][col]) + 3 * CellPadding);
    }
    int used = 0;
    for (int width : widths)
        used += width;
    std::vector<int> lefts(widths.size(), 0);
    // With 7 columns, a width of 600 and 530 used, each column starts another 10 further right
    // than its widths alone would put it.
    for (std::size_t col = 1; col < widths.size(); ++col)
        lefts[col] = lefts[col - 1] + widths[col - 1] + std::max(0, w - used) / int(widths.size());
    for (std::size_t i = 0; i <= FVisible && i < rows.size(); ++i) {
        // The heading stays in place while the rows scroll: with FTop 3, the first line under it
        // is row 4, which is FStats[3].
        const std::size_t r = i == 0 ? 0 : FTop + i;
        if (r >= rows.size()) break;
        const int top = int(i) * RowHeight;
        const bool chosen = r > 0 && FStats[r - 1].cards == FPlotCards;
        c.Brush.Style = bsSolid;
        c.Brush.Color = r == 0 ? Heading : chosen ? Chosen : clWhite;
        // The outline takes the fill's colour, so the rule at the bottom is the one line seen
        // between rows.
        c.Pen.Color = c.Brush.Color;
        c.Rectangle(0, top, w, top + RowHeight);
        c.Pen.Color = Rule;
        c.MoveTo(0, top + RowHeight - 1);
        c.LineTo(w, top + RowHeight - 1);
        c.Brush.Style = bsClear;
        c.Font.Color = clBlack;
        c.Font.Style = r == 0 ? fsBold : TFontStyles{};
        for (std::size_t col = 0; col < rows[r].size(); ++col)
            c.TextOut(lefts[std::min(col, lefts.size() - 1)] + CellPadding, top + (RowHeight - h) / 2,
                      rows[r][col]);
    }
    c.Font.Style = {};
    // The arrows show which ways there is more to see, with a blank for a direction already at its
    // end. They sit inside the 40 pixels at the right where TableMouseDown takes presses.
    if (FStats.size() > FVisible) {
        const std::string more =
            std::string(FTop > 0 ? "▲" : " ") + (FTop + FVisible < FStats.size() ? "▼" : " ");
        c.Brush.Color = Heading;
        c.Brush.Style = bsSolid;
        c.TextOut(w - c.TextWidth(more) - CellPadding, (RowHeight - h) / 2, more);
        c.Brush.Style = bsClear;
    }
}

void TStatisticsForm::PlotPaint(TObject*) {
    PaintPlot(Plot->Canvas(), Plot->Width(), Plot->Height(), FSeries, FPlotCards);
}

void TStatisticsForm::TableMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != mbLeft) return;
    if (Y < RowHeight) {
        // The heading's arrows: the upper half scrolls up a page, the lower down.
        if (FStats.size() <= FVisible || X < Table->Width() - 40) return;
        // A page is one row less than fits, so one row stays in sight as a guide; the maximum with
        // 1 keeps a very short table scrolling.
        const std::size_t page = std::max<std::size_t>(1, FVisible - 1);
        FTop = Y < RowHeight / 2 ? (FTop > page ? FTop - page : 0)
                                 : std::min(FTop + page, FStats.size() - FVisible);
        // A repaint is enough, and Arrange must not be called here: it would bring the chosen row
        // back into view and undo the scrolling.
        Table->Invalidate();
        return;
    }
    // The heading takes the first 20 pixels, hence the 1 taken off: Y 45 gives 45 / 20 - 1 = 1,
    // the second row shown. A press below the last row falls outside FStats and is ignored.
    const std::size_t row = FTop + std::size_t(Y / RowHeight - 1);
    if (row < FStats.size()) ChoosePlotCards(FStats[row].cards);
}

} // namespace coach
