// Figures over the recorded attempts, for the statistics window.
#pragma once

#include "records/Attempt.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace records {

// Which attempts the figures are over. Either way an attempt given up before its first comparison is left
// out, as no try at sorting; and the plot leaves out every attempt without a comparison, which would stand
// at zero as a row sorted for nothing.
enum class Counted {
    OwnGames, // the player's own, without demonstrations and the devil's games
    AllKinds,
};

struct CardCountStats {
    int cards = 0;
    int attempts = 0; // given up ones too
    int checked = 0;  // ended by showing the cards
    int inOrder = 0;
    // Over the attempts shown in order only: a row shown unsorted proves nothing about how few comparisons
    // sorting takes. Absent while there is none.
    std::optional<int> bestComparisons;
    std::optional<double> medianComparisons;
    std::optional<int> bestSwaps;
    std::optional<double> medianSwaps;
    std::int64_t latestStartedMs = 0; // when the most recent of them started

    // The share of checked attempts that were in order; 0 while none was checked.
    double inOrderRate() const { return checked ? static_cast<double>(inOrder) / checked : 0.0; }
    bool operator==(const CardCountStats&) const = default;
};

// One attempt in the plot of comparisons over time.
struct PlotPoint {
    std::int64_t startedMs = 0;
    int comparisons = 0;
    Ending ending = Ending::Left;
    Kind kind = Kind::Played;
    bool operator==(const PlotPoint&) const = default;
};

// Gathers attempts one at a time, in any order.
class StatisticsBuilder {
  public:
    void add(int cards, Ending ending, int comparisons, int swaps, std::int64_t startedMs);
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
