#pragma once
// One queue for posted messages and timers, driven by the application's clock.
#include "ui/Clock.h"
#include "ui/Component.h"
#include "ui/Types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace ui {

class TTimer;
class TWinControl;

class MessageQueue {
  public:
    // The first queue made becomes the current one, until it goes.
    explicit MessageQueue(Clock& clock);
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    Clock& GetClock() const { return *FClock; }
    // While a timer fires, the time it was due: what its handler starts keeps to the schedule, however late
    // the tick itself ran.
    std::int64_t Now() const { return FFiringDue >= 0 ? FFiringDue : FClock->NowMs(); }

    void Post(TAlive<TWinControl> target, unsigned msg, std::uintptr_t w, std::intptr_t l);
    void Schedule(TTimer* t, std::int64_t due);
    void Unschedule(TTimer* t);

    // Delivers every posted message, then every timer due by now; returns how many ran.
    int RunDue();
    bool HasPending() const { return !FPosted.empty() || !FTimers.empty(); }
    std::int64_t NextDeadline() const; // -1 when nothing is scheduled
    // When the clock is to wake the loop: the next deadline, or a frame that timers are held for.
    std::int64_t NextWake() const;
    // Told how late each timer tick is against its schedule, in microseconds.
    std::function<void(std::int64_t lateUs)> OnTimerLateness;

    // Tells the clock when to wake next.
    void Rearm();

    // A frame is on its way at `ms`, and whoever paints it runs the due timers first: timers due before
    // it need not wake the loop, as what they change is seen with that frame and not before.
    void HoldTimersUntil(std::int64_t ms);
    void ReleaseTimers();

  private:
    bool DeliverOnePosted();
    bool FireOneTimer(std::int64_t upTo);

    Clock* FClock;
    struct Posted {
        TAlive<TWinControl> target;
        unsigned msg;
        std::uintptr_t w;
        std::intptr_t l;
    };
    std::deque<Posted> FPosted;
    // Ordered by due time, then by the order in which they were scheduled.
    std::map<std::pair<std::int64_t, std::uint64_t>, TTimer*> FTimers;
    std::map<TTimer*, std::pair<std::int64_t, std::uint64_t>> FTimerKeys;
    std::uint64_t FSeq = 0;
    std::int64_t FFiringDue = -1;
    std::int64_t FHoldUntil = -1;
};

// The application's queue; nullptr when there is none.
MessageQueue* CurrentQueue();

// Queues a message for a windowed control's handle; it is delivered later, and only if the control still
// exists.
void PostMessage(TAlive<TWinControl> handle, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);

} // namespace ui
