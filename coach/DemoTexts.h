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

// "Compare slot 3 with slot 7: either answer leaves at most 60 of the 120 orders." Slots from 1.
std::string HintLine(const learn::Hint& h, std::uint64_t ordersLeft);

} // namespace coach
