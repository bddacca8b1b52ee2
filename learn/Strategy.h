#pragma once
// Sorting strategies as step machines that see nothing but the answers to their own comparisons.
#include "learn/Answer.h"
#include "learn/Bounds.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace learn {

enum class StepKind { Compare, Swap, Done };

// Slots are positions 0..n−1 of the row being sorted; for Compare and Swap, i < j.
struct Step {
    StepKind kind = StepKind::Done;
    int i = -1;
    int j = -1;

    friend bool operator==(const Step&, const Step&) = default;
};

// The caller asks next(); for a Compare it calls answer() (LeftSmaller: slot i's card is the smaller)
// before asking again, and for a Swap it exchanges the two slots' cards before asking again. Answers must
// come from one row: a strategy trusts them and never reads a value.
class Strategy {
  public:
    explicit Strategy(int cards) : cards_(cards) {}
    virtual ~Strategy() = default;
    Strategy(const Strategy&) = delete;
    Strategy& operator=(const Strategy&) = delete;

    // The same Compare again until it is answered.
    Step next();
    void answer(Answer answer);

    int cards() const { return cards_; }

  protected:
    // The step after the last one was answered or made; Compare and Swap may name their slots either way.
    virtual Step decide() = 0;
    // The answer to the Compare that decide() gave, as seen from its first slot.
    virtual void answered(Answer answer) = 0;

  private:
    int cards_;
    Step pending_;
    bool flipped_ = false; // pending_ names decide()'s slots the other way round
    bool waiting_ = false; // pending_ is a Compare not yet answered
};

enum class StrategyKind { SelectionSort, BubbleSort, InsertionSort, FewestComparisons };

inline constexpr std::array<StrategyKind, 4> AllStrategies{
    StrategyKind::SelectionSort, StrategyKind::BubbleSort, StrategyKind::InsertionSort,
    StrategyKind::FewestComparisons};

std::unique_ptr<Strategy> makeStrategy(StrategyKind kind, int cards);
// English; the coach translates it.
std::string_view displayName(StrategyKind kind);
WorstCase worstCase(StrategyKind kind, int cards);

} // namespace learn
