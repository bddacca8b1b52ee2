/*
 * Runs posted messages and due timers when the clock wakes it. Post and Schedule store work, and
 * Rearm asks the clock for the next wake; OnWake then calls RunDue, which delivers, fires and
 * rearms. FTimers orders timers by due time while FTimerKeys finds a timer's entry, so the two
 * must change together. The clock must outlive the queue, whose destructor still clears OnWake.
 */
#include "ui/MessageQueue.h"

#include "ui/Guard.h"
#include "ui/Timer.h"
#include "ui/WinControl.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {
MessageQueue* gCurrent = nullptr;
} // namespace

MessageQueue* CurrentQueue() {
    return gCurrent;
}

MessageQueue::MessageQueue(Clock& clock) : FClock(&clock) {
    FClock->OnWake = [this] { RunDue(); };
    if (!gCurrent) gCurrent = this;
}

MessageQueue::~MessageQueue() {
    FClock->OnWake = nullptr;
    if (gCurrent == this) gCurrent = nullptr;
}

void MessageQueue::Post(TAlive<TWinControl> target, unsigned msg, std::uintptr_t w, std::intptr_t l) {
    FPosted.push_back({target, msg, w, l});
    Rearm();
}

void MessageQueue::Schedule(TTimer* t, std::int64_t due) {
    Unschedule(t);
    // The sequence number keeps keys unique: two timers due at 50 fire in the order they were
    // scheduled.
    auto key = std::make_pair(due, FSeq++);
    FTimers[key] = t;
    FTimerKeys[t] = key;
    Rearm();
}

void MessageQueue::Unschedule(TTimer* t) {
    auto it = FTimerKeys.find(t);
    if (it == FTimerKeys.end()) return;
    FTimers.erase(it->second);
    FTimerKeys.erase(it);
    // With work left the wake already set stands; if it comes early, RunDue finds nothing due and
    // rearms.
    if (FTimers.empty() && FPosted.empty()) FClock->CancelWake();
}

std::int64_t MessageQueue::NextDeadline() const {
    if (!FPosted.empty()) return Now();
    if (FTimers.empty()) return -1;
    return FTimers.begin()->first.first;
}

void MessageQueue::HoldTimersUntil(std::int64_t ms) {
    FHoldUntil = FHoldUntil < 0 ? ms : std::min(FHoldUntil, ms);
    Rearm();
}

void MessageQueue::ReleaseTimers() {
    if (std::exchange(FHoldUntil, -1) >= 0) Rearm();
}

std::int64_t MessageQueue::NextWake() const {
    const std::int64_t next = NextDeadline();
    // Held until 116, a timer due at 105 wakes the loop at 116, but one due at 120 still at 120. A
    // posted message ignores the hold.
    return FPosted.empty() && next >= 0 && next < FHoldUntil ? FHoldUntil : next;
}

void MessageQueue::Rearm() {
    std::int64_t next = NextWake();
    if (next < 0)
        FClock->CancelWake();
    else
        FClock->WakeAt(next);
}

bool MessageQueue::DeliverOnePosted() {
    if (FPosted.empty()) return false;
    // Copied and popped before delivery, as the handler may post more or run a nested loop.
    Posted p = FPosted.front();
    FPosted.pop_front();
    // A message to a destroyed control is dropped.
    if (TWinControl* c = p.target.Get()) {
        Guarded([&] { c->Perform(p.msg, p.w, p.l); });
    }
    return true;
}

bool MessageQueue::FireOneTimer(std::int64_t upTo) {
    if (FTimers.empty()) return false;
    auto it = FTimers.begin();
    std::int64_t due = it->first.first;
    if (due > upTo) return false;
    TTimer* t = it->second;
    // Taken out before Fire, so a Schedule made while it runs adds a new entry that nothing here
    // erases.
    FTimers.erase(it);
    FTimerKeys.erase(t);
    if (OnTimerLateness) OnTimerLateness(FClock->NowUs() - due * 1000);
    FFiringDue = due;
    t->Fire(due);
    return true;
}

int MessageQueue::RunDue() {
    int n = 0;
    // Posted messages go before timers, as a message loop delivers them.
    while (DeliverOnePosted())
        ++n;
    // Read once: timers falling due after this moment wait for a later call.
    std::int64_t now = FClock->NowMs();
    // A handler may run a loop of its own that comes back here.
    const std::int64_t outer = FFiringDue;
    // What a tick posts is delivered at the tick's own time too.
    while (FireOneTimer(now)) {
        ++n;
        while (DeliverOnePosted())
            ++n;
    }
    FFiringDue = outer;
    Rearm();
    return n;
}

void PostMessage(TAlive<TWinControl> handle, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    CurrentQueue()->Post(handle, msg, wParam, lParam);
}

} // namespace ui
