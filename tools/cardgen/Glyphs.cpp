/*
 * Draws the corner rank symbols from small hand-made bitmaps and enlarges them by repeated
 * doubling. RankGlyph picks the bitmap for the rank, and Scale2x smooths the diagonals at each
 * step, so one drawing per rank serves the larger scales too. Callers should take the size from
 * the returned mask, since the ten is wider than the rest.
 */
#include "Glyphs.h"

#include <stdexcept>

namespace cardgen {

namespace {

// Every bitmap is eight rows high, which keeps the suit symbol beneath it at the same height on
// each card: at scale 1 it starts at 4 + 8 + 2 = 14. Rows within one bitmap must be equally long,
// or Mask::FromRows throws.
Mask HandGlyph(int rank) {
    switch (rank) {
    case 1:
        return Mask::FromRows({
            "..XX..",
            ".XXXX.",
            "XX..XX",
            "XX..XX",
            "XXXXXX",
            "XX..XX",
            "XX..XX",
            "XX..XX",
        });
    case 2:
        return Mask::FromRows({
            ".XXXX.",
            "XX..XX",
            "....XX",
            "...XX.",
            "..XX..",
            ".XX...",
            "XX....",
            "XXXXXX",
        });
    case 3:
        return Mask::FromRows({
            ".XXXX.",
            "XX..XX",
            "....XX",
            "..XXX.",
            "....XX",
            "....XX",
            "XX..XX",
            ".XXXX.",
        });
    case 4:
        return Mask::FromRows({
            "...XX.",
            "..XXX.",
            ".XXXX.",
            "XX.XX.",
            "XXXXXX",
            "...XX.",
            "...XX.",
            "...XX.",
        });
    case 5:
        return Mask::FromRows({
            "XXXXXX",
            "XX....",
            "XX....",
            "XXXXX.",
            "....XX",
            "....XX",
            "XX..XX",
            ".XXXX.",
        });
    case 6:
        return Mask::FromRows({
            "..XXX.",
            ".XX...",
            "XX....",
            "XXXXX.",
            "XX..XX",
            "XX..XX",
            "XX..XX",
            ".XXXX.",
        });
    case 7:
        return Mask::FromRows({
            "XXXXXX",
            "....XX",
            "...XX.",
            "...XX.",
            "..XX..",
            "..XX..",
            ".XX...",
            ".XX...",
        });
    case 8:
        return Mask::FromRows({
            ".XXXX.",
            "XX..XX",
            "XX..XX",
            ".XXXX.",
            "XX..XX",
            "XX..XX",
            "XX..XX",
            ".XXXX.",
        });
    // Cell for cell the six turned by 180 degrees, so a change to one shape belongs in the other
    // too.
    case 9:
        return Mask::FromRows({
            ".XXXX.",
            "XX..XX",
            "XX..XX",
            "XX..XX",
            ".XXXXX",
            "....XX",
            "...XX.",
            ".XXX..",
        });
    // Nine columns instead of six: three for the one, a gap, and five for the zero.
    case 10:
        return Mask::FromRows({
            ".XX..XXX.",
            "XXX.XX.XX",
            ".XX.XX.XX",
            ".XX.XX.XX",
            ".XX.XX.XX",
            ".XX.XX.XX",
            ".XX.XX.XX",
            ".XX..XXX.",
        });
    case 11:
        return Mask::FromRows({
            "..XXXX",
            "....XX",
            "....XX",
            "....XX",
            "....XX",
            "XX..XX",
            "XX..XX",
            ".XXXX.",
        });
    // The tail uses the bottom row rather than adding a ninth.
    case 12:
        return Mask::FromRows({
            ".XXXX.",
            "XX..XX",
            "XX..XX",
            "XX..XX",
            "XX..XX",
            "XX.XXX",
            ".XXXX.",
            "....XX",
        });
    case 13:
        return Mask::FromRows({
            "XX..XX",
            "XX.XX.",
            "XXXX..",
            "XXX...",
            "XXXX..",
            "XX.XX.",
            "XX..XX",
            "XX..XX",
        });
    }
    throw std::out_of_range("rank must be 1..13");
}

} // namespace

Mask RankGlyph(int rank, int scale) {
    Mask m = HandGlyph(rank);
    // The size matches the scale exactly for powers of two: scale 4 loops with s = 1 and 2,
    // turning 6 by 8 into 24 by 32. Scale 1 leaves the drawing untouched.
    for (int s = 1; s < scale; s *= 2)
        m = m.Scale2x();
    return m;
}

} // namespace cardgen
