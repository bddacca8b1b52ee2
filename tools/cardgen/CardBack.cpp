#include "CardFace.h"
#include "Deck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>

namespace cardgen {

namespace {

// Index 0 is the white margin.
constexpr std::uint8_t kBackFrame = 1;
constexpr int kFirstShade = 2;
constexpr int kShades = 256 - kFirstShade;

Rgb Mix(Rgb a, Rgb b, double t) {
    auto channel = [t](int from, int to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Night blue through royal blue and violet up to a pale lilac highlight.
Palette BackPalette() {
    const Rgb stops[] = {{8, 10, 52},    {24, 44, 140},   {70, 60, 180},
                         {130, 80, 196}, {190, 160, 236}, {236, 228, 255}};
    constexpr int segments = std::size(stops) - 1;
    Palette palette = {kWhite, {16, 20, 80}};
    for (int i = 0; i < kShades; ++i) {
        const double t = static_cast<double>(i) / (kShades - 1) * segments;
        const int k = std::min(static_cast<int>(t), segments - 1);
        palette.push_back(Mix(stops[k], stops[k + 1], t - k));
    }
    return palette;
}

// Brightness of the lattice at a distance (dx, dy) from the card centre, in card units.
// Only the distances enter, so the pattern is mirror-symmetric both ways.
double Lattice(double dx, double dy) {
    constexpr double period = 9.0;
    const double a = (dx + dy) / period, b = (dx - dy) / period;
    const double la = a - std::floor(a) - 0.5, lb = b - std::floor(b) - 0.5;
    const double cell = 1.0 - 2.0 * std::max(std::fabs(la), std::fabs(lb));
    const double glow = 1.0 - std::hypot(dx / 36.0, dy / 48.0) / std::sqrt(2.0);
    const double ripple = 0.5 + 0.5 * std::cos(std::hypot(dx, dy * 0.75) / 3.2);
    return 0.5 * std::pow(cell, 0.8) + 0.35 * glow + 0.15 * ripple * cell;
}

} // namespace

Canvas RenderCardBack(int scale) {
    Canvas canvas(kCardWidth * scale, kCardHeight * scale, BackPalette(), 8);
    Painter painter(canvas, scale);
    DrawCardFrame(painter, kBackFrame);

    const Mask field = painter.Rasterize(RoundRectRegion(4, 4, kCardWidth - 4, kCardHeight - 4, 3));
    const Mask fieldBorder = field.InnerBorder(scale);
    const Mask inside = field.Minus(fieldBorder);

    // Ranking the distinct brightness values spreads them over every shade of the palette.
    std::map<double, int> rank;
    std::vector<double> value(static_cast<std::size_t>(canvas.width()) * canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (!inside.at(x, y)) continue;
            // Twice the distance in pixels is a whole number, identical for mirrored pixels.
            const int ix = std::abs(2 * x + 1 - canvas.width());
            const int iy = std::abs(2 * y + 1 - canvas.height());
            const double v = Lattice(ix / (2.0 * scale), iy / (2.0 * scale));
            value[static_cast<std::size_t>(y) * canvas.width() + x] = v;
            rank.emplace(v, 0);
        }
    }
    int next = 0;
    for (auto& [v, r] : rank)
        r = next++;
    const int distinct = next;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (!inside.at(x, y)) continue;
            const int r = rank.at(value[static_cast<std::size_t>(y) * canvas.width() + x]);
            canvas.set(x, y,
                       static_cast<std::uint8_t>(kFirstShade + static_cast<long>(r) * kShades / distinct));
        }
    }
    canvas.Fill(fieldBorder, kBackFrame);
    return canvas;
}

} // namespace cardgen
