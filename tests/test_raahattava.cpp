// Mouse drag through real injected mouse input: following, the drop search, putting down, the
// carrier's life, and drags that end without a plain release.
#include "motion/Liikkuva.h"
#include "motion/raahattava.h"

#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using ui::TPoint;

struct Sentinel : ui::TComponent {
    bool* flag;
    Sentinel(ui::TComponent* owner, bool* f) : ui::TComponent(owner), flag(f) {}
    ~Sentinel() override { *flag = true; }
};

// A control whose hit test takes nothing.
struct Hollow : ui::TPanel {
    using ui::TPanel::TPanel;
    void WndProc(ui::TMessage& m) override {
        if (m.Msg == ui::CM_HITTEST) {
            m.Result = 0;
            return;
        }
        ui::TPanel::WndProc(m);
    }
};

struct Drop {
    ui::TControl* o = nullptr;
    ui::TControl* wnd = nullptr;
    int data = 0;
    ui::TWinControl* parentAtArrival = nullptr;
};

// Form: the dragged paint box "card" at (20, 30); panel P1 holding label L; panel P2; a label G
// lying directly on the form.
class DragTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f = new ui::TForm(ui::Application);
        f->SetClientSize(640, 480);
        f->Show();
        p1 = Make<ui::TPanel>(f, 200, 100, 150, 150);
        l = Make<ui::TLabel>(p1, 10, 10, 40, 20);
        l->SetAutoSize(false);
        l->SetBounds(10, 10, 40, 20);
        p2 = Make<ui::TPanel>(f, 400, 100, 100, 100);
        g = Make<ui::TLabel>(f, 50, 300, 80, 20);
        g->SetAutoSize(false);
        g->SetBounds(50, 300, 80, 20);
        card = Make<ui::TPaintBox>(f, 20, 30, 40, 50);
        card->OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
            started = RaahaaXY(
                card, x, y,
                [this](ui::TControl* o, ui::TControl* w, int d) {
                    ++arrivals;
                    drop = {o, w, d, o->Parent()};
                    if (onArrive) onArrive(o);
                },
                9);
        };
        f->OnMouseMove = [this](ui::TObject*, ui::TShiftState, int, int) { ++formMoves; };
        f->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { ++formUps; };
    }
    void TearDown() override {
        ui::test::LoseMouse(f); // no button stays held into the next test
        delete f;
    }

    template <class T> T* Make(ui::TWinControl* parent, int x, int y, int w, int h) {
        auto* c = new T(f);
        c->SetParent(parent);
        c->SetBounds(x, y, w, h);
        return c;
    }
    // Presses the card at (10, 20) of its own and checks the drag began.
    TRaahaava* Grab(ui::TMouseButton b = ui::mbLeft) {
        TPoint p = ui::test::OnForm(card, 10, 20);
        ui::test::MousePress(f, p.X, p.Y, b);
        EXPECT_TRUE(started);
        return dynamic_cast<TRaahaava*>(card->Parent());
    }

    ui::TForm* f = nullptr;
    ui::TPanel *p1 = nullptr, *p2 = nullptr;
    ui::TLabel *l = nullptr, *g = nullptr;
    ui::TPaintBox* card = nullptr;
    bool started = false;
    int arrivals = 0, formMoves = 0, formUps = 0;
    Drop drop;
    std::function<void(ui::TControl*)> onArrive;
};

TEST_F(DragTest, CarrierFollowsTheMouseAndHoldsTheArea) {
    TRaahaava* r = Grab();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Parent(), f);
    EXPECT_EQ(f->Controls(f->ControlCount() - 1), r);
    EXPECT_EQ(r->BoundsRect(), ui::Bounds(20, 30, 40, 50));
    EXPECT_EQ(card->BoundsRect(), ui::Bounds(0, 0, 40, 50));
    EXPECT_EQ(r->Color(), card->Color());
    EXPECT_EQ(ui::GetCaptureControl(), f);
    EXPECT_TRUE(r->Moving());
    // The marker dot lies above the card.
    ASSERT_EQ(r->ControlCount(), 2);
    auto* dot = dynamic_cast<ui::TPaintBox*>(r->Controls(1));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->BoundsRect(), ui::Bounds(0, 0, 20, 20));

    std::vector<TPoint> moved;
    r->OnMove = [&](ui::TControl* o, TPoint pt, int data) {
        EXPECT_EQ(o, card);
        EXPECT_EQ(data, 9);
        moved.push_back(pt);
    };
    ui::test::MouseMove(f, 120, 90);
    ui::test::MouseMove(f, 300, 200);
    EXPECT_EQ(r->BoundsRect(), ui::Bounds(290, 180, 40, 50));
    EXPECT_EQ(moved, (std::vector<TPoint>{{110, 70}, {290, 180}}));
    EXPECT_EQ(formMoves, 0);

    auto shot = ui::test::Render(f);
    ui::TColor c = shot->Pixel(291, 181);
    EXPECT_GT(ui::GetRValue(c), 150);
    EXPECT_LT(ui::GetGValue(c), 100);
    EXPECT_LT(ui::GetBValue(c), 100);

    ui::test::MouseRelease(f, 300, 200);
    EXPECT_EQ(formUps, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ui::GetCaptureControl(), nullptr);
    EXPECT_TRUE(r->Moving()); // one drag per carrier

    // The form's own handlers are back.
    ui::test::MouseMove(f, 600, 450);
    ui::test::Click(f, 600, 450);
    EXPECT_EQ(formMoves, 1);
    EXPECT_EQ(formUps, 1);
}

TEST_F(DragTest, DropsFindTheControlAndPutTheCardDown) {
    struct DropCase {
        const char* name;
        TPoint at;         // release point on the form
        ui::TControl* wnd; // expected control under it, or none
        ui::TPanel* parw;  // expected new parent, or none: back home
        TPoint q;          // drop event coordinates
    } cases[] = {
        {"label inside a panel", {215, 115}, l, p1, {15, 15}},
        {"free area of a panel", {300, 200}, p1, p1, {100, 100}},
        {"panel that takes nothing", {450, 150}, p2, p2, {50, 50}},
        {"form background", {600, 450}, nullptr, nullptr, {600, 450}},
        {"label on the form", {60, 305}, g, nullptr, {60, 305}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        card->SetParent(f);
        card->SetBounds(20, 30, 40, 50);
        arrivals = 0;
        ui::TControl* expWnd = c.wnd;
        std::optional<TPoint> dd;
        ui::TObject *ddSender = nullptr, *ddSource = nullptr;
        if (expWnd)
            expWnd->OnDragDrop = [&](ui::TObject* s, ui::TObject* src, int x, int y) {
                ddSender = s;
                ddSource = src;
                dd = TPoint{x, y};
            };
        bool destroyed = false;
        TRaahaava* r = Grab();
        ASSERT_NE(r, nullptr);
        new Sentinel(r, &destroyed);
        ui::test::MouseMove(f, c.at.X, c.at.Y);
        ui::test::MouseRelease(f, c.at.X, c.at.Y);

        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(drop.o, card);
        EXPECT_EQ(drop.wnd, expWnd);
        EXPECT_EQ(drop.data, 9);
        EXPECT_EQ(drop.parentAtArrival, r);
        if (expWnd) {
            EXPECT_EQ(ddSender, expWnd);
            EXPECT_EQ(ddSource, card);
            EXPECT_EQ(dd, c.q);
            expWnd->OnDragDrop = nullptr;
        }
        if (c.parw) {
            // Stays where it was let go, on the innermost panel there.
            EXPECT_EQ(card->Parent(), c.parw);
            EXPECT_EQ(card->ClientToScreen({0, 0}), f->ClientToScreen({c.at.X - 10, c.at.Y - 20}));
        } else {
            EXPECT_EQ(card->Parent(), f);
            EXPECT_EQ(card->BoundsRect(), ui::Bounds(20, 30, 40, 50));
        }
        // The empty carrier waits hidden for its close message.
        EXPECT_FALSE(destroyed);
        EXPECT_FALSE(r->Visible());
        ui::test::Flush();
        EXPECT_TRUE(destroyed);
    }
}

TEST_F(DragTest, FindControlAtPos) {
    auto* w = Make<ui::TPanel>(f, 0, 0, 300, 200);
    auto* under = Make<ui::TLabel>(w, 0, 0, 100, 100); // non-windowed, below everything windowed
    under->SetAutoSize(false);
    under->SetBounds(0, 0, 100, 100);
    auto* low = Make<ui::TPanel>(w, 50, 50, 100, 100);
    auto* high = Make<ui::TPanel>(w, 100, 100, 100, 100);
    auto* disabled = Make<ui::TPanel>(w, 200, 0, 50, 50);
    disabled->SetEnabled(false);
    auto* hidden = Make<ui::TPanel>(w, 250, 0, 50, 50);
    hidden->SetVisible(false);
    Make<Hollow>(w, 0, 150, 50, 50);
    auto* label = Make<ui::TLabel>(w, 200, 150, 50, 50);
    label->SetAutoSize(false);
    label->SetBounds(200, 150, 50, 50);

    struct FindCase {
        TPoint at;
        bool allowDisabled;
        ui::TControl* skip;
        ui::TControl* expected;
    } cases[] = {
        {{10, 10}, true, nullptr, under},
        {{60, 60}, true, nullptr, low},    // a windowed child wins over the label below it
        {{120, 120}, true, nullptr, high}, // the topmost of overlapping panels
        {{120, 120}, true, high, low},     // skipped: the next one down
        {{149, 149}, true, nullptr, high},
        {{150, 150}, true, nullptr, high}, // right and bottom edges are outside: only 'high' has it
        {{160, 80}, true, nullptr, nullptr},
        {{210, 10}, true, nullptr, disabled},
        {{210, 10}, false, nullptr, nullptr},
        {{260, 10}, true, nullptr, nullptr}, // invisible
        {{10, 160}, true, nullptr, nullptr}, // its hit test says no
        {{249, 199}, true, nullptr, label},
        {{250, 199}, true, nullptr, nullptr},
        {{-1, 10}, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.X << "," << c.at.Y);
        EXPECT_EQ(FindControlAtPos(w, c.at, c.allowDisabled, c.skip), c.expected);
    }
}

TEST_F(DragTest, NeverFindsTheCarrierTheCardOrTheDot) {
    // The card lies on P1's label, grabbed inside the marker dot; let go in place, the label is
    // what lies under the mouse.
    card->SetParent(p1);
    card->SetBounds(5, 5, 40, 50);
    TPoint p = ui::test::OnForm(card, 5, 5);
    ui::test::MousePress(f, p.X, p.Y);
    ASSERT_TRUE(started);
    ui::test::MouseRelease(f, p.X, p.Y);
    EXPECT_EQ(drop.wnd, l);
    EXPECT_EQ(card->Parent(), p1);
    EXPECT_EQ(card->BoundsRect(), ui::Bounds(5, 5, 40, 50));
}

TEST_F(DragTest, AnyButtonReleaseEndsTheDrag) {
    struct ButtonCase {
        ui::TMouseButton press;
        std::optional<ui::TMouseButton> second; // pressed and released while the first is held
    } cases[] = {
        {ui::mbLeft, std::nullopt}, {ui::mbRight, std::nullopt}, {ui::mbMiddle, std::nullopt},
        {ui::mbLeft, ui::mbRight},  {ui::mbLeft, ui::mbMiddle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.press) * 10 + (c.second ? int(*c.second) : 9));
        card->SetParent(f);
        card->SetBounds(20, 30, 40, 50);
        arrivals = 0;
        ASSERT_NE(Grab(c.press), nullptr);
        ui::test::MouseMove(f, 300, 200);
        if (c.second) {
            ui::test::MousePress(f, 300, 200, *c.second);
            ui::test::MouseRelease(f, 300, 200, *c.second);
            EXPECT_EQ(arrivals, 1);
            EXPECT_EQ(card->Parent(), p1);
        }
        ui::test::MouseRelease(f, 300, 200, c.press);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(drop.wnd, p1);
        EXPECT_EQ(card->Parent(), p1);
        EXPECT_EQ(formUps, 0);
        ui::test::Flush();
    }
}

TEST_F(DragTest, LostCaptureEndsAsADropAtTheLastMousePosition) {
    auto* other = Make<ui::TPanel>(f, 600, 0, 20, 20);
    int otherUps = 0;
    other->OnMouseUp = [&](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { ++otherUps; };
    struct LossCase {
        const char* name;
        std::function<void()> lose;
        ui::TControl* captureAfter;
    } cases[] = {
        {"window lost the mouse", [&] { ui::test::LoseMouse(f); }, nullptr},
        {"code released the capture", [] { ui::SetCaptureControl(nullptr); }, nullptr},
        {"another control took it", [&] { ui::SetCaptureControl(other); }, other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        card->SetParent(f);
        card->SetBounds(20, 30, 40, 50);
        arrivals = 0;
        otherUps = 0;
        ASSERT_NE(Grab(), nullptr);
        ui::test::MouseMove(f, 450, 150);
        c.lose();
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(drop.wnd, p2);
        EXPECT_EQ(card->Parent(), p2);
        EXPECT_EQ(card->ClientToScreen({0, 0}), f->ClientToScreen({440, 130}));
        EXPECT_EQ(ui::GetCaptureControl(), c.captureAfter);
        EXPECT_EQ(otherUps, 0);
        EXPECT_EQ(formUps, 0);
        // The button's real release later ends nothing a second time.
        ui::test::MouseRelease(f, 450, 150);
        EXPECT_EQ(arrivals, 1);
        ui::SetCaptureControl(nullptr);
        ui::test::Flush();
    }
}

TEST_F(DragTest, ArrivalMayTakeTheCardIntoAGlide) {
    int landed = 0;
    onArrive = [&](ui::TControl* o) {
        EXPECT_TRUE(Kuljeta(
            o, p2,
            [&](ui::TControl* c, int) {
                ++landed;
                c->SetParent(p2);
            },
            0, 0));
    };
    ASSERT_NE(Grab(), nullptr);
    ui::test::MouseMove(f, 300, 200);
    ui::test::MouseRelease(f, 300, 200);
    // The glide's carrier holds the card now, starting where it was dropped; the drag leaves it be.
    auto* glide = dynamic_cast<TLiikkuva*>(card->Parent());
    ASSERT_NE(glide, nullptr);
    EXPECT_EQ(glide->BoundsRect(), ui::Bounds(290, 180, 40, 50));
    ui::test::Advance(2000);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(card->Parent(), p2);
}

TEST_F(DragTest, ArrivalMayDestroyTheCarrier) {
    auto* holder = new ui::TPanel(f); // owns the dragged box, hence its carrier
    auto* box = new ui::TPaintBox(holder);
    box->SetParent(f);
    box->SetBounds(100, 400, 30, 30);
    bool carrierGone = false;
    box->OnMouseDown = [&](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
        EXPECT_TRUE(RaahaaXY(
            box, x, y, [&](ui::TControl*, ui::TControl*, int) { delete holder; }, 0));
        new Sentinel(box->Parent(), &carrierGone);
    };
    int drops = 0;
    p2->OnDragDrop = [&](auto&&...) { ++drops; };
    ui::test::MousePress(f, 105, 405);
    ui::test::MouseMove(f, 420, 120);
    // Under AddressSanitizer, any touch of the carrier after its own drop event is a use after free.
    ui::test::MouseRelease(f, 420, 120);
    EXPECT_TRUE(carrierGone);
    EXPECT_EQ(drops, 0);
    ui::test::Flush();
}

TEST_F(DragTest, AGlidingCarrierTakesPressesButNeverADrop) {
    // A glide's carrier, holding a box, waits at its start over P2.
    auto* box = Make<ui::TPaintBox>(f, 410, 110, 30, 30);
    auto* glide = new TLiikkuva(f);
    glide->SetTimeMs(100000);
    ASSERT_TRUE(glide->KuljetaPt(box, f, {0, 0}, 0));
    ASSERT_EQ(box->Parent(), glide);
    const TPoint over{420, 120}, beside{480, 180};
    EXPECT_EQ(ui::input::ControlAt(f, over), box);
    EXPECT_EQ(ui::input::ControlAt(f, beside), p2);
    for (TPoint at : {over, beside}) {
        SCOPED_TRACE(testing::Message() << at.X << "," << at.Y);
        EXPECT_EQ(FindControlAtPos(f, at, true, nullptr), p2);
        TRaahaava* r = Grab();
        ASSERT_NE(r, nullptr);
        ui::test::MouseMove(f, at.X, at.Y);
        ui::test::MouseRelease(f, at.X, at.Y);
        EXPECT_EQ(drop.wnd, p2);
        EXPECT_EQ(card->Parent(), p2);
        card->SetParent(f);
        card->SetBounds(20, 30, 40, 50);
        started = false;
    }
}

TEST_F(DragTest, RefusedStartsLeaveNothingBehind) {
    int components = f->ComponentCount();
    EXPECT_FALSE(RaahaaXY(nullptr, 0, 0, nullptr, 0));
    auto* loose = new ui::TPaintBox(f); // on no form
    ++components;
    EXPECT_FALSE(RaahaaXY(loose, 1, 1, nullptr, 0));
    EXPECT_EQ(f->ComponentCount(), components);
    EXPECT_EQ(loose->Parent(), nullptr);

    // A dragging carrier, and one that has dragged, take no second drag.
    TRaahaava* r = Grab();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->KuljetaPt(g, f, {0, 0}, 1));
    EXPECT_FALSE(r->Kuljeta(g, {0, 0}, 1));
    EXPECT_EQ(g->Parent(), f);
    ui::test::MouseRelease(f, 600, 450);
    auto* used = new TRaahaava(f);
    EXPECT_TRUE(used->Kuljeta(g, {0, 0}, 1));
    ui::test::MouseRelease(f, 600, 450);
    EXPECT_FALSE(used->Kuljeta(g, {0, 0}, 1));
    EXPECT_EQ(g->Parent(), f);
    EXPECT_EQ(used->Parent(), f); // made directly: it stays after its drop
    delete used;
}

TEST_F(DragTest, DraggedControlDestroyedMidDrag) {
    bool destroyed = false;
    TRaahaava* r = Grab();
    ASSERT_NE(r, nullptr);
    new Sentinel(r, &destroyed);
    ui::test::MouseMove(f, 300, 200);
    delete card;
    card = nullptr;
    ui::test::MouseMove(f, 310, 210);
    ui::test::MouseRelease(f, 310, 210);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(ui::GetCaptureControl(), nullptr);
    ui::test::Flush();
    EXPECT_TRUE(destroyed);
    ui::test::MouseMove(f, 600, 450);
    EXPECT_EQ(formMoves, 1);
}

TEST_F(DragTest, AreaDestroyedMidDrag) {
    // The card and so its carrier belong to the application; the form only holds them.
    auto* loner = new ui::TPaintBox(ui::Application);
    loner->SetParent(f);
    loner->SetBounds(100, 400, 30, 30);
    bool carrierGone = false, cardGone = false;
    new Sentinel(loner, &cardGone);
    loner->OnMouseDown = [&](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
        EXPECT_TRUE(RaahaaXY(
            loner, x, y, [&](ui::TControl*, ui::TControl*, int) { ++arrivals; }, 0));
        new Sentinel(loner->Parent(), &carrierGone);
    };
    int components = ui::Application->ComponentCount();
    ui::test::MousePress(f, 105, 405);
    ui::test::MouseMove(f, 200, 300);
    EXPECT_EQ(ui::Application->ComponentCount(), components + 1);
    delete f;
    f = nullptr;
    EXPECT_TRUE(carrierGone);
    EXPECT_TRUE(cardGone); // it went down with the carrier that held it
    EXPECT_EQ(ui::Application->ComponentCount(), components - 2);
    EXPECT_EQ(ui::GetCaptureControl(), nullptr);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(formUps, 0); // the release the layer sends for the held button ends nowhere
    ui::test::Flush();
}

} // namespace
