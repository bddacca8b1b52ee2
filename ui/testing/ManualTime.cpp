/*
 * Steps a manual clock from deadline to deadline and runs the queue at each stop, so that work
 * scheduled along the way sees its own time.
 */
#include "ui/testing/ManualTime.h"

#include "ui/Forms.h"

#include <algorithm>
#include <stdexcept>

namespace ui::test {

void AdvanceManual(MessageQueue& queue, ManualClock& clock, std::int64_t ms) {
    const std::int64_t target = clock.NowMs() + ms;
    queue.RunDue();
    // The deadline is asked for again after each run because a handler may add or remove work. A
    // negative value means that none is left.
    for (std::int64_t next = queue.NextDeadline(); next >= 0 && next <= target; next = queue.NextDeadline()) {
        // An overdue deadline must not turn the clock back.
        clock.Set(std::max(clock.NowMs(), next));
        queue.RunDue();
    }
    clock.Set(target);
    queue.RunDue();
}

ManualClock& TheManualClock() {
    auto* clock = Application ? dynamic_cast<ManualClock*>(&Application->GetClock()) : nullptr;
    if (!clock) throw std::logic_error("tests run the application on the manual clock");
    return *clock;
}

void AdvanceClock(std::int64_t ms) {
    AdvanceManual(Application->Queue(), TheManualClock(), ms);
}

} // namespace ui::test
