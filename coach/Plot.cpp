#include "coach/Plot.h"

#include "coach/Format.h"
#include "learn/Bounds.h"
#include "records/Csv.h"
#include "ui/Translate.h"

#include <algorithm>

using namespace ui;

namespace coach {

namespace {
constexpr int Left = 40, Right = 12, Top = 10, Bottom = 44, Radius = 3;
constexpr TColor Axis = RGBColor(96, 96, 96), Grid = RGBColor(225, 225, 225), Trace = RGBColor(170, 170, 170),
                 InOrder = RGBColor(40, 90, 200), NotInOrder = RGBColor(200, 40, 40),
                 Abandoned = RGBColor(150, 150, 150), Log2 = RGBColor(60, 150, 60),
                 Fewest = RGBColor(230, 110, 30);

bool HasBounds(int cards) {
    return cards >= 1 && cards <= learn::MaxBoundCards;
}

// A step of 1, 2 or 5 times a power of ten that gives at most `ticks` lines up to `top`.
int Step(int top, int ticks) {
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
    const int top = y - (thickness - 1) / 2;
    c.FillRect(TRect{x1, top, x2, top + thickness});
    c.Brush.Style = bsClear;
}

std::string Day(std::int64_t unixMs) {
    return records::isoTime(unixMs).substr(0, 10);
}
} // namespace

int PlotLayout::YOf(int comparisons) const {
    const int h = area.Bottom - area.Top;
    return area.Bottom - int((long long)std::clamp(comparisons, 0, top) * h / std::max(1, top));
}

PlotLayout LayOutPlot(const std::vector<records::PlotPoint>& series, int cards, int width, int height) {
    PlotLayout p;
    p.area = TRect{Left, Top, std::max(Left + 1, width - Right), std::max(Top + 1, height - Bottom)};
    int most = 1;
    for (const records::PlotPoint& a : series)
        most = std::max(most, a.comparisons);
    if (HasBounds(cards))
        most = std::max({most, learn::ceilLog2Factorial(cards), learn::fewestComparisons(cards)});
    // Room above the highest mark, so neither a dot nor a bound sits on the frame.
    p.top = most + std::max(1, most / 10);
    const int w = p.area.Right - p.area.Left;
    const std::size_t n = series.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int x = n == 1 ? p.area.Left + w / 2 : p.area.Left + int((long long)i * w / (long long)(n - 1));
        p.points.push_back({x, p.YOf(series[i].comparisons)});
    }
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
        if (v > 0) Line(c, a.Left, y, a.Right, y, Grid);
        c.Font.Color = Axis;
        const std::string t = Number(v);
        c.TextOut(a.Left - 6 - c.TextWidth(t), y - h / 2, t);
    }
    c.Pen.Color = Axis;
    c.Rectangle(a.Left, a.Top, a.Right + 1, a.Bottom + 1);

    if (p.log2Y && p.fewestY) {
        // The proven fewest wider and beneath, so that both show where they are the same number.
        Band(c, a.Left + 1, a.Right, *p.fewestY, 5, Fewest);
        Band(c, a.Left + 1, a.Right, *p.log2Y, 2, Log2);
    }
    for (std::size_t i = 1; i < p.points.size(); ++i)
        Line(c, p.points[i - 1].X, p.points[i - 1].Y, p.points[i].X, p.points[i].Y, Trace);
    for (std::size_t i = 0; i < p.points.size(); ++i) {
        const records::Ending e = series[i].ending;
        const TColor color = e == records::Ending::InOrder      ? InOrder
                             : e == records::Ending::NotInOrder ? NotInOrder
                                                                : Abandoned;
        c.Pen.Color = color;
        // Abandoned attempts hollow: they prove nothing about sorting.
        c.Brush.Style = e == records::Ending::InOrder || e == records::Ending::NotInOrder ? bsSolid : bsClear;
        c.Brush.Color = color;
        const TPoint q = p.points[i];
        c.Ellipse(q.X - Radius, q.Y - Radius, q.X + Radius + 1, q.Y + Radius + 1);
    }
    c.Brush.Style = bsClear;

    // The time axis: the first and the last day played.
    c.Font.Color = Axis;
    if (!series.empty()) {
        c.TextOut(a.Left, a.Bottom + 4, Day(series.front().startedMs));
        const std::string last = Day(series.back().startedMs);
        c.TextOut(a.Right - c.TextWidth(last), a.Bottom + 4, last);
    } else {
        const std::string none = ui::Translate("Statistics", "No games with this many cards yet");
        c.TextOut((a.Left + a.Right - c.TextWidth(none)) / 2, (a.Top + a.Bottom - h) / 2, none);
    }
    // The legend under the axis, each colour beside what it means.
    int x = a.Left;
    const int y = a.Bottom + 6 + h;
    enum Mark { Dot, Hollow, Thin, Wide };
    auto key = [&](TColor color, const std::string& text, Mark mark) {
        if (mark == Thin || mark == Wide) {
            Band(c, x, x + 14, y + h / 2, mark == Wide ? 5 : 2, color);
        } else {
            c.Pen.Color = color;
            c.Brush.Style = mark == Dot ? bsSolid : bsClear;
            c.Brush.Color = color;
            c.Ellipse(x + 7 - Radius, y + h / 2 - Radius, x + 7 + Radius + 1, y + h / 2 + Radius + 1);
            c.Brush.Style = bsClear;
        }
        c.Font.Color = clBlack;
        c.TextOut(x + 18, y, text);
        x += 18 + c.TextWidth(text) + 14;
    };
    key(InOrder, ui::Translate("Statistics", "in order"), Dot);
    key(NotInOrder, ui::Translate("Statistics", "not in order"), Dot);
    key(Abandoned, ui::Translate("Statistics", "given up"), Hollow);
    if (HasBounds(cards)) {
        key(Log2, "⌈log₂ " + Number(cards) + "!⌉", Thin);
        key(Fewest, ui::Translate("Statistics", "proven fewest"), Wide);
    }
}

} // namespace coach
