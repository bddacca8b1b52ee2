#pragma once
// The cards of a row as a partial order over their known-equal classes.
#include "learn/Facts.h"
#include "learn/LinearExtensions.h"

#include <span>
#include <vector>

namespace learn {

struct RowPoset {
    std::vector<int> classOfSlot;  // by slot: the class, or -1 for an empty slot
    std::vector<ElementSet> below; // by class: the classes known smaller
};

RowPoset rowPoset(const Facts& facts, std::span<const int> row);

} // namespace learn
