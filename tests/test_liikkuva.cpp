// Timed glide: timing arithmetic, positions per tick, arrival, refusals and the one-shot carrier's life.
#include "motion/Liikkuva.h"

#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Reads the clock of the message queue, so recorded times can be compared exactly with a start
// time plus whole intervals.
std::int64_t Now() {
    return ui::Application->Queue().Now();
}

// Sets *flag when the component it belongs to is destroyed.
struct Sentinel : ui::TComponent {
    // The flag belongs to the test and has to outlive the component, since the destructor writes
    // through it. Making the sentinel owned by a carrier lets a test learn of the carrier's end
    // without touching a dead pointer.
    bool* flag;
    Sentinel(ui::TComponent* owner, bool* f) : ui::TComponent(owner), flag(f) {}
    ~Sentinel() override { *flag = true; }
};

struct Recorder {
    std::vector<std::int64_t> times;
    std::vector<ui::TPoint> pts;
    int arrivals = 0;
    std::int64_t arriveTime = -1;
    ui::TControl* arrived = nullptr;
    ui::TWinControl* parentAtArrival = nullptr;
    int tag = 0;

    // The handlers capture this, so the recorder must stay in place and outlive the glides of the
    // carrier it is attached to.
    void Attach(TLiikkuva* l) {
        l->OnMove = [this](ui::TControl*, ui::TPoint pt, int) {
            times.push_back(Now());
            pts.push_back(pt);
        };
        l->OnArrive = [this](ui::TControl* o, int data) { Arrive(o, data); };
    }
    void Arrive(ui::TControl* o, int data) {
        ++arrivals;
        arriveTime = Now();
        arrived = o;
        // The parent is read during the event itself, because the test may give the control a new
        // parent afterwards.
        parentAtArrival = o->Parent();
        tag = data;
    }
};

class GlideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f = new ui::TForm(ui::Application);
        f->SetClientSize(640, 480);
        f->Show();
        box = new ui::TPaintBox(f);
        box->SetParent(f);
        // The corner (10, 20) is the start from which the tests below work out their
        // displacements.
        box->SetBounds(10, 20, 30, 40);
    }
    // Components created with the form as owner go with it, so the tests need not delete the box
    // or their panels.
    void TearDown() override { delete f; }

    ui::TForm* f = nullptr;
    ui::TPaintBox* box = nullptr;
};

// Offset of step k of n along a displacement d: the quotient first, then the product, halves to even.
int Offset(int k, int d, int n) {
    // The order of the operations shows in the result. For 82 over 20 at step 15, 15 * (82 / 20.0)
    // falls just below 61.5 and gives 61, while 15 * 82 / 20 is exactly 61.5 and would give 62.
    return int(std::nearbyint(k * (double(d) / n)));
}

void ExpectTicks(const Recorder& r, std::int64_t t0, int interval, int steps, ui::TPoint from, ui::TPoint d) {
    // There are steps + 1 positions, as the start is reported too. This assertion protects the
    // indexing below, but it leaves only this helper: the calling test goes on.
    ASSERT_EQ(r.times.size(), std::size_t(steps + 1));
    for (int k = 0; k <= steps; ++k) {
        SCOPED_TRACE(k);
        // The first tick comes one interval after the start and still shows step 0, so step k
        // falls at (k + 1) intervals. With 20 steps of 50 ms the arrival is at 1050 ms, not 1000.
        EXPECT_EQ(r.times[std::size_t(k)], t0 + std::int64_t(k + 1) * interval);
        EXPECT_EQ(r.pts[std::size_t(k)],
                  ui::Point(from.X + Offset(k, d.X, steps), from.Y + Offset(k, d.Y, steps)));
    }
    EXPECT_EQ(r.pts.back(), ui::Point(from.X + d.X, from.Y + d.Y));
    EXPECT_EQ(r.arrivals, 1);
    // Arrival is reported in the same tick as the last move.
    EXPECT_EQ(r.arriveTime, r.times.back());
}

// One row of settings for a carrier, the displacement to glide, and the interval and step count
// that should follow from them.
struct TimingCase {
    const char* name;
    int steps, timeMs, speed, interval;
    ui::TPoint d;
    int expInterval, expSteps;
    std::vector<int> xOffsets; // when given, the exact x offsets visited
};

TEST_F(GlideTest, TimingTable) {
    // With a speed, the time is distance over speed: 500 points at 400 per second take 1250 ms,
    // and 1250 / 20 = 62.5 gives an interval of 62. For 100 points it is 250 ms, whose 12.5 ms
    // steps are raised to 30, leaving 250 / 30 = 8 steps. A time that rounds to 0 falls back to
    // the set 1000 ms, and there is at least one step.
    const TimingCase cases[] = {
        // 82 over 20 steps passes 61.49999999999999 at step 15: the quotient is taken first.
        {"defaults", 20, 1000, 0, 0, {82, 166}, 50, 20, {}},
        {"speed 400 over 500", 20, 1000, 400, 0, {300, 400}, 62, 20, {}},
        {"speed 400 over 100: 30 ms floor",
         20,
         1000,
         400,
         0,
         {60, 80},
         30,
         8,
         {0, 8, 15, 22, 30, 38, 45, 52, 60}},
        {"speed 400 over 0", 20, 1000, 400, 0, {0, 0}, 50, 20, {}},
        {"speed 2000 over 1: half rounds to 0", 20, 1000, 2000, 0, {1, 0}, 50, 20, {}},
        {"speed 1000 over 10: one step", 20, 1000, 1000, 0, {6, 8}, 30, 1, {0, 6}},
        {"steps from interval 0", 0, 1000, 0, 0, {100, 0}, 100, 10, {}},
        {"steps from interval 20", 0, 1000, 0, 20, {100, 0}, 30, 33, {}},
        {"interval 250 over 100 ms", 0, 100, 0, 250, {100, 0}, 250, 1, {0, 100}},
        {"5 over 2 steps", 2, 1000, 0, 0, {5, 0}, 500, 2, {0, 2, 5}},
        {"3 over 2 steps", 2, 1000, 0, 0, {3, 0}, 500, 2, {0, 2, 3}},
        {"-5 over 2 steps", 2, 1000, 0, 0, {-5, 0}, 500, 2, {0, -2, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Arrival leaves the box without a parent, so each case first puts it back at its starting
        // place.
        box->SetParent(f);
        box->SetBounds(10, 20, 30, 40);
        auto* l = new TLiikkuva(f);
        l->SetSteps(c.steps);
        l->SetTimeMs(c.timeMs);
        l->SetSpeedPts(c.speed);
        l->SetInterval(c.interval);
        Recorder r;
        r.Attach(l);
        std::int64_t t0 = Now();
        ASSERT_TRUE(l->KuljetaPt(box, f, {10 + c.d.X, 20 + c.d.Y}, 3));
        EXPECT_TRUE(l->Moving());
        // The extra second lets a tick after arrival show up, which would break the exact count in
        // ExpectTicks.
        ui::test::Advance(std::int64_t(c.expSteps + 1) * c.expInterval + 1000);
        EXPECT_FALSE(l->Moving());
        ExpectTicks(r, t0, c.expInterval, c.expSteps, {10, 20}, c.d);
        // The length of r.pts is tested again because a failed assertion in ExpectTicks does not
        // end this test.
        for (std::size_t k = 0; k < c.xOffsets.size() && k < r.pts.size(); ++k)
            EXPECT_EQ(r.pts[k].X - 10, c.xOffsets[k]) << "step " << k;
        // A carrier made directly stays on its container, empty, after arrival.
        EXPECT_EQ(l->Parent(), f);
        EXPECT_EQ(l->ControlCount(), 0);
        delete l;
    }
}

TEST_F(GlideTest, PaceOfOneShotGlides) {
    // The sign of v chooses its meaning: a positive value is a speed, a negative one is a time in
    // milliseconds. So -300 means 300 ms, and at 30 ms a step that makes 10 steps.
    struct PaceCase {
        int v;
        int expTimeMs, expSpeed, expInterval, expSteps;
    } cases[] = {
        {0, 0, 0, 50, 20},      // 0 falls back to 1000 ms at the start
        {-300, 300, 0, 30, 10}, // 300 / 20 = 15 ms is raised to 30
        {400, 1000, 400, 62, 20},
    };
    auto* target = new ui::TPanel(f);
    target->SetParent(f);
    target->SetBounds(310, 420, 50, 50); // 500 points from the box
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        box->SetParent(f);
        box->SetBounds(10, 20, 30, 40);
        Recorder r;
        std::int64_t t0 = Now();
        ASSERT_TRUE(Kuljeta(
            box, target, [&](ui::TControl* o, int data) { r.Arrive(o, data); }, 4, c.v));
        // The one-shot call returns only whether the glide began. While it runs, the carrier can
        // be reached as the parent of the box.
        auto* l = dynamic_cast<TLiikkuva*>(box->Parent());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->TimeMs(), c.expTimeMs);
        EXPECT_EQ(l->SpeedPts(), c.expSpeed);
        EXPECT_EQ(l->Steps(), 20);
        EXPECT_EQ(l->Interval(), 0);
        // Setting the handler after the start misses nothing, since the first tick comes a whole
        // interval later. Arrivals already reach r through the callback passed to Kuljeta.
        l->OnMove = [&](ui::TControl*, ui::TPoint pt, int) {
            r.times.push_back(Now());
            r.pts.push_back(pt);
        };
        // The recorder lives for one pass of the loop and the callbacks refer to it, so the glide
        // has to end within the pass.
        ui::test::Advance(std::int64_t(c.expSteps + 1) * c.expInterval + 100);
        ExpectTicks(r, t0, c.expInterval, c.expSteps, {10, 20}, {300, 400});
        EXPECT_EQ(r.tag, 4);
    }
}

TEST_F(GlideTest, SecondStartIsRefusedAndFirstGlideEndsNormally) {
    auto* other = new ui::TLabel(f);
    other->SetParent(f);
    other->SetBounds(100, 100, 20, 10);
    auto* l = new TLiikkuva(f);
    Recorder r;
    r.Attach(l);
    ASSERT_TRUE(l->KuljetaPt(box, f, {210, 120}, 11));
    // The default interval is 50 ms, so the ticks at 50 and 100 have passed.
    ui::test::Advance(120); // two ticks in
    // A busy carrier refuses all three ways of starting, and the refusal must leave the other
    // control where it was and the running glide untouched.
    EXPECT_FALSE(l->KuljetaPt(other, f, {0, 0}, 99));
    EXPECT_FALSE(l->Kuljeta(other, f, 99));
    EXPECT_FALSE(l->KuljetaCtrlPt(other, f, {5, 5}, 99));
    EXPECT_EQ(other->Parent(), f);
    EXPECT_EQ(other->Left(), 100);
    EXPECT_EQ(box->Parent(), l);

    ui::test::Advance(2000);
    EXPECT_EQ(r.arrivals, 1);
    EXPECT_EQ(r.arrived, box);
    EXPECT_EQ(r.tag, 11);
    // The box is taken off the carrier before the arrival event, so a handler finds it without a
    // parent.
    EXPECT_EQ(r.parentAtArrival, nullptr);
    EXPECT_EQ(r.pts.back(), ui::Point(210, 120));
    EXPECT_EQ(r.times.size(), 21u);
    EXPECT_EQ(box->Parent(), nullptr);
    // The box lay at the corner of its carrier and keeps those coordinates. The place it reached
    // is known from the last OnMove point, and whoever gives it a new parent must also set its
    // position.
    EXPECT_EQ(box->Left(), 0);
    EXPECT_EQ(box->Top(), 0);

    // Idle again, the same carrier glides once more.
    box->SetParent(f);
    // The box now starts at (0, 0), its own destination. A glide over no distance still runs its
    // ticks and reports an arrival.
    EXPECT_TRUE(l->KuljetaPt(box, f, {0, 0}, 12));
    ui::test::Advance(2000);
    EXPECT_EQ(r.arrivals, 2);
    EXPECT_EQ(r.tag, 12);
    delete l;
}

TEST_F(GlideTest, OneShotCarrierLifeAndLayering) {
    auto* pile = new ui::TPanel(f);
    pile->SetParent(f);
    pile->SetColor(ui::clYellow);
    pile->SetBounds(5, 100, 200, 120);
    auto* label = new ui::TLabel(f); // follows its parent's colour
    label->SetParent(pile);
    label->SetBounds(4, 6, 30, 12);
    auto* target = new ui::TPanel(f);
    target->SetParent(pile); // the target need not lie directly on the form
    target->SetBounds(150, 10, 40, 40);
    ASSERT_EQ(label->Color(), ui::clYellow);

    int components = f->ComponentCount();
    Recorder r;
    ASSERT_TRUE(KuljetaCtrlPt(
        label, target, {2, 3}, [&](ui::TControl* o, int d) { r.Arrive(o, d); }, 8, 0));
    auto* l = dynamic_cast<TLiikkuva*>(label->Parent());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Owner(), f);
    EXPECT_EQ(f->ComponentCount(), components + 1);
    bool destroyed = false;
    // The sentinel is owned by the carrier, not by the form, so it does not disturb the component
    // counts of the form.
    new Sentinel(l, &destroyed);

    // Lifted at its place into a carrier of its size, the carrier on top of the form's children.
    EXPECT_EQ(l->Parent(), f);
    EXPECT_TRUE(l->Visible());
    // In form coordinates the label stood at 5 + 4 = 9 and 100 + 6 = 106. Inside the carrier it
    // moves to (0, 0), so nothing shifts on screen when it is lifted.
    EXPECT_EQ(l->BoundsRect(), ui::Bounds(9, 106, 30, 12));
    EXPECT_EQ(label->BoundsRect(), ui::Bounds(0, 0, 30, 12));
    EXPECT_EQ(f->Controls(f->ControlCount() - 1), l);
    EXPECT_EQ(label->Color(), ui::clYellow);

    // Mid-way the label still takes the mouse, above the panel it crosses.
    ui::test::Advance(550);
    ui::TPoint mid = ui::test::OnForm(label, 5, 5);
    EXPECT_EQ(ui::input::ControlAt(f, mid), label);

    // Up to the last tick, then the last tick itself.
    ui::test::Advance(450);
    ASSERT_EQ(r.arrivals, 0);
    // Calling the tick directly brings about the arrival without running the queue, so the state
    // before the close message is delivered can be examined.
    l->FTimerTimer(nullptr);
    EXPECT_EQ(r.arrivals, 1);
    EXPECT_EQ(r.tag, 8);
    EXPECT_EQ(r.parentAtArrival, nullptr);
    EXPECT_EQ(l->BoundsRect(), ui::Bounds(5 + 150 + 2, 100 + 10 + 3, 30, 12));
    // Still there, empty and hidden, until its close message is delivered.
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(l->Visible());
    EXPECT_FALSE(l->Moving());
    EXPECT_EQ(f->ComponentCount(), components + 1);
    ui::test::Flush();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(f->ComponentCount(), components);
    delete label;
}

TEST_F(GlideTest, RefusedOneShotLeavesNoCarrier) {
    auto* loose = new ui::TPanel(f); // owned by the form but lying on no window
    // Counted after loose is created, so a carrier left behind by the refused call would be the
    // only difference.
    int components = f->ComponentCount();
    int arrivals = 0;
    EXPECT_FALSE(Kuljeta(
        box, loose, [&](ui::TControl*, int) { ++arrivals; }, 0, 400));
    EXPECT_EQ(f->ComponentCount(), components);
    EXPECT_EQ(box->Parent(), f);
    EXPECT_EQ(box->Left(), 10);

    auto* l = new TLiikkuva(f);
    EXPECT_FALSE(l->Kuljeta(box, loose, 0));
    EXPECT_FALSE(l->Moving());
    EXPECT_EQ(box->Parent(), f);
    // Time passes here to show that neither refusal left a timer that would still report an
    // arrival.
    ui::test::Advance(2000);
    EXPECT_EQ(arrivals, 0);
    delete l;
}

TEST_F(GlideTest, ControlDestroyedOnTheWayEndsSilently) {
    int moves = 0, arrivals = 0;
    ASSERT_TRUE(Kuljeta(
        box, f, [&](ui::TControl*, int) { ++arrivals; }, 0, 0));
    auto* l = dynamic_cast<TLiikkuva*>(box->Parent());
    ASSERT_NE(l, nullptr);
    bool destroyed = false;
    new Sentinel(l, &destroyed);
    l->OnMove = [&](ui::TControl*, ui::TPoint, int) { ++moves; };
    ui::test::Advance(120);
    EXPECT_EQ(moves, 2);
    delete box;
    // The fixture's pointer is cleared because the box is gone.
    box = nullptr;
    ui::test::Advance(2000);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(arrivals, 0);
    // The one-shot carrier also goes away when its control is destroyed, although no arrival takes
    // place.
    EXPECT_TRUE(destroyed);
}

TEST_F(GlideTest, ArrivalEventMayDestroyTheCarrier) {
    auto* holder = new ui::TPanel(f); // owns the target, hence the carrier
    auto* target = new ui::TPanel(holder);
    target->SetParent(f);
    target->SetBounds(300, 300, 40, 40);
    bool destroyed = false;
    ASSERT_TRUE(Kuljeta(
        box, target,
        [&](ui::TControl* o, int) {
            // The box is owned by the form, so deleting holder does not take it along. The handler
            // gives it a parent again, as it arrives without one.
            o->SetParent(f);
            delete holder; // takes the carrier with it, inside the carrier's own tick
        },
        0, 0));
    // The carrier exists only once Kuljeta has returned true, and is then the parent of the box.
    new Sentinel(box->Parent(), &destroyed);
    ui::test::Advance(2000);
    // Once the arrival event has run, the carrier may be gone, so its tick must not use its own
    // members after that call.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(box->Parent(), f);
}

} // namespace
