/*
 * Draws one deal's attempts in two steps. LayOutClassPlot does the arithmetic: it picks the scale,
 * shares the width among the matching rows and gives each attempt a point. PaintClassPlot calls
 * it, then draws grid, bounds, marks and legend, later strokes lying over earlier ones. Heights go
 * through YOf in both, so they agree, but area and top must be set before YOf is called.
 */
#include "coach/ClassResultsPlot.h"

#include "coach/Format.h"
#include "learn/Bounds.h"
#include "ui/Translate.h"

#include <algorithm>

using namespace ui;

namespace coach {

namespace {
constexpr int Left = 40, Right = 12, Top = 10, Bottom = 42;
constexpr TColor Axis = RGBColor(96, 96, 96), Grid = RGBColor(225, 225, 225),
                 Divider = RGBColor(200, 200, 200);

bool HasBounds(int cards) {
    // The bounds are asked for behind this test; for other card counts the scale, the two lines
    // and the legend do without them.
    return cards >= 1 && cards <= learn::MaxBoundCards;
}

// The text cut with an ellipsis to fit `width`.
std::string Fitted(TCanvas& c, const std::string& text, int width) {
    if (c.TextWidth(text) <= width) return text;
    std::string s = text;
    // If nothing fits, the ellipsis alone is returned, even where it is wider than the width.
    while (!s.empty() && c.TextWidth(s + "…") > width) {
        s.pop_back();
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
            s.pop_back();
    }
    return s + "…";
}
} // namespace

// Pixels grow downwards, so the height is taken off the bottom: in an area from 10 to 210 with top
// 40, 10 comparisons give 210 - 50 = 160. Counts outside 0..top are held at the edges.
int ClassPlotLayout::YOf(int comparisons) const {
    const int h = area.Bottom - area.Top;
    return area.Bottom - int((long long)std::clamp(comparisons, 0, top) * h / std::max(1, top));
}

ClassPlotLayout LayOutClassPlot(const records::ClassResults& results, std::uint64_t deal, int cards,
                                int width, int height) {
    ClassPlotLayout p;
    p.area = TRect{Left, Top, std::max(Left + 1, width - Right), std::max(Top + 1, height - Bottom)};
    const auto attempts = results.attemptsAt(deal, cards);
    // Starting from 1 keeps the scale above zero when there are no attempts.
    int most = 1;
    for (const records::Attempt* a : attempts)
        most = std::max(most, a->figures.comparisons);
    // The bounds take part in the maximum; otherwise YOf would pin a bound above the highest
    // attempt to the top edge.
    if (HasBounds(cards))
        most = std::max({most, learn::ceilLog2Factorial(cards), learn::fewestComparisons(cards)});
    // Headroom of a tenth, at least one: 37 gives 40, 5 gives 6.
    p.top = most + std::max(1, most / 10);
    for (const records::ClassRow& row : results.rows)
        if (row.deal == deal && row.cards == cards) p.columns.push_back({row.player, row.kind, 0, 0, {}});
    const int n = int(p.columns.size()), w = p.area.Right - p.area.Left;
    for (int i = 0; i < n; ++i) {
        ClassPlotColumn& col = p.columns[std::size_t(i)];
        // Both edges are computed from the whole width, so a column ends where the next begins and
        // no pixel is lost to rounding: 100 pixels for three columns give 0, 33, 66, 100.
        col.left = p.area.Left + int((long long)i * w / n);
        col.right = p.area.Left + int((long long)(i + 1) * w / n);
        std::vector<const records::Attempt*> own;
        for (const records::Attempt* a : attempts)
            if (a->player == col.player && a->kind == col.kind) own.push_back(a);
        const int span = col.right - col.left, k = int(own.size());
        for (int j = 0; j < k; ++j) {
            // Marks sit in the middle of equal shares of the column: three in 90 pixels land at
            // 15, 45 and 75.
            const int x = col.left + int((long long)(2 * j + 1) * span / (2 * k));
            col.marks.push_back({{x, p.YOf(own[std::size_t(j)]->figures.comparisons)},
                                 own[std::size_t(j)]->ending,
                                 own[std::size_t(j)]->kind});
        }
    }
    if (HasBounds(cards)) {
        p.log2Y = p.YOf(learn::ceilLog2Factorial(cards));
        p.fewestY = p.YOf(learn::fewestComparisons(cards));
    }
    return p;
}

void PaintClassPlot(TCanvas& c, int width, int height, const records::ClassResults& results,
                    std::uint64_t deal, int cards) {
    const ClassPlotLayout p = LayOutClassPlot(results, deal, cards, width, height);
    const TRect& a = p.area;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.Pen.Color = clWhite;
    c.Rectangle(0, 0, width, height);
    c.Brush.Style = bsClear;
    const int h = c.TextHeight("0");
    const int step = GridStep(p.top, 6);
    for (int v = 0; v <= p.top; v += step) {
        const int y = p.YOf(v);
        c.Pen.Color = Grid;
        if (v > 0) c.MoveTo(a.Left, y), c.LineTo(a.Right, y);
        c.Font.Color = Axis;
        const std::string t = Number(v);
        c.TextOut(a.Left - 6 - c.TextWidth(t), y - h / 2, t);
    }
    c.Pen.Color = Axis;
    c.Rectangle(a.Left, a.Top, a.Right + 1, a.Bottom + 1);
    // The log₂ line is painted last, over the other, as the two can coincide: with five cards both
    // are 7.
    if (p.log2Y && p.fewestY) {
        PaintBand(c, a.Left + 1, a.Right, *p.fewestY, 5, FewestColour());
        PaintBand(c, a.Left + 1, a.Right, *p.log2Y, 2, Log2Colour());
    }
    for (std::size_t i = 0; i < p.columns.size(); ++i) {
        const ClassPlotColumn& col = p.columns[i];
        if (i > 0) {
            c.Pen.Color = Divider;
            c.MoveTo(col.left, a.Top + 1);
            c.LineTo(col.left, a.Bottom);
        }
        for (const PlotMark& m : col.marks)
            PaintMark(c, m.at, m.kind, CheckedEnding(m.ending), PlotColour(m.ending));
        c.Font.Color = clBlack;
        std::string label = col.player.empty() ? "–" : col.player;
        if (col.kind == records::Kind::Demonstration)
            label += ", " + ui::Translate("Statistics", "demonstration");
        if (col.kind == records::Kind::Devil) label += ", " + ui::Translate("Statistics", "devil's deal");
        const std::string name = Fitted(c, label, col.right - col.left - 4);
        c.TextOut((col.left + col.right - c.TextWidth(name)) / 2, a.Bottom + 3, name);
    }
    if (p.columns.empty()) {
        const std::string none = ui::Translate("ClassResults", "No attempts at this deal");
        c.TextOut((a.Left + a.Right - c.TextWidth(none)) / 2, (a.Top + a.Bottom - h) / 2, none);
    }
    // The legend: what the marks' colours and the lines mean.
    int x = a.Left;
    const int y = a.Bottom + 5 + h;
    // A mark above zero draws a piece of line; zero or below draws an attempt's mark, with its
    // flag on for zero. Each call moves x past its own text, so the order of the calls is the
    // order on screen.
    auto key = [&](TColor color, const std::string& text, int mark) {
        if (mark > 0)
            PaintBand(c, x, x + 14, y + h / 2, mark, color);
        else
            PaintMark(c, {x + 7, y + h / 2}, records::Kind::Played, mark == 0, color);
        c.Font.Color = clBlack;
        c.TextOut(x + 18, y, text);
        x += 18 + c.TextWidth(text) + 14;
    };
    key(PlotColour(records::Ending::InOrder), ui::Translate("Statistics", "in order"), 0);
    key(PlotColour(records::Ending::NotInOrder), ui::Translate("Statistics", "not in order"), 0);
    key(PlotColour(records::Ending::Left), ui::Translate("Statistics", "given up"), -1);
    if (HasBounds(cards)) {
        key(Log2Colour(), "⌈log₂ " + Number(cards) + "!⌉", 2);
        key(FewestColour(), ui::Translate("Statistics", "proven fewest"), 5);
    }
}

} // namespace coach
