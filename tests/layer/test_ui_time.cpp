// Timers and posted messages under the manual clock.
#include "ui/Forms.h"
#include "ui/Panel.h"
#include "ui/Timer.h"
#include "ui/testing/ManualTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace ui;

namespace {
std::int64_t Now() {
    return Application->Queue().Now();
}

// A timer of `owner`, stopped, that ticks every `ms` once enabled.
TTimer* Stopped(TComponent& owner, unsigned ms, std::function<void()> tick) {
    auto* t = new TTimer(&owner);
    t->SetEnabled(false);
    t->SetInterval(ms);
    t->OnTimer = [tick = std::move(tick)](TObject*) { tick(); };
    return t;
}

class Closable : public TPanel {
  public:
    using TPanel::TPanel;
    int closes = 0;
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_CLOSE) ++closes;
        TPanel::WndProc(m);
    }
};
} // namespace

TEST(Timers, FireOnScheduleInOrderAndStopWhenDisabled) {
    TComponent owner(nullptr);
    std::vector<std::pair<char, std::int64_t>> fired;
    TTimer* a = Stopped(owner, 50, [&] { fired.push_back({'a', Now()}); });
    TTimer* b = nullptr;
    b = Stopped(owner, 30, [&] {
        fired.push_back({'b', Now()});
        if (fired.size() >= 4) b->SetEnabled(false);
    });
    std::int64_t t0 = Now();
    a->SetEnabled(true);
    b->SetEnabled(true);
    test::AdvanceClock(200);
    std::vector<std::pair<char, std::int64_t>> want{{'b', t0 + 30}, {'a', t0 + 50},  {'b', t0 + 60},
                                                    {'b', t0 + 90}, {'a', t0 + 100}, {'a', t0 + 150},
                                                    {'a', t0 + 200}};
    EXPECT_EQ(fired, want);
    // A timer that destroys itself from its own tick.
    a->OnTimer = [&](TObject*) { delete a; };
    test::AdvanceClock(50);
    EXPECT_EQ(owner.ComponentCount(), 1);
    test::AdvanceClock(500);
    EXPECT_FALSE(Application->Queue().HasPending());
}

TEST(PostedMessages, DeliveredLaterAndOnlyToControlsThatStillExist) {
    TForm form(Application);
    auto* alive = new Closable(&form);
    auto* doomed = new Closable(&form);
    auto handle = doomed->Handle();
    PostMessage(alive->Handle(), WM_CLOSE, 0, 0);
    PostMessage(handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(alive->closes, 0); // never at the post itself
    delete doomed;
    test::AdvanceClock(0);
    EXPECT_EQ(alive->closes, 1);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST(PostedMessages, GoBeforeTimersThatFallDueAtTheSameTime) {
    TForm form(Application);
    auto* c = new Closable(&form);
    std::vector<std::string> order;
    TTimer t(nullptr);
    t.SetInterval(10);
    t.OnTimer = [&](TObject*) {
        order.push_back(c->closes ? "timer after close" : "timer before close");
        t.SetEnabled(false);
    };
    PostMessage(c->Handle(), WM_CLOSE, 0, 0);
    test::AdvanceClock(10);
    EXPECT_EQ(order, std::vector<std::string>{"timer after close"});
}

TEST(Timers, WhatALateTickStartsKeepsToTheTicksOwnTime) {
    TComponent owner(nullptr);
    std::vector<std::int64_t> fired;
    TTimer* next = nullptr;
    next = Stopped(owner, 100, [&] {
        fired.push_back(Now());
        next->SetEnabled(false);
    });
    TTimer* first = nullptr;
    first = Stopped(owner, 30, [&] {
        fired.push_back(Now());
        first->SetEnabled(false);
        next->SetEnabled(true);
    });
    const std::int64_t t0 = Now();
    first->SetEnabled(true);
    // The loop comes round 15 ms after the tick was due, as it may while a frame is painted.
    test::TheManualClock().Set(t0 + 45);
    Application->Queue().RunDue();
    test::AdvanceClock(200);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{t0 + 30, t0 + 130}));
    EXPECT_EQ(Now(), t0 + 245); // and outside a tick, the clock's own time
}

TEST(Timers, HeldForAFrameWakeTheLoopOnlyWithIt) {
    MessageQueue& q = Application->Queue();
    TTimer t(nullptr);
    t.SetInterval(30);
    const std::int64_t due = Now() + 30;
    EXPECT_EQ(q.NextWake(), due);
    q.HoldTimersUntil(due + 10);
    EXPECT_EQ(q.NextWake(), due + 10);
    q.HoldTimersUntil(due + 20); // a later frame does not put off the earlier one
    EXPECT_EQ(q.NextWake(), due + 10);
    q.ReleaseTimers();
    EXPECT_EQ(q.NextWake(), due);
    // A timer due after the frame keeps its own time.
    q.HoldTimersUntil(due - 10);
    EXPECT_EQ(q.NextWake(), due);
    q.ReleaseTimers();
    t.SetEnabled(false);
}
