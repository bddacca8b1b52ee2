#include "learn/FewestComparisons.h"

#include "learn/FewestSwaps.h"
#include "learn/MergeInsertion.h"

#include <numeric>

namespace learn {

Step FewestComparisons::decide() {
    if (!swaps_) {
        // Merge insertion runs again from the start over what is known; the first pair it meets that the
        // facts do not settle is the next question. Past that pair its answers are made up and its result is
        // dropped.
        std::optional<std::pair<int, int>> unknown;
        auto less = [&](int a, int b) {
            if (unknown) return a < b;
            const auto answer = known_.implied(a, b);
            if (!answer) {
                unknown = std::pair{a, b};
                return a < b;
            }
            // Equal cards take their slot order: merge insertion needs a strict order, and any fixed one
            // sorts.
            return *answer == Answer::Equal ? a < b : *answer == Answer::LeftSmaller;
        };
        std::vector<int> slots(static_cast<std::size_t>(cards()));
        std::iota(slots.begin(), slots.end(), 0);
        const auto order = mergeInsertionSort(slots, less);
        if (unknown) {
            asked_ = *unknown;
            return {StepKind::Compare, unknown->first, unknown->second};
        }
        // Merge insertion compares every pair that ends side by side, so the facts settle each such pair.
        std::vector<int> rank(slots.size(), 0);
        for (std::size_t k = 1; k < order.size(); ++k)
            rank[order[k]] =
                rank[order[k - 1]] + (known_.implied(order[k - 1], order[k]) == Answer::Equal ? 0 : 1);
        swaps_ = fewestSwaps(rank);
    }
    if (swapsMade_ == swaps_->size()) return {};
    const auto [i, j] = (*swaps_)[swapsMade_++];
    return {StepKind::Swap, i, j};
}

void FewestComparisons::answered(Answer answer) {
    known_.add(asked_.first, asked_.second, answer);
}

} // namespace learn
