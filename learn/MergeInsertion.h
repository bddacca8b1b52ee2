#pragma once
// Merge insertion (Ford and Johnson 1959): sorting with the fewest comparisons known for up to 15 items.
#include <functional>
#include <vector>

namespace learn {

// less must be a strict total order on the items. Uses at most F(n) = Σ_{k=1..n} ⌈log2(3k/4)⌉ calls.
std::vector<int> mergeInsertionSort(const std::vector<int>& items, const std::function<bool(int, int)>& less);

} // namespace learn
