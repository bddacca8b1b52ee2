#pragma once
#include <cstdint>
#include <vector>

namespace cardgen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::vector<Rgb>;

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
// Deep enough to stay clearly red on the 1-bit cards, where it is also the frame colour.
inline constexpr Rgb kRed{204, 0, 0};

} // namespace cardgen
