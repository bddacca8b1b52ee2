#pragma once
#include "Canvas.h"
#include "Painter.h"
#include "SuitShapes.h"

#include <string>

namespace cardgen {

// Card size in card units; a picture at scale s has s times as many pixels each way.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// Colours of the 16-colour pictures (courts and the ace of clubs).
enum Ink : std::uint8_t {
    kInkWhite,
    kInkBlack,
    kInkRed,
    kInkDarkRed,
    kInkGold,
    kInkOchre,
    kInkBlue,
    kInkLightBlue,
    kInkSkin,
    kInkSkinShade,
    kInkGrey,
    kInkLightGrey,
    kInkGreen,
    kInkBrown,
    kInkNavy,
    kInkCream,
};

Palette SixteenColourPalette();
// White first, then the ink of the suit: the whole palette of the 1-bit cards.
Palette TwoColourPalette(Suit suit);

// A suit symbol filling the given box, in card units.
Region SuitRegion(Suit suit, double left, double top, double width, double height);

std::string CardName(Suit suit, int rank);

// Thin rounded frame along the edge; the corner pixels outside it stay at index 0 (white).
void DrawCardFrame(Painter& painter, std::uint8_t index);
// Rank and small suit at the top left and, turned over, at the bottom right.
void DrawCornerIndices(Canvas& canvas, Suit suit, int rank, int scale, std::uint8_t index);

// Stamps a mask centred on (cx, cy) in card units. Masks in the lower half are turned over and placed
// as the exact mirror image of their upper partner, so layouts stay point-symmetric to the pixel.
void PlaceMask(Canvas& canvas, const Mask& mask, double cx, double cy, int scale, bool turned,
               std::uint8_t index);

} // namespace cardgen
