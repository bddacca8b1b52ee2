/*
 * Reduces the knowledge to a handful of figures and paints them as two bars on one shared axis,
 * with tick marks across both and a colour key at the bottom. Painting takes its numbers from the
 * figures alone, so equal figures at the same size give the same bars and marks.
 */
#include "coach/Gauge.h"

#include "coach/Format.h"
#include "ui/Translate.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace ui;

namespace coach {

namespace {
constexpr TColor Learned = RGBColor(40, 90, 200), ToLearn = clWhite, Frame = RGBColor(96, 96, 96),
                 Useful = RGBColor(60, 150, 60), Wasted = RGBColor(230, 110, 30),
                 Fewest = RGBColor(170, 0, 0);

void Tick(TCanvas& c, int x, int top, int bottom, TColor color) {
    c.Pen.Color = color;
    c.MoveTo(x, top);
    c.LineTo(x, bottom);
}

// A label centred under x, kept inside the gauge.
void Caption(TCanvas& c, int x, int y, int width, const std::string& text, TColor color) {
    c.Font.Color = color;
    const int w = c.TextWidth(text);
    // A text wider than the gauge would make the upper limit negative, which std::clamp does not
    // allow; the max lets it start at 0 and run over the right edge.
    c.TextOut(std::clamp(x - w / 2, 0, std::max(0, width - w)), y, text);
}
} // namespace

GaugeFigures GaugeOf(const Knowledge& k) {
    if (k.Dealing()) return {};
    return {k.BitsLearned(),       k.BitsInAll(),   k.CeilLog2Factorial(),
            k.FewestComparisons(), k.Comparisons(), k.Wasted()};
}

void PaintGauge(TCanvas& c, int width, int height, const GaugeFigures& g) {
    c.Brush.Style = bsSolid;
    c.FillRect(Rect(0, 0, width, height));
    const int left = 4, right = width - 5;
    // The largest figure reaches the right end, and 1.0 keeps the division defined when all are
    // zero. Five cards hold about 6.91 bits and need 7 comparisons: up to the seventh the axis
    // ends at 7, after that it stretches with the count.
    const double axis = std::max({g.bitsInAll, double(g.fewest), double(g.comparisons), 1.0});
    auto at = [&](double v) {
        return left + int(std::lround(std::clamp(v, 0.0, axis) / axis * (right - left)));
    };

    // Bits: all there is to learn, and the part learned.
    c.Pen.Color = Frame;
    c.Pen.Style = psSolid;
    c.Brush.Color = ToLearn;
    c.Rectangle(left, 4, std::max(at(g.bitsInAll), left + 2) + 1, 22);
    c.Brush.Color = Learned;
    if (at(g.bitsLearned) > left + 1) c.FillRect(Rect(left + 1, 5, at(g.bitsLearned), 21));

    // Comparisons: those that taught something, then the wasted ones.
    const int useful = std::max(0, g.comparisons - g.wasted);
    c.Brush.Color = Useful;
    c.FillRect(Rect(left, 26, at(useful), 34));
    c.Brush.Color = Wasted;
    // Ten comparisons with three wasted run green from 0 to 7 and orange from 7 to 10.
    c.FillRect(Rect(at(useful), 26, at(g.comparisons), 34));

    c.Brush.Style = bsClear;
    c.Font.Height = 11;
    const int xc = at(g.ceilLog2), xf = at(g.fewest);
    const std::string n = "⌈log₂ n!⌉";
    // For twelve cards log₂ 12! rounds up to 29, yet 30 comparisons are needed: hence two ticks,
    // with the captions on separate lines to keep them apart.
    if (g.fewest == g.ceilLog2) {
        Tick(c, xc, 0, 37, clBlack);
        Caption(c, xc, 38, width,
                ui::Substitute(ui::Translate("Coach", "%1 = fewest = %2"), {n, Number(g.ceilLog2)}), clBlack);
    } else {
        Tick(c, xc, 0, 37, clBlack);
        Tick(c, xf, 0, 37 + 12, Fewest);
        Caption(c, xc, 38, width, ui::Substitute("%1 = %2", {n, Number(g.ceilLog2)}), clBlack);
        Caption(c, xf, 50, width, ui::Substitute(ui::Translate("Coach", "fewest = %1"), {Number(g.fewest)}),
                Fewest);
    }

    // What the colours mean, along the bottom.
    int x = left;
    for (auto [colour, text] : {std::pair{Learned, ui::Translate("Coach", "bits learned")},
                                std::pair{Useful, ui::Translate("Coach", "comparisons")},
                                std::pair{Wasted, ui::Translate("Coach", "wasted")}}) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = colour;
        c.FillRect(Bounds(x, height - 10, 9, 9));
        c.Brush.Style = bsClear;
        c.Font.Color = clBlack;
        c.TextOut(x + 12, height - 13, text);
        x += 12 + c.TextWidth(text) + 12;
    }
    c.Brush.Style = bsSolid;
}

} // namespace coach
