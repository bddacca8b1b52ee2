/*
 * Picks the next comparison by counting, for every pair of slots, how many of the remaining orders
 * each strict answer would leave.
 */
#include "learn/Hint.h"

#include "learn/LinearExtensions.h"
#include "learn/RowPoset.h"

#include <algorithm>
#include <tuple>

namespace learn {

std::optional<Hint> bestComparison(const Facts& facts, std::span<const int> row, int pointerA, int pointerB) {
    const RowPoset poset = rowPoset(facts, row);
    const auto before = countPlacedBefore(poset.below);
    // The pointers may take the pair either way round: from slots 2 and 5, the pair (5, 7) costs 1
    // move, not 2.
    auto moves = [&](int i, int j) {
        return std::min(int{pointerA != i} + int{pointerB != j}, int{pointerA != j} + int{pointerB != i});
    };
    std::optional<Hint> best;
    const int slots = static_cast<int>(row.size());
    for (int i = 0; i < slots; ++i) {
        for (int j = i + 1; j < slots; ++j) {
            const int a = poset.classOfSlot[i];
            const int b = poset.classOfSlot[j];
            // A zero count means that the facts already force the order of the two classes.
            if (a < 0 || b < 0 || a == b || before[a][b] == 0 || before[b][a] == 0) continue;
            const Hint h{i, j, before[a][b], before[b][a], moves(i, j)};
            auto rank = [](const Hint& x) {
                return std::tuple(std::min(x.ordersIfLeftSmaller, x.ordersIfRightSmaller), -x.pointerMoves);
            };
            // Strictly greater, so the earlier pair survives a full tie.
            if (!best || rank(h) > rank(*best)) best = h;
        }
    }
    return best;
}

} // namespace learn
