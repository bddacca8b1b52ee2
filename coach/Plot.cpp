/*
 * Draws a chart of comparisons per game, with the two bounds as level lines and a legend below.
 * LayOutPlot does the arithmetic: it picks the vertical scale first, then places every game
 * through PlotLayout::YOf, which needs area and top to be set already. PaintPlot calls it and
 * paints from back to front: grid, frame, bounds, trace, marks and labels. The small helpers set
 * the pen and brush they need, and Band and Mark leave the brush clear so that text and outlines
 * drawn next are not filled.
 */
#include "coach/Plot.h"

#include "coach/Format.h"
#include "learn/Bounds.h"
#include "records/Csv.h"
#include "ui/Translate.h"

#include <algorithm>

using namespace ui;

namespace coach {

namespace {
constexpr int Left = 40, Right = 12, Top = 10, Bottom = 58, Radius = 3;
constexpr TColor Axis = RGBColor(96, 96, 96), Grid = RGBColor(225, 225, 225), Trace = RGBColor(170, 170, 170),
                 InOrder = RGBColor(40, 90, 200), NotInOrder = RGBColor(200, 40, 40),
                 Abandoned = RGBColor(150, 150, 150), Log2 = RGBColor(60, 150, 60),
                 Fewest = RGBColor(230, 110, 30);

// Guards every use of the two bounds: outside this range their lines, their share of the scale and
// their legend entries are all left out.
bool HasBounds(int cards) {
    return cards >= 1 && cards <= learn::MaxBoundCards;
}

// A step of 1, 2 or 5 times a power of ten that gives at most `ticks` lines up to `top`.
int Step(int top, int ticks) {
    // For top 57 and 6 ticks the quotients are 57, 28 and 11 for 1, 2 and 5, then 5 for 10, so the
    // step is 10. The ticks must not be negative, or the search would find no step.
    for (int scale = 1;; scale *= 10)
        for (int m : {1, 2, 5})
            if (top / (m * scale) <= ticks) return m * scale;
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2, TColor color) {
    c.Pen.Color = color;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A level line `thickness` high centred on y: a filled rectangle, which the canvas scales as it draws, where
// a line stays one pixel.
void Band(TCanvas& c, int x1, int x2, int y, int thickness, TColor color) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = color;
    // Thickness 5 starts at y - 2 and ends at y + 3; thickness 2 starts at y itself.
    const int top = y - (thickness - 1) / 2;
    c.FillRect(TRect{x1, top, x2, top + thickness});
    c.Brush.Style = bsClear;
}

std::string Day(std::int64_t unixMs) {
    // The first ten characters of an ISO time are its date, which serves both as the label and for
    // telling days apart.
    return records::isoTime(unixMs).substr(0, 10);
}

bool Checked(records::Ending e) {
    return e == records::Ending::InOrder || e == records::Ending::NotInOrder;
}

// A circle for the player's own games, a square for a demonstration, a diamond for the devil's deal; filled
// when the row was checked.
void Mark(TCanvas& c, TPoint q, records::Kind kind, bool filled, TColor color) {
    c.Pen.Color = color;
    c.Brush.Style = filled ? bsSolid : bsClear;
    c.Brush.Color = color;
    switch (kind) {
    case records::Kind::Played:
        c.Ellipse(q.X - Radius, q.Y - Radius, q.X + Radius + 1, q.Y + Radius + 1);
        break;
    case records::Kind::Demonstration:
        c.Rectangle(q.X - Radius, q.Y - Radius, q.X + Radius + 1, q.Y + Radius + 1);
        break;
    case records::Kind::Devil: {
        // Drawn in level lines: the canvas has no polygon.
        const int r = Radius + 1;
        // Each pass draws one line above and one below the middle, 2(r - d) + 1 long: with r = 4,
        // from 9 at the middle to 1 at the tips. A hollow diamond runs only the last pass, for the
        // tips, and gets its sides from the four slanted lines below.
        for (int d = filled ? 0 : r; d <= r; ++d) {
            Line(c, q.X - r + d, q.Y - d, q.X + r - d + 1, q.Y - d, color);
            Line(c, q.X - r + d, q.Y + d, q.X + r - d + 1, q.Y + d, color);
        }
        if (!filled) {
            Line(c, q.X - r, q.Y, q.X, q.Y - r, color);
            Line(c, q.X, q.Y - r, q.X + r, q.Y, color);
            Line(c, q.X + r, q.Y, q.X, q.Y + r, color);
            Line(c, q.X, q.Y + r, q.X - r, q.Y, color);
        }
        break;
    }
    }
    c.Brush.Style = bsClear;
}
} // namespace

// Any ending other than the two checked ones gets the grey of a game given up.
TColor PlotColour(records::Ending e) {
    return e == records::Ending::InOrder      ? InOrder
           : e == records::Ending::NotInOrder ? NotInOrder
                                              : Abandoned;
}

bool CheckedEnding(records::Ending e) {
    return Checked(e);
}

void PaintMark(TCanvas& c, TPoint at, records::Kind kind, bool filled, TColor color) {
    Mark(c, at, kind, filled, color);
}

void PaintBand(TCanvas& c, int x1, int x2, int y, int thickness, TColor color) {
    Band(c, x1, x2, y, thickness, color);
}

int GridStep(int top, int ticks) {
    return Step(top, ticks);
}

TColor Log2Colour() {
    return Log2;
}

TColor FewestColour() {
    return Fewest;
}

int PlotLayout::YOf(int comparisons) const {
    const int h = area.Bottom - area.Top;
    // Clamped, so a count beyond the scale stays on the frame. With the area from 10 to 210 and
    // top 55, 11 comparisons give 210 - 11 * 200 / 55 = 170. The product is taken in long long to
    // keep it from overflowing.
    return area.Bottom - int((long long)std::clamp(comparisons, 0, top) * h / std::max(1, top));
}

PlotLayout LayOutPlot(const std::vector<records::PlotPoint>& series, int cards, int width, int height) {
    PlotLayout p;
    // The area stays at least 1 wide and 1 high, even when the window is smaller than the margins.
    p.area = TRect{Left, Top, std::max(Left + 1, width - Right), std::max(Top + 1, height - Bottom)};
    // Starting at 1 gives an empty series a usable scale.
    int most = 1;
    for (const records::PlotPoint& a : series)
        most = std::max(most, a.comparisons);
    // The bounds count towards the scale too, so their lines fit even when every game stayed below
    // them.
    if (HasBounds(cards))
        most = std::max({most, learn::ceilLog2Factorial(cards), learn::fewestComparisons(cards)});
    // Room above the highest mark, so neither a dot nor a bound sits on the frame.
    p.top = most + std::max(1, most / 10);
    const int w = p.area.Right - p.area.Left;
    const std::size_t n = series.size();
    for (std::size_t i = 0; i < n; ++i) {
        const records::PlotPoint& a = series[i];
        // A single game sits in the middle, which also avoids dividing by n - 1 = 0. Five games
        // across 400 lie at 0, 100, 200, 300 and 400 from the left edge.
        const int x = n == 1 ? p.area.Left + w / 2 : p.area.Left + int((long long)i * w / (long long)(n - 1));
        p.marks.push_back({{x, p.YOf(a.comparisons)}, a.ending, a.kind});
        if (a.kind == records::Kind::Played && Checked(a.ending)) p.trace.push_back(p.marks.back().at);
        if (i == 0 || Day(a.startedMs) != Day(series[i - 1].startedMs)) p.newDays.push_back(i);
    }
    // Twenty games give a step of 5 and the numbers 1, 5, 10, 15, 20; game 1 is numbered whatever
    // the step.
    const int step = n > 0 ? Step(int(n), 8) : 1;
    for (int g = 1; g <= int(n); ++g)
        if (g == 1 || g % step == 0) p.numbered.push_back(g);
    if (HasBounds(cards)) {
        p.log2Y = p.YOf(learn::ceilLog2Factorial(cards));
        p.fewestY = p.YOf(learn::fewestComparisons(cards));
    }
    return p;
}

void PaintPlot(TCanvas& c, int width, int height, const std::vector<records::PlotPoint>& series, int cards) {
    const PlotLayout p = LayOutPlot(series, cards, width, height);
    const TRect& a = p.area;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.Pen.Color = clWhite;
    c.Rectangle(0, 0, width, height);
    c.Brush.Style = bsClear;
    const int h = c.TextHeight("0");

    // Grid lines with the comparisons they stand for.
    const int step = Step(p.top, 6);
    for (int v = 0; v <= p.top; v += step) {
        const int y = p.YOf(v);
        // Zero gets its label but no grid line, since the frame's lower edge lies there.
        if (v > 0) Line(c, a.Left, y, a.Right, y, Grid);
        c.Font.Color = Axis;
        const std::string t = Number(v);
        c.TextOut(a.Left - 6 - c.TextWidth(t), y - h / 2, t);
    }
    c.Pen.Color = Axis;
    // Painted over the ends of the grid lines; the brush must be clear here, or the frame would
    // wipe out the grid.
    c.Rectangle(a.Left, a.Top, a.Right + 1, a.Bottom + 1);

    if (p.log2Y && p.fewestY) {
        // The proven fewest wider and beneath, so that both show where they are the same number.
        Band(c, a.Left + 1, a.Right, *p.fewestY, 5, Fewest);
        Band(c, a.Left + 1, a.Right, *p.log2Y, 2, Log2);
    }
    // The trace goes beneath the marks, so a hollow mark shows it running through.
    for (std::size_t i = 1; i < p.trace.size(); ++i)
        Line(c, p.trace[i - 1].X, p.trace[i - 1].Y, p.trace[i].X, p.trace[i].Y, Trace);
    for (const PlotMark& m : p.marks) {
        const TColor color = m.ending == records::Ending::InOrder      ? InOrder
                             : m.ending == records::Ending::NotInOrder ? NotInOrder
                                                                       : Abandoned;
        Mark(c, m.at, m.kind, Checked(m.ending), color);
    }

    // The game numbers, and under them the day where it changes; a label that would run into the one
    // before it is left out.
    c.Font.Color = Axis;
    // The first x at which the next label may start; it moves on only when a label is actually
    // drawn.
    int free = 0;
    for (int g : p.numbered) {
        const std::string t = Number(g);
        const int x =
            std::clamp(p.marks[std::size_t(g - 1)].at.X - c.TextWidth(t) / 2, 0, width - c.TextWidth(t));
        if (x < free) continue;
        c.TextOut(x, a.Bottom + 3, t);
        free = x + c.TextWidth(t) + 6;
    }
    // The days stand on a row of their own, so their spacing starts afresh.
    free = 0;
    for (std::size_t i : p.newDays) {
        const std::string t = Day(series[i].startedMs);
        const int x = std::clamp(p.marks[i].at.X - c.TextWidth(t) / 2, 0, width - c.TextWidth(t));
        if (x < free) continue;
        c.TextOut(x, a.Bottom + 3 + h, t);
        free = x + c.TextWidth(t) + 10;
    }
    if (series.empty()) {
        const std::string none = ui::Translate("Statistics", "No games with this many cards yet");
        c.TextOut((a.Left + a.Right - c.TextWidth(none)) / 2, (a.Top + a.Bottom - h) / 2, none);
    }
    // The legend under the axis, each colour beside what it means.
    int x = a.Left;
    const int y = a.Bottom + 5 + 2 * h;
    enum Key { Dot, Hollow, Square, Diamond, Thin, Wide };
    // Draws one entry at x and moves x past it, so the order of the calls is the order of the
    // legend.
    auto key = [&](TColor color, const std::string& text, Key mark) {
        if (mark == Thin || mark == Wide) {
            Band(c, x, x + 14, y + h / 2, mark == Wide ? 5 : 2, color);
        } else {
            const records::Kind kind = mark == Square    ? records::Kind::Demonstration
                                       : mark == Diamond ? records::Kind::Devil
                                                         : records::Kind::Played;
            Mark(c, {x + 7, y + h / 2}, kind, mark != Hollow, color);
        }
        c.Font.Color = clBlack;
        c.TextOut(x + 18, y, text);
        x += 18 + c.TextWidth(text) + 14;
    };
    key(InOrder, ui::Translate("Statistics", "in order"), Dot);
    key(NotInOrder, ui::Translate("Statistics", "not in order"), Dot);
    key(Abandoned, ui::Translate("Statistics", "given up"), Hollow);
    // Demonstrations and the devil's deal are explained only when the series contains one.
    const auto shows = [&](records::Kind kind) {
        return std::any_of(series.begin(), series.end(), [kind](const auto& g) { return g.kind == kind; });
    };
    if (shows(records::Kind::Demonstration)) key(Axis, ui::Translate("Statistics", "demonstration"), Square);
    if (shows(records::Kind::Devil)) key(Axis, ui::Translate("Statistics", "devil's deal"), Diamond);
    if (HasBounds(cards)) {
        key(Log2, "⌈log₂ " + Number(cards) + "!⌉", Thin);
        key(Fewest, ui::Translate("Statistics", "proven fewest"), Wide);
    }
}

} // namespace coach
