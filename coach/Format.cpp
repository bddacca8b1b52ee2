/*
 * Turns numbers into text for the coach, putting the translation's separator where the decimal
 * point stood.
 */
#include "coach/Format.h"

#include "ui/Translate.h"

#include <cmath>
#include <cstdio>

namespace coach {

std::string Number(long long n) {
    return std::to_string(n);
}

std::string Decimal(double x, int decimals) {
    // A tiny negative from rounding would print as "-0.00".
    if (std::abs(x) < 0.5 * std::pow(10.0, -decimals)) x = 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s = buf;
    const std::string point = ui::Translate("Coach", ".", "decimal separator");
    // With zero decimals there is no point to find, and the text stays as it is.
    if (auto at = s.find('.'); at != std::string::npos) s.replace(at, 1, point);
    return s;
}

} // namespace coach
