/*
 * Supplies the palettes, names and placement helpers for drawing cards. Positions given in card
 * units are multiplied by the scale to get pixels. For the lower half, the position is worked out
 * in the upper half first and then reflected, so rounding happens once and both halves match to
 * the pixel.
 */
#include "CardFace.h"

#include "Glyphs.h"

#include <cmath>
#include <cstdio>

namespace cardgen {

Palette SixteenColourPalette() {
    return {
        kWhite,          kBlack,          kRed,
        {128, 0, 0},     {240, 192, 32},  {176, 112, 16},
        {32, 72, 184},   {128, 168, 240}, {252, 216, 176},
        {220, 160, 120}, {128, 128, 128}, {200, 200, 200},
        {16, 128, 56},   {112, 64, 24},   {16, 24, 96},
        {255, 244, 200},
    };
}

Palette TwoColourPalette(Suit suit) {
    return {kWhite, IsRed(suit) ? kRed : kBlack};
}

Region SuitRegion(Suit suit, double left, double top, double width, double height) {
    return [=](double x, double y) { return InSuitShape(suit, (x - left) / width, (y - top) / height); };
}

std::string CardName(Suit suit, int rank) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%c%02d", SuitLetter(suit), rank);
    return buffer;
}

void DrawCardFrame(Painter& painter, std::uint8_t index) {
    // The border thickness counts pixels, so passing the scale keeps the frame one card unit wide.
    const Mask card = painter.Rasterize(RoundRectRegion(0, 0, kCardWidth, kCardHeight, 3.5));
    painter.canvas().Fill(card.InnerBorder(painter.scale()), index);
}

namespace {

void StampTurned(Canvas& canvas, const Mask& mask, int left, int top, std::uint8_t index) {
    // A 6-wide mask at left 3 on a 71-wide canvas lands at 71 - 3 - 6 = 62, so columns 3 to 8
    // become 67 down to 62.
    canvas.Stamp(mask.Rotated180(), canvas.width() - left - mask.width(),
                 canvas.height() - top - mask.height(), index);
}

} // namespace

void DrawCornerIndices(Canvas& canvas, Suit suit, int rank, int scale, std::uint8_t index) {
    const Mask glyph = RankGlyph(rank, scale);
    const Mask symbol = IndexSuitMask(suit, scale);
    // One column for glyph and symbol, far enough in to clear the rounded frame.
    const double centre = 6.5 * scale;
    // At scale 1 a 6-wide glyph starts at floor(6.5 - 3) = 3, the 9-wide ten at floor(6.5 - 4.5) =
    // 2.
    const int glyphLeft = static_cast<int>(std::floor(centre - glyph.width() / 2.0));
    const int glyphTop = 4 * scale;
    const int symbolLeft = static_cast<int>(std::floor(centre - symbol.width() / 2.0));
    const int symbolTop = glyphTop + glyph.height() + 2 * scale;
    canvas.Stamp(glyph, glyphLeft, glyphTop, index);
    canvas.Stamp(symbol, symbolLeft, symbolTop, index);
    StampTurned(canvas, glyph, glyphLeft, glyphTop, index);
    StampTurned(canvas, symbol, symbolLeft, symbolTop, index);
}

void PlaceMask(Canvas& canvas, const Mask& mask, double cx, double cy, int scale, bool turned,
               std::uint8_t index) {
    if (turned) {
        // Flooring the lower position directly could miss by a pixel: at scale 1, cx 35.5 and
        // width 6 floor to 32, whose reflection is 71 - 32 - 6 = 33.
        cx = kCardWidth - cx;
        cy = kCardHeight - cy;
    }
    const int left = static_cast<int>(std::floor(cx * scale - mask.width() / 2.0));
    const int top = static_cast<int>(std::floor(cy * scale - mask.height() / 2.0));
    if (turned)
        StampTurned(canvas, mask, left, top, index);
    else
        canvas.Stamp(mask, left, top, index);
}

} // namespace cardgen
