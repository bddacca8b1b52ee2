/*
 * Gives the two painted boxes of the statistics window a role and a text for screen readers. The
 * texts are built from Cells and Series whenever a name is asked for, so they follow a reload
 * without being set again.
 */
#include "coach/StatisticsAccess.h"

#include "coach/StatisticsForm.h"
#include "ui/PaintBox.h"
#include "ui/Translate.h"

#include <string>

using namespace ui;

namespace coach {

void DescribeStatistics(TStatisticsForm& form) {
    form.Table->SetAccessibleRole(TAccessibleRole::StaticText);
    form.Table->OnAccessibleName = [&form] {
        const auto rows = form.Cells();
        std::string text;
        // Row 0 holds the headings and is paired with each later row: headings Cards and Games
        // over 5 and 12 read "Cards 5, Games 12". Rows scrolled out of sight are read too.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            std::string row;
            for (std::size_t col = 0; col < rows[r].size() && col < rows[0].size(); ++col)
                row += (col ? ", " : "") + rows[0][col] + " " + rows[r][col];
            text += (r > 1 ? "; " : "") + row;
        }
        return rows.size() < 2 ? Translate("Statistics", "Table of figures: no games yet")
                               : Substitute(Translate("Statistics", "Table of figures: %1"), {text});
    };
    form.Plot->SetAccessibleRole(TAccessibleRole::Graphic);
    form.Plot->OnAccessibleName = [&form] {
        std::string games;
        int n = 0;
        for (const records::PlotPoint& p : form.Series()) {
            // The test sees n before it grows, so the first game gets no comma and is numbered 1.
            if (n++) games += ", ";
            games += Substitute(Translate("Statistics", "game %1: %2 comparisons"),
                                {std::to_string(n), std::to_string(p.comparisons)});
        }
        return n == 0 ? Translate("Statistics", "Plot: no games yet")
                      : Substitute(Translate("Statistics", "Plot of %1 cards: %2"),
                                   {std::to_string(form.PlotCards()), games});
    };
}

} // namespace coach
