#pragma once
// The bar gauge: bits learned out of log2 n!, the comparisons made (the wasted ones apart) on the same
// scale, since one comparison teaches at most one bit, and marks at ⌈log2 n!⌉ and the proven fewest.
#include "coach/Knowledge.h"
#include "ui/Graphics.h"

namespace coach {

struct GaugeFigures {
    double bitsLearned = 0.0, bitsInAll = 0.0;
    int ceilLog2 = 0, fewest = 0, comparisons = 0, wasted = 0;
    bool operator==(const GaugeFigures&) const = default;
};

GaugeFigures GaugeOf(const Knowledge& k);
void PaintGauge(ui::TCanvas& canvas, int width, int height, const GaugeFigures& g);

} // namespace coach
