#include "CardFace.h"
#include "Deck.h"

#include <cmath>
#include <numbers>

namespace cardgen {

// The showpiece of the deck: a shaded club inside a gold wreath, on sixteen colours.
Canvas RenderAceOfClubs(int scale) {
    Canvas canvas(kCardWidth * scale, kCardHeight * scale, SixteenColourPalette(), 4);
    Painter p(canvas, scale);
    DrawCardFrame(p, kInkBlack);
    DrawCornerIndices(canvas, Suit::Clubs, 1, scale, kInkBlack);

    constexpr double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
    constexpr double rx = 26, ry = 34, band = 2;
    p.FillOutlined(Subtract(EllipseRegion(cx, cy, rx, ry), EllipseRegion(cx, cy, rx - band, ry - band)),
                   kInkGold, kInkOchre);

    // Laurel leaves along the band, slanting away from the top on both sides alike.
    for (int step = 1; step < 30; ++step) {
        const double t = step * 12.0 * std::numbers::pi / 180.0;
        if (std::fabs(std::sin(t)) < 0.3) continue; // room for the berries
        const double ex = std::sin(t), ey = -std::cos(t);
        const double side = ex > 0 ? 1.0 : -1.0;
        const double tangent = std::atan2(ry * ex, rx * -ey) * 180.0 / std::numbers::pi;
        for (double out : {1.6, -1.6}) {
            const double lx = cx + (rx - band / 2 + out) * ex, ly = cy + (ry - band / 2 + out) * ey;
            p.Fill(RotatedEllipseRegion(lx, ly, 2.4, 1.1, tangent + side * out * 25), kInkGreen);
        }
    }
    for (double y : {cy - ry + band / 2, cy + ry - band / 2}) {
        p.FillOutlined(EllipseRegion(cx, y, 2.5, 2.5), kInkRed, kInkDarkRed);
        p.Fill(RectRegion(cx - 1, y - 1, cx, y), kInkWhite);
    }

    constexpr double width = 35, height = 38;
    const double left = cx - width / 2, top = cy - height / 2;
    p.Fill(SuitRegion(Suit::Clubs, left, top, width, height), kInkBlack);
    // Gloss on each leaf, lit from the upper left.
    for (const Circle& leaf : kClubLeaves) {
        const double lx = left + leaf.x * width, ly = top + leaf.y * height, r = leaf.r * width;
        p.Fill(EllipseRegion(lx - r * 0.35, ly - r * 0.35, r * 0.32, r * 0.32), kInkGrey);
        p.Fill(EllipseRegion(lx - r * 0.4, ly - r * 0.4, r * 0.14, r * 0.14), kInkLightGrey);
    }
    p.FillOutlined(EllipseRegion(cx, top + 0.56 * height, 2.2, 2.2), kInkRed, kInkDarkRed);
    return canvas;
}

} // namespace cardgen
