#include "learn/MergeInsertion.h"

#include <algorithm>

namespace learn {

namespace {

struct Pending {
    int item;
    int partner; // inserted below it; -1: anywhere in the chain
};

// Binary search over chain[0, end): at most ⌈log2(end + 1)⌉ comparisons.
void insertBelow(std::vector<int>& chain, std::size_t end, int item,
                 const std::function<bool(int, int)>& less) {
    std::size_t lo = 0;
    while (lo < end) {
        const std::size_t mid = (lo + end) / 2;
        if (less(item, chain[mid]))
            end = mid;
        else
            lo = mid + 1;
    }
    chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(lo), item);
}

} // namespace

std::vector<int> mergeInsertionSort(const std::vector<int>& items,
                                    const std::function<bool(int, int)>& less) {
    if (items.size() < 2) return items;

    // Pair the items and sort the larger of each pair.
    std::vector<int> larger;
    std::vector<std::pair<int, int>> pairs; // larger, smaller
    larger.reserve(items.size() / 2);
    pairs.reserve(items.size() / 2);
    for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
        const int a = items[k];
        const int b = items[k + 1];
        pairs.push_back(less(b, a) ? std::pair{a, b} : std::pair{b, a});
        larger.push_back(pairs.back().first);
    }
    larger = mergeInsertionSort(larger, less);
    auto smallerOf = [&](int big) {
        return std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == big; })
            ->second;
    };

    // The chain starts as the sorted larger items with the first one's partner below them all.
    std::vector<int> chain;
    chain.reserve(items.size());
    chain.push_back(smallerOf(larger[0]));
    chain.insert(chain.end(), larger.begin(), larger.end());
    std::vector<Pending> pending; // pending[i] is the (i + 2)-th smaller item
    pending.reserve(items.size() / 2);
    for (std::size_t i = 1; i < larger.size(); ++i)
        pending.push_back({smallerOf(larger[i]), larger[i]});
    if (items.size() % 2 == 1) pending.push_back({items.back(), -1});

    // Insert in groups ending at the Jacobsthal numbers 3, 5, 11, 21, ..., each group from its top down:
    // every item of group k then searches at most 2^k − 1 places, so it costs at most k comparisons.
    const int count = static_cast<int>(pending.size()) + 1; // smaller items, numbered from 1
    for (int done = 1, top = 3, previous = 1; done < count;) {
        for (int i = std::min(top, count); i > done; --i) {
            const Pending& p = pending[static_cast<std::size_t>(i - 2)];
            const auto end = p.partner < 0
                                 ? chain.size()
                                 : static_cast<std::size_t>(std::find(chain.begin(), chain.end(), p.partner) -
                                                            chain.begin());
            insertBelow(chain, end, p.item, less);
        }
        done = std::min(top, count);
        const int next = top + 2 * previous;
        previous = top;
        top = next;
    }
    return chain;
}

} // namespace learn
