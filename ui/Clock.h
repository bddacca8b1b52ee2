#pragma once
// Time for timers and posted messages. The real clock sleeps until the next deadline;
// the manual one moves only when a test sets it, and never wakes anyone by itself.
#include <cstdint>
#include <functional>

namespace ui {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
    virtual std::int64_t NowUs() const { return NowMs() * 1000; }
    // Asks to be woken at the deadline (or at once, for 0 or less); a later request replaces it.
    virtual void WakeAt(std::int64_t deadlineMs) = 0;
    virtual void CancelWake() = 0;
    // Run when a requested wake comes; the queue that uses the clock sets it.
    std::function<void()> OnWake;
};

class ManualClock : public Clock {
  public:
    std::int64_t NowMs() const override { return FNow; }
    void WakeAt(std::int64_t) override {}
    void CancelWake() override {}
    void Set(std::int64_t ms) { FNow = ms; }

  private:
    std::int64_t FNow = 0;
};

} // namespace ui
