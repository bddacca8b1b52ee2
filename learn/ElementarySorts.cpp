/*
 * Each sort runs one step at a time: decide returns the next comparison or swap, and answered
 * moves the shared fields on. A comparison must be answered before decide is called again, or the
 * same one comes back. A swap takes no answer, as the fields already stand past it. An empty Step
 * means the row is sorted.
 */
#include "learn/ElementarySorts.h"

namespace learn {

Step SelectionSort::decide() {
    while (front_ + 1 < cards()) {
        if (candidate_ < cards()) return {StepKind::Compare, candidate_, smallest_};
        const int front = front_;
        const int smallest = smallest_;
        smallest_ = ++front_;
        candidate_ = front_ + 1;
        if (smallest != front) return {StepKind::Swap, front, smallest};
    }
    return {};
}

void SelectionSort::answered(Answer answer) {
    // The candidate was asked about as the left card, so LeftSmaller makes it the new smallest; a
    // tie keeps the old one.
    if (answer == Answer::LeftSmaller) smallest_ = candidate_;
    ++candidate_;
}

Step BubbleSort::decide() {
    if (swapNext_) {
        swapNext_ = false;
        swappedInPass_ = true;
        ++left_;
        return {StepKind::Swap, left_ - 1, left_};
    }
    while (!done_) {
        if (left_ < end_) return {StepKind::Compare, left_, left_ + 1};
        // A pass without swaps ends the sort at once, leaving end_ as it was.
        done_ = !swappedInPass_ || --end_ == 0;
        left_ = 0;
        swappedInPass_ = false;
    }
    return {};
}

void BubbleSort::answered(Answer answer) {
    if (answer == Answer::RightSmaller)
        swapNext_ = true;
    else
        ++left_;
}

Step InsertionSort::decide() {
    if (swapNext_) {
        swapNext_ = false;
        --at_;
        return {StepKind::Swap, at_, at_ + 1};
    }
    for (; inserting_ < cards(); at_ = ++inserting_)
        if (at_ > 0) return {StepKind::Compare, at_ - 1, at_};
    return {};
}

void InsertionSort::answered(Answer answer) {
    if (answer == Answer::RightSmaller)
        swapNext_ = true;
    else
        at_ = ++inserting_;
}

} // namespace learn
