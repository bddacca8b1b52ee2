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
    constexpr double rx = 25, ry = 33, band = 2.5;
    p.FillOutlined(Subtract(EllipseRegion(cx, cy, rx, ry), EllipseRegion(cx, cy, rx - band, ry - band)), kInkGold,
                   kInkOchre);

    // Laurel leaves in pairs along the band, leaving the top and bottom for the berries.
    for (int step = 0; step < 36; ++step) {
        const double a = step * 10.0;
        if (std::fmod(a, 180.0) < 20.0 || std::fmod(a, 180.0) > 160.0) continue;
        const double t = a * std::numbers::pi / 180.0;
        const double ex = std::sin(t), ey = -std::cos(t);
        // Tangent direction of the ellipse, for the leaf's slant.
        const double tangent = std::atan2(ry * std::sin(t), rx * std::cos(t)) * 180.0 / std::numbers::pi;
        const double offset = step % 2 == 0 ? 2.2 : -0.2;
        const double lx = cx + (rx - band / 2 + offset * ex) * ex, ly = cy + (ry - band / 2 + offset * (-ey)) * ey;
        p.FillOutlined(RotatedEllipseRegion(lx, ly, 2.6, 1.3, tangent + (step % 2 == 0 ? 30 : -30)), kInkGreen,
                       kInkGreen);
    }
    for (double y : {cy - ry + band / 2, cy + ry - band / 2}) {
        p.FillOutlined(EllipseRegion(cx, y, 2.5, 2.5), kInkRed, kInkDarkRed);
        p.Fill(RectRegion(cx - 1, y - 1, cx, y), kInkWhite);
    }

    constexpr double width = 31, height = 34;
    const double left = cx - width / 2, top = cy - height / 2;
    p.Fill(SuitRegion(Suit::Clubs, left, top, width, height), kInkBlack);
    // Gloss on each leaf, lit from the upper left.
    for (const Circle& leaf : kClubLeaves) {
        const double lx = left + leaf.x * width, ly = top + leaf.y * height, r = leaf.r * width;
        p.Fill(Intersect(EllipseRegion(lx, ly, r * 0.78, r * 0.78), EllipseRegion(lx - r * 0.3, ly - r * 0.3, r * 0.6, r * 0.6)),
               kInkGrey);
        p.Fill(EllipseRegion(lx - r * 0.38, ly - r * 0.38, r * 0.22, r * 0.22), kInkLightGrey);
    }
    p.FillOutlined(EllipseRegion(cx, top + 0.56 * height, 2.2, 2.2), kInkRed, kInkDarkRed);
    return canvas;
}

} // namespace cardgen
