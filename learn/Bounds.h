#pragma once
// How many comparisons sorting n cards needs: the counting bound, the proven fewest, and the worst cases
// of the methods the coach compares with.

namespace learn {

// The largest n these bounds cover: the rows the game deals.
inline constexpr int MaxBoundCards = 15;

// ⌈log2 n!⌉: no method can guarantee fewer comparisons, since each answer at most halves the orders left.
int ceilLog2Factorial(int n);

// The fewest comparisons that guarantee sorting n distinct items, as proven.
int fewestComparisons(int n);

struct WorstCase {
    int comparisons = 0;
    int swaps = 0;
};

WorstCase selectionSortWorstCase(int n);
WorstCase bubbleSortWorstCase(int n);
WorstCase insertionSortWorstCase(int n);
// Merge insertion: F(n) = Σ_{k=1..n} ⌈log2(3k/4)⌉ comparisons, then at most n − 1 swaps.
WorstCase mergeInsertionWorstCase(int n);

} // namespace learn
