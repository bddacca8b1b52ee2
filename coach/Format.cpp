#include "coach/Format.h"

#include "ui/Translate.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace coach {

std::string Fill(const std::string& pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> a(args);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = std::size_t(pattern[i + 1] - '1');
            if (k < a.size()) {
                out += a[k];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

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
    if (auto at = s.find('.'); at != std::string::npos) s.replace(at, 1, point);
    return s;
}

} // namespace coach
