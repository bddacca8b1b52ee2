#pragma once
// The coach's lines of text, from what the player has learned. Before the cards are shown, nothing here may
// depend on a value unless the facts prove the order.
#include "coach/Knowledge.h"

#include <string>
#include <vector>

namespace coach {

struct CoachTexts {
    std::string cards, comparisons, moves, bits, orders, proof;
    // In words a pupil reads, below the cards' line: the answers found, the comparisons that told nothing
    // (or the deal's own arrow); the proof is the line after them. Empty ones are not shown.
    std::vector<std::string> plain;
    std::string recentTitle;
    std::vector<std::string> recent; // newest first
    std::string checkTitle;
    std::vector<std::string> check; // empty unless the cards are face up
};

CoachTexts TextsOf(const Knowledge& k);

// "3 < 5: 1.00 bits": the slots of the two cards (1 the leftmost) and what the answer taught.
std::string ComparisonText(const Comparison& c);

} // namespace coach
