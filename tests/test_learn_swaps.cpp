// The fewest swaps that sort a known arrangement, against a breadth-first search over all swaps.
#include "learn/FewestSwaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <queue>
#include <random>
#include <vector>

namespace {

// Applies the swaps, checking that each is well formed and exchanges two different values.
std::vector<int> applied(std::vector<int> values, const std::vector<std::pair<int, int>>& swaps) {
    // The swaps are applied in list order, each acting on the row the earlier ones left.
    for (auto [i, j] : swaps) {
        EXPECT_LT(i, j);
        EXPECT_GE(i, 0);
        EXPECT_LT(j, static_cast<int>(values.size()));
        // The expectations above record a failure and carry on, so this break keeps a malformed
        // pair from indexing outside the row. ASSERT macros are no option here, as they can only
        // be used in functions returning void.
        if (i < 0 || i >= j || j >= static_cast<int>(values.size())) break;
        EXPECT_NE(values[i], values[j]) << "a swap of equal values, which the arrows cannot make";
        std::swap(values[i], values[j]);
    }
    return values;
}

// Distance in swaps from the sorted arrangement to every arrangement of the same values.
std::map<std::vector<int>, int> swapDistances(std::vector<int> sorted) {
    // The map serves as the result and as the record of arrangements already reached.
    std::map<std::vector<int>, int> distance{{sorted, 0}};
    std::queue<std::vector<int>> todo;
    todo.push(sorted);
    while (!todo.empty()) {
        // A copy, since pop destroys the element at the front.
        const auto at = todo.front();
        todo.pop();
        for (std::size_t i = 0; i < at.size(); ++i) {
            for (std::size_t j = i + 1; j < at.size(); ++j) {
                auto next = at;
                std::swap(next[i], next[j]);
                // The emplace succeeds only the first time an arrangement is reached, and
                // breadth-first order makes that first path a shortest one. Swapping equal values
                // gives the same arrangement again, so it is not queued. Swaps can be undone, so
                // the distance from sorted is also the distance to sorted.
                if (distance.emplace(next, distance[at] + 1).second) todo.push(next);
            }
        }
    }
    return distance;
}

TEST(FewestSwaps, MatchesExhaustiveSearchForEveryArrangementUpToSixCards) {
    for (int n = 1; n <= 6; ++n) {
        // Every pattern of equal values: which neighbours in sorted order are equal.
        for (int pattern = 0; pattern < (1 << (n - 1)); ++pattern) {
            // Bit k-1 of pattern tells whether card k is one higher than the card before it or
            // equal to it. For n = 4, pattern 5 (binary 101) gives 0, 1, 1, 2; pattern 0 gives all
            // equal cards.
            std::vector<int> sorted{0};
            for (int k = 1; k < n; ++k)
                sorted.push_back(sorted.back() + ((pattern >> (k - 1)) & 1));
            for (const auto& [arrangement, distance] : swapDistances(sorted)) {
                const auto swaps = learn::fewestSwaps(arrangement);
                ASSERT_EQ(static_cast<int>(swaps.size()), distance) << testing::PrintToString(arrangement);
                // The right number of swaps does not show that they sort the row, so the result is
                // checked as well.
                ASSERT_EQ(applied(arrangement, swaps), sorted) << testing::PrintToString(arrangement);
            }
        }
    }
}

TEST(FewestSwaps, DistinctValuesTakeOneSwapPerCardBeyondEachCycle) {
    std::mt19937 rng(15);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<int> values(15);
        std::iota(values.begin(), values.end(), 0);
        std::shuffle(values.begin(), values.end(), rng);
        int cycles = 0;
        std::vector<bool> seen(values.size());
        for (std::size_t start = 0; start < values.size(); ++start) {
            if (seen[start]) continue;
            ++cycles;
            // Value v belongs in slot v, so values[k] is the next slot on the cycle.
            for (std::size_t k = start; !seen[k]; k = static_cast<std::size_t>(values[k]))
                seen[k] = true;
        }
        const auto swaps = learn::fewestSwaps(values);
        EXPECT_EQ(static_cast<int>(swaps.size()), 15 - cycles);
        const auto result = applied(values, swaps);
        EXPECT_TRUE(std::is_sorted(result.begin(), result.end()));
    }
}

TEST(FewestSwaps, FifteenCardsWithManyEqualValuesEndSorted) {
    std::mt19937 rng(4);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<int> values(15);
        for (int& v : values)
            v = std::uniform_int_distribution<int>(1, 2 + trial % 6)(rng);
        const auto result = applied(values, learn::fewestSwaps(values));
        EXPECT_TRUE(std::is_sorted(result.begin(), result.end())) << testing::PrintToString(values);
    }
}

} // namespace
