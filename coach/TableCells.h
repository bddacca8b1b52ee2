#pragma once
// The look and the cells of the figures' tables, the same in the statistics and the class's results.
#include "coach/Format.h"
#include "ui/Types.h"

#include <cmath>
#include <optional>
#include <string>

namespace coach::table {

constexpr ui::TColor Heading = ui::RGBColor(235, 235, 235), Chosen = ui::RGBColor(214, 226, 248),
                     Rule = ui::RGBColor(200, 200, 200);
constexpr int CellPadding = 4;

inline std::string Dash() {
    return "–";
}

// A median of whole numbers is whole or halfway: written without decimals when it is whole.
inline std::string Median(const std::optional<double>& m) {
    if (!m) return Dash();
    return *m == std::floor(*m) ? Number((long long)*m) : Decimal(*m, 1);
}

inline std::string Best(const std::optional<int>& b) {
    return b ? Number(*b) : Dash();
}

} // namespace coach::table
