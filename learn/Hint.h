#pragma once
// The most informative next comparison.
#include "learn/Facts.h"

#include <cstdint>
#include <optional>
#include <span>

namespace learn {

struct Hint {
    int i = -1; // slots, i < j
    int j = -1;
    std::uint64_t ordersIfLeftSmaller = 0; // orders left should slot i's card prove the smaller
    std::uint64_t ordersIfRightSmaller = 0;
    int pointerMoves = 0; // 0, 1 or 2
};

// Among the pairs of cards the facts do not settle, the one whose answer splits the orders left most
// evenly (the largest smaller side); ties go to the fewest pointer moves from slots pointerA and pointerB
// (either may be -1), then to the leftmost pair. An Equal answer never leaves more orders than either other
// answer, so the split judges the worst case fairly without it. None when the facts settle the row.
std::optional<Hint> bestComparison(const Facts& facts, std::span<const int> row, int pointerA, int pointerB);

} // namespace learn
