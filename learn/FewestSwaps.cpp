#include "learn/FewestSwaps.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace learn {

namespace {

// A misplaced slot holding value class `from` where sorted order wants class `to` is an edge from -> to.
// These edges split into cycles, and a cycle of k edges takes k − 1 swaps, so the fewest swaps are
// (misplaced slots) − (the most cycles they split into). With distinct values the split is unique; with
// equal values it is searched for, one cycle through the first remaining edge at a time, remembering
// the best for each remaining multiset of edges.
class CycleSearch {
  public:
    struct Edge {
        int from = 0;
        int to = 0;
        std::vector<int> slots;
    };

    explicit CycleSearch(std::vector<Edge> edges) : edges_(std::move(edges)) {
        std::size_t states = 1;
        for (const Edge& e : edges_) {
            place_.push_back(states);
            states *= e.slots.size() + 1;
        }
        most_.assign(states, -1);
        full_ = states - 1;
    }

    // The cycles of a best split, each as its edges in path order.
    std::vector<std::vector<int>> bestSplit() {
        std::vector<std::vector<int>> cycles;
        for (std::size_t state = full_; state != 0;) {
            const int target = most(state);
            std::size_t next = state;
            cyclesThroughFirst(state, [&](const std::vector<int>& cycle, std::size_t rest) {
                if (next == state && 1 + most(rest) == target) {
                    cycles.push_back(cycle);
                    next = rest;
                }
            });
            state = next;
        }
        return cycles;
    }

    const Edge& edge(int e) const { return edges_[e]; }

  private:
    std::size_t count(std::size_t state, int e) const {
        return state / place_[e] % (edges_[e].slots.size() + 1);
    }

    int most(std::size_t state) {
        if (state == 0) return 0;
        if (most_[state] >= 0) return most_[state];
        int best = 0;
        cyclesThroughFirst(
            state, [&](const std::vector<int>&, std::size_t rest) { best = std::max(best, 1 + most(rest)); });
        return most_[state] = best;
    }

    // Calls found(cycle, state without it) for every simple cycle through the first remaining edge.
    void cyclesThroughFirst(std::size_t state,
                            const std::function<void(const std::vector<int>&, std::size_t)>& found) {
        int first = 0;
        while (count(state, first) == 0)
            ++first;
        std::vector<int> path{first};
        std::vector<int> visited{edges_[first].from};
        std::function<void(int, std::size_t)> extend = [&](int at, std::size_t rest) {
            if (at == edges_[first].from) {
                found(path, rest);
                return;
            }
            visited.push_back(at);
            for (int e = 0; e < static_cast<int>(edges_.size()); ++e) {
                if (edges_[e].from != at || count(rest, e) == 0) continue;
                if (std::find(visited.begin() + 1, visited.end(), edges_[e].to) != visited.end()) continue;
                path.push_back(e);
                extend(edges_[e].to, rest - place_[e]);
                path.pop_back();
            }
            visited.pop_back();
        };
        extend(edges_[first].to, state - place_[first]);
    }

    std::vector<Edge> edges_;
    std::vector<std::size_t> place_;
    std::vector<std::int8_t> most_;
    std::size_t full_ = 0;
};

} // namespace

std::vector<std::pair<int, int>> fewestSwaps(std::span<const int> values) {
    std::vector<int> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<CycleSearch::Edge> edges;
    for (int slot = 0; slot < static_cast<int>(values.size()); ++slot) {
        if (values[slot] == sorted[slot]) continue;
        auto same = [&](const CycleSearch::Edge& e) {
            return e.from == values[slot] && e.to == sorted[slot];
        };
        auto it = std::find_if(edges.begin(), edges.end(), same);
        if (it == edges.end()) it = edges.insert(edges.end(), {values[slot], sorted[slot], {}});
        it->slots.push_back(slot);
    }
    CycleSearch search(edges);
    std::vector<std::size_t> used(edges.size(), 0);
    std::vector<std::pair<int, int>> swaps;
    for (const auto& cycle : search.bestSplit()) {
        // Each swap puts the first slot's wanted value in place and passes the displaced value along.
        std::vector<int> slots;
        for (int e : cycle)
            slots.push_back(search.edge(e).slots[used[e]++]);
        for (std::size_t k = 0; k + 1 < slots.size(); ++k)
            swaps.emplace_back(std::min(slots[k], slots[k + 1]), std::max(slots[k], slots[k + 1]));
    }
    return swaps;
}

} // namespace learn
