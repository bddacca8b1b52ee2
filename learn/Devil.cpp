#include "learn/Devil.h"

#include <algorithm>

namespace learn {

Answer devilsAnswer(const Facts& facts, std::span<const int> row, int left, int right, Answer asItLies) {
    if (auto known = facts.implied(left, right)) return *known;
    auto ordersIf = [&](Answer a) {
        Facts f = facts;
        f.add(left, right, a);
        return f.ordersLeft(row);
    };
    const auto leftSmaller = ordersIf(Answer::LeftSmaller), rightSmaller = ordersIf(Answer::RightSmaller);
    if (leftSmaller == rightSmaller) return asItLies;
    return leftSmaller > rightSmaller ? Answer::LeftSmaller : Answer::RightSmaller;
}

std::vector<int> agreeingValues(const Facts& facts, std::span<const int> cards, std::span<const int> values) {
    const std::size_t n = cards.size();
    // A linear extension of the facts, taking at each step the card of least old value among those whose
    // known smaller cards are all placed: the old order itself when it agrees.
    std::vector<bool> placed(n, false);
    std::vector<std::size_t> order;
    while (order.size() < n) {
        std::size_t best = n;
        for (std::size_t k = 0; k < n; ++k) {
            if (placed[k]) continue;
            bool free = true;
            for (std::size_t s = 0; s < n && free; ++s)
                if (!placed[s] && s != k && facts.implied(cards[s], cards[k]) == Answer::LeftSmaller)
                    free = false;
            if (free && (best == n || values[k] < values[best])) best = k;
        }
        if (best == n) break; // contradictory facts: cannot happen for answers about one row
        placed[best] = true;
        order.push_back(best);
    }
    std::vector<int> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> result(values.begin(), values.end());
    for (std::size_t r = 0; r < order.size(); ++r)
        result[order[r]] = sorted[r];
    return result;
}

} // namespace learn
