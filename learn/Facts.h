#pragma once
// What the comparisons so far have taught about the cards, kept by card, not by slot.
#include "learn/Answer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace learn {

// A row is the cards by slot, left to right; an empty slot holds NoCard.
inline constexpr int NoCard = -1;

// What recording one answer did.
struct Recorded {
    bool consistent = true; // false: the answer contradicts the facts, which stay as they were
    bool wasted = false;    // the answer already followed from the facts
    double bits = 0.0;      // log2 of the orders of the row left before over those left after
};

// Outcome of adding an answer without weighing it.
enum class Added { New, Implied, Contradiction };

// Answers close under transitivity; cards answered equal share one class and every fact about one is a
// fact about all of them. Cards are any ints other than NoCard; a card never compared is simply unknown.
class Facts {
  public:
    void clear();

    // Adds the answer for (left, right) and weighs it among the cards of the row (and the two compared,
    // should they lie elsewhere).
    Recorded record(int left, int right, Answer answer, std::span<const int> row);
    // The same without weighing: cheap, for strategies that replay their answers.
    Added add(int left, int right, Answer answer);

    // The answer the facts already give for (left, right), if any.
    std::optional<Answer> implied(int left, int right) const;

    // Linear extensions of the row's cards under the facts; known-equal cards count as one.
    std::uint64_t ordersLeft(std::span<const int> row) const;
    double bitsStillNeeded(std::span<const int> row) const;
    // Out of log2(n!) for the row's n cards.
    double bitsLearned(std::span<const int> row) const;
    // Whether the facts alone show the row, left to right, to be non-decreasing.
    bool provenInOrder(std::span<const int> row) const;

  private:
    int node(int card);
    std::optional<int> findNode(int card) const;

    bool less(int x, int y) const { return less_[static_cast<std::size_t>(x * capacity_ + y)] != 0; }

    std::unordered_map<int, int> nodeOfCard_;
    std::vector<int> classOf_; // by node: nodes answered equal share a class
    std::vector<char> less_;   // by node pair: x is known smaller than y; closed under transitivity
    int capacity_ = 0;         // nodes that less_ has room for
};

} // namespace learn
