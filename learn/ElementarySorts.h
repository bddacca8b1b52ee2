#pragma once
// The methods a beginner meets first: selection, bubble and insertion sort, by swaps of two slots.
#include "learn/Strategy.h"

namespace learn {

// Finds the smallest of the unsorted part and swaps it to the front: n(n−1)/2 comparisons always, at most
// n − 1 swaps.
class SelectionSort : public Strategy {
  public:
    using Strategy::Strategy;

  private:
    Step decide() override;
    void answered(Answer answer) override;

    int front_ = 0;
    int smallest_ = 0;
    int candidate_ = 1; // compared with smallest_ next
};

// Swaps neighbours out of order, pass after pass, until a pass swaps nothing.
class BubbleSort : public Strategy {
  public:
    using Strategy::Strategy;

  private:
    Step decide() override;
    void answered(Answer answer) override;

    int end_ = cards() - 1; // the pass compares neighbours up to here
    int left_ = 0;          // the pair (left_, left_ + 1) is next
    bool swapNext_ = false;
    bool swappedInPass_ = false;
    bool done_ = false;
};

// Moves each card left by neighbour swaps until the card before it is not larger.
class InsertionSort : public Strategy {
  public:
    using Strategy::Strategy;

  private:
    Step decide() override;
    void answered(Answer answer) override;

    int inserting_ = 1; // the card that started at this slot is being moved left
    int at_ = 1;        // where it is now
    bool swapNext_ = false;
};

} // namespace learn
