/*
 * Runs a sorting strategy one step at a time and maps each strategy kind to its object, name and
 * worst case. A Compare is repeated by next until answer releases it, while decide and answered
 * supply the concrete algorithm.
 */
#include "learn/Strategy.h"

#include "learn/ElementarySorts.h"
#include "learn/FewestComparisons.h"

#include <stdexcept>
#include <utility>

namespace learn {

Step Strategy::next() {
    if (waiting_) return pending_;
    pending_ = decide();
    // If decide gives Compare (4, 1), the caller sees (1, 4), and its LeftSmaller must reach the
    // strategy as RightSmaller; flipped_ remembers this until the answer comes.
    flipped_ = pending_.i > pending_.j;
    if (flipped_) std::swap(pending_.i, pending_.j);
    // Only a Compare is held. After a Swap the next call moves on, so the caller must have
    // exchanged the cards by then.
    waiting_ = pending_.kind == StepKind::Compare;
    return pending_;
}

void Strategy::answer(Answer answer) {
    if (!waiting_) throw std::logic_error("learn: no comparison awaits an answer");
    waiting_ = false;
    answered(flipped_ ? flipped(answer) : answer);
}

std::unique_ptr<Strategy> makeStrategy(StrategyKind kind, int cards) {
    switch (kind) {
    case StrategyKind::SelectionSort:
        return std::make_unique<SelectionSort>(cards);
    case StrategyKind::BubbleSort:
        return std::make_unique<BubbleSort>(cards);
    case StrategyKind::InsertionSort:
        return std::make_unique<InsertionSort>(cards);
    case StrategyKind::FewestComparisons:
        return std::make_unique<FewestComparisons>(cards);
    }
    // Reached only when kind holds a value that is none of the enumerators.
    throw std::invalid_argument("learn: unknown strategy");
}

std::string_view displayName(StrategyKind kind) {
    switch (kind) {
    case StrategyKind::SelectionSort:
        return "Selection sort";
    case StrategyKind::BubbleSort:
        return "Bubble sort";
    case StrategyKind::InsertionSort:
        return "Insertion sort";
    case StrategyKind::FewestComparisons:
        return "Fewest comparisons";
    }
    throw std::invalid_argument("learn: unknown strategy");
}

WorstCase worstCase(StrategyKind kind, int cards) {
    switch (kind) {
    case StrategyKind::SelectionSort:
        return selectionSortWorstCase(cards);
    case StrategyKind::BubbleSort:
        return bubbleSortWorstCase(cards);
    case StrategyKind::InsertionSort:
        return insertionSortWorstCase(cards);
    case StrategyKind::FewestComparisons:
        return mergeInsertionWorstCase(cards);
    }
    throw std::invalid_argument("learn: unknown strategy");
}

} // namespace learn
