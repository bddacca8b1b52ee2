/*
 * Attempts are tallied per card count as they arrive, and comparison and swap figures are kept
 * only for those shown in order. The bests and medians are worked out from these on request,
 * leaving the tallies unchanged, so more attempts can follow.
 */
#include "records/Statistics.h"

#include <algorithm>

namespace records {

namespace {

// The middle value, or the mean of the two middle ones.
std::optional<double> median(std::vector<int> values) {
    if (values.empty()) return std::nullopt;
    auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Only the middle has to be placed: nothing before mid is then greater, so the lower middle is
    // the largest there. For 7, 1, 5, 3 upper is 5, lower 3, the median 4.
    std::nth_element(values.begin(), mid, values.end());
    double upper = *mid;
    if (values.size() % 2) return upper;
    double lower = *std::max_element(values.begin(), mid);
    return (lower + upper) / 2;
}

std::optional<int> best(const std::vector<int>& values) {
    if (values.empty()) return std::nullopt;
    return *std::min_element(values.begin(), values.end());
}

} // namespace

void StatisticsBuilder::add(int cards, Ending ending, int comparisons, int swaps, std::int64_t startedMs) {
    Tally& t = tallies_[cards];
    t.stats.cards = cards;
    // The first attempt sets the time whatever its value, so the initial 0 never competes with a
    // real start.
    if (t.stats.attempts++ == 0 || startedMs > t.stats.latestStartedMs) t.stats.latestStartedMs = startedMs;
    if (ending == Ending::InOrder || ending == Ending::NotInOrder) ++t.stats.checked;
    if (ending != Ending::InOrder) return;
    ++t.stats.inOrder;
    t.comparisons.push_back(comparisons);
    t.swaps.push_back(swaps);
}

std::vector<CardCountStats> StatisticsBuilder::result() const {
    std::vector<CardCountStats> out;
    out.reserve(tallies_.size());
    for (const auto& [cards, t] : tallies_) {
        CardCountStats s = t.stats;
        s.bestComparisons = best(t.comparisons);
        s.medianComparisons = median(t.comparisons);
        s.bestSwaps = best(t.swaps);
        s.medianSwaps = median(t.swaps);
        out.push_back(s);
    }
    return out;
}

} // namespace records
