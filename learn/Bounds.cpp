#include "learn/Bounds.h"

#include <array>
#include <stdexcept>
#include <string>

namespace learn {

namespace {

void checkRange(int n) {
    if (n < 0 || n > MaxBoundCards)
        throw std::out_of_range("learn: no bound for " + std::to_string(n) + " cards");
}

} // namespace

int ceilLog2Factorial(int n) {
    checkRange(n);
    unsigned long long factorial = 1;
    for (int k = 2; k <= n; ++k)
        factorial *= static_cast<unsigned long long>(k);
    int bits = 0;
    while ((1ULL << bits) < factorial)
        ++bits;
    return bits;
}

int fewestComparisons(int n) {
    checkRange(n);
    // n ≤ 11: merge insertion (Ford and Johnson 1959) meets ⌈log2 n!⌉, so both are exact.
    // n = 12: 30, one above ⌈log2 12!⌉, by exhaustive search (Wells 1965).
    // n = 13: 34 (Kasai, Sawato and Iwata 1994; confirmed by Peczarski 2002).
    // n = 14, 15: 38 and 42 (Peczarski 2004; merge insertion stays optimal below 47, Peczarski 2007).
    static constexpr std::array<int, MaxBoundCards + 1> proven{0,  0,  1,  3,  5,  7,  10, 13,
                                                               16, 19, 22, 26, 30, 34, 38, 42};
    return proven[n];
}

WorstCase selectionSortWorstCase(int n) {
    checkRange(n);
    return {n * (n - 1) / 2, n > 0 ? n - 1 : 0};
}

WorstCase bubbleSortWorstCase(int n) {
    checkRange(n);
    return {n * (n - 1) / 2, n * (n - 1) / 2};
}

WorstCase insertionSortWorstCase(int n) {
    checkRange(n);
    return {n * (n - 1) / 2, n * (n - 1) / 2};
}

WorstCase mergeInsertionWorstCase(int n) {
    checkRange(n);
    // ⌈log2(3k/4)⌉ is the least b with 4·2^b ≥ 3k.
    int comparisons = 0;
    for (int k = 1; k <= n; ++k) {
        int b = 0;
        while (4 * (1 << b) < 3 * k)
            ++b;
        comparisons += b;
    }
    return {comparisons, n > 0 ? n - 1 : 0};
}

} // namespace learn
