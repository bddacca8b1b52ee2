#pragma once
// Linear extensions of a small partial order, counted by dynamic programming over its down-sets.
#include <cstdint>
#include <span>
#include <vector>

namespace learn {

// A set of elements, one bit each.
using ElementSet = std::uint32_t;

// 20! still fits in 64 bits, and 2^20 counts in memory.
inline constexpr int MaxElements = 20;

// below[a]: the elements known smaller than a; the relation must be transitive and acyclic.
std::uint64_t countLinearExtensions(std::span<const ElementSet> below);

// placedBefore[a][b]: how many linear extensions put a before b (for a ≠ b).
std::vector<std::vector<std::uint64_t>> countPlacedBefore(std::span<const ElementSet> below);

} // namespace learn
