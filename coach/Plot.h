#pragma once
// The plot of comparisons per attempt over time for one card count, with the two bounds as lines: where
// everything goes, worked out apart from painting so that tests can read it.
#include "records/Statistics.h"
#include "ui/Graphics.h"

#include <optional>
#include <vector>

namespace coach {

struct PlotLayout {
    ui::TRect area;                 // the axes' inner rectangle
    int top = 1;                    // comparisons at the top of the area; the bottom is 0
    std::vector<ui::TPoint> points; // one per attempt, oldest on the left
    // The heights of ⌈log₂ n!⌉ and of the proven fewest, when the card count has them.
    std::optional<int> log2Y, fewestY;
    int YOf(int comparisons) const;
};

// Attempts spread evenly across, in the order played: a long pause would otherwise squeeze a week's
// practice into a corner.
PlotLayout LayOutPlot(const std::vector<records::PlotPoint>& series, int cards, int width, int height);

// Under the axes: the days of the oldest and the newest attempt, and what each colour means.
void PaintPlot(ui::TCanvas& c, int width, int height, const std::vector<records::PlotPoint>& series,
               int cards);

} // namespace coach
