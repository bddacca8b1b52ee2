#pragma once
// Moving the manual clock for tests: the queue itself does not know which clock it runs on.
#include "ui/Clock.h"
#include "ui/MessageQueue.h"

#include <cstdint>

namespace ui::test {

// Moves the clock forward by ms, stopping at each deadline on the way so that posted messages and timers
// run in order, each at its own time.
void AdvanceManual(MessageQueue& queue, ManualClock& clock, std::int64_t ms);
// The application's clock, which tests expect to be the manual one; throws when it is not.
ManualClock& TheManualClock();
// AdvanceManual on the application's queue and clock.
void AdvanceClock(std::int64_t ms);

} // namespace ui::test
