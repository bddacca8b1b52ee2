#pragma once
// Learns the whole order by merge insertion, then puts it in place with the fewest swaps.
#include "learn/Facts.h"
#include "learn/Strategy.h"

#include <optional>
#include <utility>
#include <vector>

namespace learn {

// Asks nothing the answers so far already settle, so it never wastes a comparison; with distinct values it
// asks at most F(n) (the proven fewest for n ≤ 15), and its swaps are the fewest for the order learned.
class FewestComparisons : public Strategy {
  public:
    using Strategy::Strategy;

  private:
    Step decide() override;
    void answered(Answer answer) override;

    // Nothing moves until the order is known, so here each slot names its card.
    Facts known_;
    std::pair<int, int> asked_;
    std::optional<std::vector<std::pair<int, int>>> swaps_; // once the order is known
    std::size_t swapsMade_ = 0;
};

} // namespace learn
