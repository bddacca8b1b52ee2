#pragma once
// How far a row of values is from sorted, counted one way wherever it is shown or stored.
#include <span>

namespace learn {

// Pairs of values that stand in the wrong order, left to right; equal values are in order.
inline int pairsOutOfOrder(std::span<const int> values) {
    int pairs = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (values[i] > values[j]) ++pairs;
    return pairs;
}

} // namespace learn
