/*
 * Small number and string helpers, plus a pseudo-random generator whose whole state is the global
 * RandSeed. Setting RandSeed to a known value repeats the same sequence of Random results.
 */
#include "ui/SysUtils.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace ui {

std::uint32_t RandSeed = 0;

int Random(int n) {
    if (n <= 0) return 0;
    // Linear congruential step; the high bits scale to the range.
    RandSeed = RandSeed * 134775813u + 1u;
    // RandSeed is below 2^32, so the result stays below n: with RandSeed 0x80000000 and n = 6 it
    // is 3. The product needs 64 bits.
    return int((std::uint64_t(RandSeed) * std::uint64_t(n)) >> 32);
}

void Randomize() {
    auto t = std::chrono::system_clock::now().time_since_epoch();
    RandSeed = std::uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(t).count());
}

std::int64_t Round(double x) {
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return std::int64_t(std::nearbyint(x));
}

std::string IntToStr(std::int64_t v) {
    return std::to_string(v);
}

int StrToIntDef(const std::string& s, int def) {
    if (s.empty()) return def;
    std::size_t i = 0;
    bool neg = false;
    if (s[0] == '-' || s[0] == '+') neg = s[i++] == '-';
    if (i >= s.size()) return def;
    int base = 10;
    if (s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size()) return def;
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v, base);
    // The digits must reach the end of the string, so "12a" gives def, as does a number too large
    // for 64 bits.
    if (ec != std::errc() || p != s.data() + s.size()) return def;
    if (neg) v = -v;
    // Tested after the sign is applied, so "-2147483648" passes, while "$FFFFFFFF" is 4294967295
    // and gives def.
    if (v < INT32_MIN || v > INT32_MAX) return def;
    return int(v);
}

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    // Without the cast, bytes above 127 would be negative where char is signed and would be
    // stripped as blanks.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

std::string UpperCase(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

int Pos(const std::string& sub, const std::string& s) {
    if (sub.empty()) return 0;
    auto p = s.find(sub);
    return p == std::string::npos ? 0 : int(p) + 1;
}

} // namespace ui
