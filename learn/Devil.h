#pragma once
// The devil's deal: an adversary that decides the order as late as it can. Each answer leaves as many
// orders of the row as possible, so no method learns more than half of what is left from one comparison.
#include "learn/Facts.h"

#include <span>
#include <vector>

namespace learn {

// The answer for the pair (left, right) of the row that leaves more orders under the facts; what the facts
// give when they settle the pair already. On a tie, asItLies: the answer the cards as they lie give, so
// that nothing need be exchanged.
Answer devilsAnswer(const Facts& facts, std::span<const int> row, int left, int right, Answer asItLies);

// values[k] belongs to cards[k] (all distinct). Returns the same values dealt out again so that every fact
// between two of the cards holds, the smaller card getting the smaller value. Cards keep their values when
// they agree already; otherwise the order follows the old values wherever the facts leave a choice.
std::vector<int> agreeingValues(const Facts& facts, std::span<const int> cards, std::span<const int> values);

} // namespace learn
