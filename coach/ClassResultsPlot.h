#pragma once
// One deal's attempts by player: a column for each row of the class's table at that deal, the attempts in
// it oldest first, with the deal's two bounds as lines.
#include "coach/Plot.h"
#include "records/ClassResults.h"

#include <string>
#include <vector>

namespace coach {

struct ClassPlotColumn {
    std::string player;
    records::Kind kind = records::Kind::Played;
    int left = 0, right = 0;
    std::vector<PlotMark> marks;
};

struct ClassPlotLayout {
    ui::TRect area;
    int top = 1;
    std::vector<ClassPlotColumn> columns;
    std::optional<int> log2Y, fewestY;
    int YOf(int comparisons) const;
};

ClassPlotLayout LayOutClassPlot(const records::ClassResults& results, std::uint64_t deal, int cards,
                                int width, int height);
void PaintClassPlot(ui::TCanvas& c, int width, int height, const records::ClassResults& results,
                    std::uint64_t deal, int cards);

} // namespace coach
