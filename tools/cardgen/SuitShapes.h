#pragma once
#include "Mask.h"

namespace cardgen {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

inline constexpr Suit kSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

char SuitLetter(Suit suit);
bool IsRed(Suit suit);

struct Circle {
    double x, y, r;
};
// The three leaves of the club on the unit square.
inline constexpr Circle kClubLeaves[] = {{0.5, 0.235, 0.225}, {0.235, 0.6, 0.225}, {0.765, 0.6, 0.225}};

// Exact shape test on the unit square, u to the right and v downwards.
bool InSuitShape(Suit suit, double u, double v);
// The shape sampled at pixel centres into a box of the given size.
Mask SuitMask(Suit suit, int width, int height);

// Pip of the number cards: hand-drawn at 1x, sampled from the exact shape at larger scales.
Mask PipMask(Suit suit, int scale);
// Small symbol under the rank in the corners.
Mask IndexSuitMask(Suit suit, int scale);

} // namespace cardgen
