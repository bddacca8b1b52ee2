#pragma once
// What the coach says of a demonstration and of a hint.
#include "coach/Demonstration.h"
#include "learn/Hint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace coach {

// The strategy's name in the desktop's language.
std::string StrategyName(learn::StrategyKind kind);

// The demonstration's figures beside the bounds for its row.
std::vector<std::string> ResultLines(const DemoResult& r, bool running);

// A hint in plain words (the share of the possible orders any answer rules out, at least), then its exact
// figures. Slots from 1.
std::vector<std::string> HintLines(const learn::Hint& h);

} // namespace coach
