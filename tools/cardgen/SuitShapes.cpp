/*
 * Supplies the suit symbols as masks from two sources: point tests on the unit square, which can
 * be sampled into a box of any size, and small hand-drawn patterns. Number-card pips use the
 * drawing at scale 1 and the sampled shape above that, in a box that is a multiple of the
 * drawing's size. Corner symbols start from their own drawing at every scale and grow by doubling.
 */
#include "SuitShapes.h"

#include <cmath>

namespace cardgen {

namespace {

double Sq(double v) {
    return v * v;
}

// The classic heart curve (x^2 + y^2 - 1)^3 <= x^2 y^3 spans x in +-1.139, y in [-1, 1.236].
constexpr double kHeartHalfWidth = 1.139;
constexpr double kHeartTop = 1.236;

bool InHeartCurve(double x, double y) {
    const double a = x * x + y * y - 1.0;
    return a * a * a - x * x * y * y * y <= 0.0;
}

// u, v on the unit square with the lobes at the top and the point at the bottom.
bool InHeart(double u, double v) {
    // The curve's y axis points up while v points down, so v = 0 maps to y = 1.236 at the lobes
    // and v = 1 to y = -1 at the point; u from 0 to 1 covers x from -1.139 to 1.139.
    return InHeartCurve((u - 0.5) * 2.0 * kHeartHalfWidth, kHeartTop - v * (kHeartTop + 1.0));
}

// Flared foot shared by spades and clubs; `top` is where it leaves the body.
bool InStem(double u, double v, double top) {
    // Besides bounding the foot, this keeps t from going negative, which pow with a fractional
    // exponent cannot take.
    if (v < top || v > 1.0) return false;
    const double t = (v - top) / (1.0 - top);
    // The half width grows from 0.045 at the top to 0.235 at the base. The power holds the flare
    // back: halfway down it is only about 0.081.
    const double halfWidth = 0.045 + 0.19 * std::pow(t, 2.4);
    return std::fabs(u - 0.5) <= halfWidth;
}

bool InSpade(double u, double v) {
    constexpr double bodyHeight = 0.8;
    // The body is a heart turned upside down and squeezed into the upper 0.8: v = 0 reads the
    // heart's point and v = 0.8 its lobes. The stem starts at 0.55, inside the body, so no gap
    // opens between them.
    if (v <= bodyHeight && InHeart(u, 1.0 - v / bodyHeight)) return true;
    return InStem(u, v, 0.55);
}

bool InClub(double u, double v) {
    for (const Circle& leaf : kClubLeaves)
        if (Sq(u - leaf.x) + Sq(v - leaf.y) <= Sq(leaf.r)) return true;
    // The small disc closes the hole between the three leaves. It reaches down to 0.68, past the
    // stem's start at 0.62, and so joins the two.
    return Sq(u - 0.5) + Sq(v - 0.56) <= Sq(0.12) || InStem(u, v, 0.62);
}

bool InDiamond(double u, double v) {
    // Slightly hollow sides read as a diamond rather than a tilted square.
    const double p = 0.92;
    // An exponent of 1 would give straight sides. With 0.92 the middle of such a side sums to
    // about 1.06 and falls outside, while the four corners still touch the box.
    return std::pow(std::fabs(u - 0.5) * 2.0, p) + std::pow(std::fabs(v - 0.5) * 2.0, p) <= 1.0;
}

} // namespace

char SuitLetter(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return 'C';
    case Suit::Diamonds:
        return 'D';
    case Suit::Hearts:
        return 'H';
    case Suit::Spades:
        return 'S';
    }
    return '?';
}

bool IsRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

bool InSuitShape(Suit suit, double u, double v) {
    switch (suit) {
    case Suit::Clubs:
        return InClub(u, v);
    case Suit::Diamonds:
        return InDiamond(u, v);
    case Suit::Hearts:
        return InHeart(u, v);
    case Suit::Spades:
        return InSpade(u, v);
    }
    return false;
}

Mask SuitMask(Suit suit, int width, int height) {
    Mask m(width, height);
    // Sampling at pixel centres keeps the shape symmetric: in a box 11 wide, column 5 gives 5.5 /
    // 11 = 0.5 exactly.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m.set(x, y, InSuitShape(suit, (x + 0.5) / width, (y + 0.5) / height));
    return m;
}

} // namespace cardgen

namespace cardgen {

namespace {

// The size of each drawing also sets the box PipMask samples at larger scales: the 11 x 12 spade
// becomes 22 x 24 at scale 2. Adding a row or column here therefore changes those pips too.
Mask HandPip(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return Mask::FromRows({
            "....XXX....",
            "...XXXXX...",
            "...XXXXX...",
            "...XXXXX...",
            ".XX.XXX.XX.",
            "XXXXXXXXXXX",
            "XXXXXXXXXXX",
            "XXXXXXXXXXX",
            ".XX..X..XX.",
            ".....X.....",
            "....XXX....",
            "..XXXXXXX..",
        });
    case Suit::Diamonds:
        return Mask::FromRows({
            "....X....",
            "...XXX...",
            "...XXX...",
            "..XXXXX..",
            ".XXXXXXX.",
            "XXXXXXXXX",
            "XXXXXXXXX",
            ".XXXXXXX.",
            "..XXXXX..",
            "...XXX...",
            "...XXX...",
            "....X....",
        });
    case Suit::Hearts:
        return Mask::FromRows({
            ".XXX...XXX.",
            "XXXXX.XXXXX",
            "XXXXXXXXXXX",
            "XXXXXXXXXXX",
            "XXXXXXXXXXX",
            ".XXXXXXXXX.",
            "..XXXXXXX..",
            "...XXXXX...",
            "....XXX....",
            ".....X.....",
        });
    case Suit::Spades:
        return Mask::FromRows({
            ".....X.....",
            "....XXX....",
            "...XXXXX...",
            "..XXXXXXX..",
            ".XXXXXXXXX.",
            "XXXXXXXXXXX",
            "XXXXXXXXXXX",
            "XXXXXXXXXXX",
            ".XXX.X.XXX.",
            ".....X.....",
            "....XXX....",
            "..XXXXXXX..",
        });
    }
    return {};
}

Mask HandIndexSuit(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return Mask::FromRows({
            "..XXX..",
            "..XXX..",
            "XX.X.XX",
            "XXXXXXX",
            "XX.X.XX",
            "...X...",
            "..XXX..",
        });
    case Suit::Diamonds:
        return Mask::FromRows({
            "...X...",
            "..XXX..",
            ".XXXXX.",
            "XXXXXXX",
            ".XXXXX.",
            "..XXX..",
            "...X...",
        });
    case Suit::Hearts:
        return Mask::FromRows({
            ".XX.XX.",
            "XXXXXXX",
            "XXXXXXX",
            "XXXXXXX",
            ".XXXXX.",
            "..XXX..",
            "...X...",
        });
    case Suit::Spades:
        return Mask::FromRows({
            "...X...",
            "..XXX..",
            ".XXXXX.",
            "XXXXXXX",
            "XXXXXXX",
            "XX.X.XX",
            "...X...",
            "..XXX..",
        });
    }
    return {};
}

} // namespace

Mask PipMask(Suit suit, int scale) {
    const Mask hand = HandPip(suit);
    if (scale == 1) return hand;
    return SuitMask(suit, hand.width() * scale, hand.height() * scale);
}

// Too small for the exact shapes to come out well, so larger scales smooth up the hand-drawn symbol
// in step with the rank glyphs beside it.
Mask IndexSuitMask(Suit suit, int scale) {
    Mask m = HandIndexSuit(suit);
    // Each pass doubles the size: none at scale 1, one at 2, two at 4. The scale has to be a power
    // of two, since 3 would also take two passes and come out at the size of 4.
    for (int s = 1; s < scale; s *= 2)
        m = m.Scale2x();
    return m;
}

} // namespace cardgen
