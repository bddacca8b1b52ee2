#include "learn/LinearExtensions.h"

#include <bit>
#include <stdexcept>

namespace learn {

namespace {

void checkSize(std::size_t k) {
    if (k > MaxElements) throw std::length_error("learn: too many elements for a linear extension count");
}

// ways[S]: the orders in which the down-set S can come first; zero where S is no down-set.
std::vector<std::uint64_t> prefixWays(std::span<const ElementSet> below) {
    const ElementSet all = (ElementSet{1} << below.size()) - 1;
    std::vector<std::uint64_t> ways(std::size_t{all} + 1, 0);
    ways[0] = 1;
    for (ElementSet s = 0; s < all; ++s) {
        if (ways[s] == 0) continue;
        for (ElementSet rest = all & ~s; rest != 0; rest &= rest - 1) {
            const int e = std::countr_zero(rest);
            if ((below[e] & ~s) == 0) ways[s | (ElementSet{1} << e)] += ways[s];
        }
    }
    return ways;
}

std::uint64_t binomial(int n, int k) {
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

} // namespace

std::uint64_t countLinearExtensions(std::span<const ElementSet> below) {
    checkSize(below.size());
    const int k = static_cast<int>(below.size());
    // Elements not comparable through any chain fall into separate components; their orders interleave
    // freely, so each component is counted on its own. With few facts this avoids nearly all the work.
    std::vector<int> component(k);
    for (int a = 0; a < k; ++a)
        component[a] = a;
    auto root = [&](int a) {
        while (component[a] != a)
            a = component[a] = component[component[a]];
        return a;
    };
    for (int a = 0; a < k; ++a)
        for (ElementSet b = below[a]; b != 0; b &= b - 1)
            component[root(std::countr_zero(b))] = root(a);

    std::uint64_t total = 1;
    int placed = 0;
    for (int r = 0; r < k; ++r) {
        if (root(r) != r) continue;
        std::vector<int> members;
        for (int a = 0; a < k; ++a)
            if (root(a) == r) members.push_back(a);
        std::vector<int> local(k, -1);
        for (int i = 0; i < static_cast<int>(members.size()); ++i)
            local[members[i]] = i;
        std::vector<ElementSet> sub(members.size(), 0);
        for (int i = 0; i < static_cast<int>(members.size()); ++i)
            for (ElementSet b = below[members[i]]; b != 0; b &= b - 1)
                sub[i] |= ElementSet{1} << local[std::countr_zero(b)];
        const int size = static_cast<int>(members.size());
        const std::uint64_t own = size == 1 ? 1 : prefixWays(sub).back();
        placed += size;
        total = total * binomial(placed, size) * own;
    }
    return total;
}

std::vector<std::vector<std::uint64_t>> countPlacedBefore(std::span<const ElementSet> below) {
    checkSize(below.size());
    const int k = static_cast<int>(below.size());
    std::vector<std::vector<std::uint64_t>> before(k, std::vector<std::uint64_t>(k, 0));
    if (k == 0) return before;
    const ElementSet all = (ElementSet{1} << k) - 1;
    const auto ways = prefixWays(below);
    // after[S]: the orders in which the rest can follow the down-set S.
    std::vector<std::uint64_t> after(ways.size(), 0);
    after[all] = 1;
    for (ElementSet s = all; s-- > 0;) {
        if (ways[s] == 0) continue;
        for (ElementSet rest = all & ~s; rest != 0; rest &= rest - 1) {
            const int e = std::countr_zero(rest);
            if ((below[e] & ~s) == 0) after[s] += after[s | (ElementSet{1} << e)];
        }
    }
    // Each extension places a right after some down-set S; it puts a before b exactly when b is not in S.
    for (ElementSet s = 0; s < all; ++s) {
        if (ways[s] == 0) continue;
        for (ElementSet rest = all & ~s; rest != 0; rest &= rest - 1) {
            const int a = std::countr_zero(rest);
            if ((below[a] & ~s) != 0) continue;
            const ElementSet with = s | (ElementSet{1} << a);
            const std::uint64_t w = ways[s] * after[with];
            for (ElementSet later = all & ~with; later != 0; later &= later - 1)
                before[a][std::countr_zero(later)] += w;
        }
    }
    return before;
}

} // namespace learn
