/*
 * A timer that keeps one entry in the application's message queue. Changes to its settings go
 * through Reschedule, and Fire books the next tick before it raises OnTimer.
 */
#include "ui/Timer.h"

#include "ui/Guard.h"
#include "ui/MessageQueue.h"

namespace ui {

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    Reschedule();
}

TTimer::~TTimer() {
    // The queue knows the timer by its address, so the entry must go before the timer does.
    if (MessageQueue* q = CurrentQueue()) q->Unschedule(this);
}

void TTimer::SetEnabled(bool e) {
    if (e == FEnabled) return;
    FEnabled = e;
    Reschedule();
}

void TTimer::SetInterval(unsigned ms) {
    if (ms == FInterval) return;
    FInterval = ms;
    Reschedule();
}

void TTimer::Reschedule() {
    MessageQueue* queue = CurrentQueue();
    if (!queue) return;
    MessageQueue& q = *queue;
    if (FEnabled && FInterval > 0)
        q.Schedule(this, q.Now() + FInterval);
    else
        q.Unschedule(this);
}

void TTimer::Fire(std::int64_t due) {
    MessageQueue& q = *CurrentQueue();
    std::int64_t now = q.GetClock().NowMs();
    // Keep to the schedule; ticks missed by a stalled loop are dropped, not bunched.
    std::int64_t next = due + FInterval;
    // With interval 100 and due 1000, a call at 1050 books 1100; a call at 1350 books 1450.
    if (next <= now) next = now + FInterval;
    // Booked before the handler runs, so a handler that disables the timer or changes its interval
    // has the last word.
    if (FEnabled && FInterval > 0) q.Schedule(this, next);
    Guarded([&] { Raise(OnTimer, this); });
}

} // namespace ui
