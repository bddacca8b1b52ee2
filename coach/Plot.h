#pragma once
// The plot of comparisons per game for one card count, games numbered in the order played, with the two
// bounds as lines: where everything goes, worked out apart from painting so that tests can read it.
#include "records/Statistics.h"
#include "ui/Graphics.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace coach {

struct PlotMark {
    ui::TPoint at;
    records::Ending ending = records::Ending::Left;
    records::Kind kind = records::Kind::Played;
};

struct PlotLayout {
    ui::TRect area;              // the axes' inner rectangle
    int top = 1;                 // comparisons at the top of the area; the bottom is 0
    std::vector<PlotMark> marks; // one per game, the first on the left
    // The line through the player's own checked games only: one given up, or not the player's, proves
    // nothing about sorting and stands apart as a mark.
    std::vector<ui::TPoint> trace;
    // Numbered games along the axis, 1-based, and the first game of each day (0-based, into marks).
    std::vector<int> numbered;
    std::vector<std::size_t> newDays;
    // The heights of ⌈log₂ n!⌉ and of the proven fewest, when the card count has them.
    std::optional<int> log2Y, fewestY;
    int YOf(int comparisons) const;
};

// Games spread evenly across, in the order played: a long pause would otherwise squeeze a week's practice
// into a corner.
PlotLayout LayOutPlot(const std::vector<records::PlotPoint>& series, int cards, int width, int height);

// The pieces both plots draw with: a mark's colour by how the attempt ended, the mark by whose it was
// (filled when the row was checked), a level line of some thickness, and a step for the grid.
ui::TColor PlotColour(records::Ending ending);
bool CheckedEnding(records::Ending ending);
void PaintMark(ui::TCanvas& c, ui::TPoint at, records::Kind kind, bool filled, ui::TColor color);
void PaintBand(ui::TCanvas& c, int x1, int x2, int y, int thickness, ui::TColor color);
int GridStep(int top, int ticks);
// The colours of ⌈log₂ n!⌉ and of the proven fewest.
ui::TColor Log2Colour();
ui::TColor FewestColour();

// Under the axes: the game numbers, the day where it changes, and what each mark means.
void PaintPlot(ui::TCanvas& c, int width, int height, const std::vector<records::PlotPoint>& series,
               int cards);

} // namespace coach
