#pragma once
// The fewest swaps that put a known arrangement in non-decreasing order.
#include <span>
#include <utility>
#include <vector>

namespace learn {

// Exact, equal values included. Each swap (i, j), i < j, exchanges two different values, so the game's
// arrows can carry it out. Every card out of place is moved at least once, so the search grows only with
// the misplaced cards; a row of 15 is quick.
std::vector<std::pair<int, int>> fewestSwaps(std::span<const int> values);

} // namespace learn
