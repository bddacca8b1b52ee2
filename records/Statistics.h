// Figures over the recorded attempts, for the statistics window.
#pragma once

#include "records/Attempt.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace records {

struct CardCountStats {
    int cards = 0;
    int attempts = 0; // every recorded attempt, abandoned ones too
    int checked = 0;  // ended by showing the cards
    int inOrder = 0;
    // Over the attempts shown in order only: a row shown unsorted proves nothing about how few comparisons
    // sorting takes. Absent while there is none.
    std::optional<int> bestComparisons;
    std::optional<double> medianComparisons;
    std::optional<int> bestSwaps;
    std::optional<double> medianSwaps;

    // The share of checked attempts that were in order; 0 while none was checked.
    double inOrderRate() const { return checked ? static_cast<double>(inOrder) / checked : 0.0; }
    bool operator==(const CardCountStats&) const = default;
};

// One attempt in the plot of comparisons over time.
struct PlotPoint {
    std::int64_t startedMs = 0;
    int comparisons = 0;
    Ending ending = Ending::Left;
    bool operator==(const PlotPoint&) const = default;
};

// Gathers attempts one at a time, in any order.
class StatisticsBuilder {
  public:
    void add(int cards, Ending ending, int comparisons, int swaps);
    // One entry per card count, fewest cards first.
    std::vector<CardCountStats> result() const;

  private:
    struct Tally {
        CardCountStats stats;
        std::vector<int> comparisons;
        std::vector<int> swaps;
    };
    std::map<int, Tally> tallies_;
};

} // namespace records
