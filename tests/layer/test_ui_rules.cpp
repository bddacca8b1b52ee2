// Hit testing, capture and painting order of the control tree, entered at the layer's own input path.
#include "ui/Forms.h"
#include "ui/Input.h"
#include "ui/Panel.h"
#include "ui/WinControl.h"
#include "ui/testing/FakePlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;
using input::MouseKind;

namespace {
std::vector<std::string>* gLog = nullptr;

// Logs its input and draws its name, so that routing and painting order can be read off one log.
template <class Base> class Probe : public Base {
  public:
    Probe(TComponent* owner, TWinControl* parent, const std::string& name, TRect r) : Base(owner) {
        this->SetName(name);
        this->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        this->SetParent(parent);
    }
    void MouseDown(TMouseButton, TShiftState, int x, int y) override { Log("down", x, y); }
    void MouseMove(TShiftState, int x, int y) override { Log("move", x, y); }
    void MouseUp(TMouseButton, TShiftState, int x, int y) override { Log("up", x, y); }
    void PaintTo(TCanvas& canvas) override { canvas.FPainter->Text(0, 0, this->Name(), this->Font(), false); }
    bool Opaque() const override { return false; } // it draws its name only

  private:
    void Log(const char* what, int x, int y) {
        gLog->push_back(this->Name() + " " + what + " " + std::to_string(x) + "," + std::to_string(y));
    }
};
using Win = Probe<TPanel>;
using Graphic = Probe<TGraphicControl>;

struct Layer : ::testing::Test {
    std::vector<std::string> log;
    TForm* form = nullptr;
    void SetUp() override {
        gLog = &log;
        form = new TForm(Application);
        form->SetClientSize(300, 200);
        form->Show();
    }
    void TearDown() override {
        delete form;
        SetCaptureControl(nullptr);
        gLog = nullptr;
    }
    void Mouse(MouseKind kind, int x, int y) { form->MouseInput(kind, mbLeft, 0, x, y); }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};
} // namespace

TEST_F(Layer, APressGoesToTheDeepestWindowedControlThenItsTopmostGraphicChild) {
    auto* outer = new Win(form, form, "outer", Bounds(10, 10, 200, 150));
    auto* inner = new Win(form, outer, "inner", Bounds(20, 20, 100, 100));
    new Graphic(form, inner, "low", Bounds(0, 0, 50, 50));
    auto* high = new Graphic(form, inner, "high", Bounds(10, 10, 50, 50));
    // A graphic child of the form lies beneath every windowed sibling, whenever it was made.
    new Graphic(form, form, "under", Bounds(0, 0, 300, 200));
    struct Case {
        TPoint at;
        const char* takes;
    } cases[] = {
        {{35, 35}, "low"},                        // only the lower graphic child is there
        {{45, 45}, "high"},                       // both are: the topmost
        {{125, 125}, "inner"},                    // no graphic child there
        {{15, 15}, "outer"},   {{5, 5}, "under"}, // the form's own graphic child, outside every windowed one
    };
    for (const Case& c : cases)
        EXPECT_EQ(input::ControlAt(form, c.at)->Name(), c.takes) << c.at.X << "," << c.at.Y;

    high->SetVisible(false);
    EXPECT_EQ(input::ControlAt(form, {45, 45})->Name(), "low");
    inner->SetEnabled(false); // hands its presses to its parent, children and all
    EXPECT_EQ(input::ControlAt(form, {45, 45})->Name(), "outer");
    Mouse(MouseKind::Press, 45, 45);
    EXPECT_EQ(Take(), std::vector<std::string>{"outer down 35,35"});
    Mouse(MouseKind::Release, 45, 45);
}

TEST_F(Layer, ThePressedControlTakesEveryMoveAndTheReleaseThenTheMouseIsFreeAgain) {
    new Win(form, form, "a", Bounds(0, 0, 100, 100));
    new Win(form, form, "b", Bounds(150, 0, 100, 100));
    Mouse(MouseKind::Press, 10, 10);
    Mouse(MouseKind::Move, 160, 20); // over b, still a's
    Mouse(MouseKind::Release, 170, 30);
    Mouse(MouseKind::Move, 160, 20);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"a down 10,10", "a move 160,20", "a up 170,30", "b move 10,20"}));
}

TEST_F(Layer, SetCaptureControlSendsMovesAndReleasesToItUntilReleased) {
    auto* a = new Win(form, form, "a", Bounds(0, 0, 100, 100));
    auto* g = new Graphic(form, a, "g", Bounds(20, 30, 10, 10));
    new Win(form, form, "b", Bounds(150, 0, 100, 100));
    SetCaptureControl(g);
    Mouse(MouseKind::Move, 160, 20);
    Mouse(MouseKind::Press, 160, 20);
    Mouse(MouseKind::Release, 160, 20);
    EXPECT_EQ(Take(), (std::vector<std::string>{"g move 140,-10", "g down 140,-10", "g up 140,-10"}));
    EXPECT_EQ(GetCaptureControl(), nullptr); // its release ended it
    SetCaptureControl(g);
    SetCaptureControl(nullptr);
    Mouse(MouseKind::Move, 160, 20);
    EXPECT_EQ(Take(), std::vector<std::string>{"b move 10,20"});
    // A captured control that goes away takes the capture with it.
    SetCaptureControl(g);
    delete g;
    Mouse(MouseKind::Move, 160, 20);
    EXPECT_EQ(Take(), std::vector<std::string>{"b move 10,20"});
}

TEST_F(Layer, PaintingGoesBottomToTopGraphicChildrenBeneathWindowedOnesAndOnlyWhereDirty) {
    auto* w = new Win(form, form, "w", Bounds(10, 10, 100, 100));
    new Graphic(form, w, "wg", Bounds(5, 5, 20, 20));
    auto* g1 = new Graphic(form, form, "g1", Bounds(0, 0, 50, 50));
    new Graphic(form, form, "g2", Bounds(40, 40, 50, 50));
    new Graphic(form, form, "far", Bounds(250, 150, 20, 20));
    g1->BringToFront();
    test::RecordingPainter p;
    form->PaintClient(p, Rect(0, 0, 200, 120));
    EXPECT_EQ(p.calls, (std::vector<std::string>{"fill 0,0,200,120", "text 40,40 g2", "text 0,0 g1",
                                                 "text 10,10 w", "text 15,15 wg"}));

    auto& backend = test::FakeBackendOf(form);
    backend.invalidated.clear();
    w->InvalidateRect(Rect(1, 2, 3, 4));
    EXPECT_EQ(backend.invalidated, std::vector<TRect>{Rect(11, 12, 13, 14)});
    form->Hide();
    backend.invalidated.clear();
    w->Invalidate(); // nothing to repaint on a hidden window
    EXPECT_TRUE(backend.invalidated.empty());
}

namespace {
constexpr TColor kParents = clSystemColor | 0xFF; // the parent's colour

TPanel* MakePanel(TWinControl* parent, TRect r, TBevelCut bevel, TColor color) {
    auto* p = new TPanel(parent);
    p->SetParent(parent);
    p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    p->SetBevelOuter(bevel);
    p->SetCaption(" ");
    if (color == kParents)
        p->SetParentColor(true);
    else
        p->SetColor(color);
    return p;
}

std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind(kind + " ", 0) == 0) out.push_back(c);
    return out;
}
} // namespace

TEST_F(Layer, BackgroundsAreFilledOnceWhereNoOpaqueChildPaintsOver) {
    // An opaque panel, a see-through one inside it (no bevel, blank caption, its parent's colour), and in
    // that an opaque one again; a probe that draws only its name covers nothing.
    auto* outer = MakePanel(form, Bounds(10, 10, 100, 100), bvNone, clRed);
    auto* clear = MakePanel(outer, Bounds(0, 0, 50, 50), bvNone, kParents);
    MakePanel(clear, Bounds(5, 5, 10, 10), bvNone, clBlue);
    new Win(form, form, "probe", Bounds(200, 0, 20, 20));
    EXPECT_TRUE(clear->SeeThrough());
    EXPECT_FALSE(outer->SeeThrough());
    test::RecordingPainter p;
    form->PaintClient(p, Rect(0, 0, 300, 200));
    EXPECT_EQ(Only(p.calls, "fill"),
              (std::vector<std::string>{"fill 0,0,300,10", "fill 0,110,300,200", "fill 0,10,10,110",
                                        "fill 110,10,300,110", "fill 10,10,110,110", "fill 15,15,25,25"}));

    // A caption, a bevel or a colour of its own makes a panel draw for itself again.
    clear->SetCaption("x");
    EXPECT_FALSE(clear->SeeThrough());
    clear->SetCaption(" ");
    clear->SetBevelOuter(bvRaised);
    EXPECT_FALSE(clear->SeeThrough());
    clear->SetBevelOuter(bvNone);
    clear->SetColor(clGreen);
    EXPECT_FALSE(clear->SeeThrough());
}

TEST_F(Layer, AControlWhollyHiddenByAnOpaqueChildWhereDirtyIsNotDrawn) {
    auto* framed = MakePanel(form, Bounds(150, 100, 100, 80), bvRaised, clRed);
    MakePanel(framed, Bounds(10, 10, 50, 50), bvNone, clBlue);
    test::RecordingPainter p;
    form->PaintClient(p, Rect(170, 120, 180, 130));
    // Neither the form nor the framed panel (whose bevel would show as lines) draws anything.
    EXPECT_EQ(Only(p.calls, "fill"), std::vector<std::string>{"fill 170,120,180,130"});
    EXPECT_TRUE(Only(p.calls, "line").empty());
    p.calls.clear();
    form->PaintClient(p, Rect(155, 105, 165, 115)); // partly outside the child: the frame is drawn
    EXPECT_FALSE(Only(p.calls, "line").empty());
}

TEST_F(Layer, AnyControlCanAnswerTheFormsKeysBySayingWhichItWants) {
    struct Keyed : TWinControl {
        Keyed(TForm* f, std::string n, bool def, char accel) : TWinControl(f), def(def), accel(accel) {
            SetName(n);
            SetParent(f);
            OnClick = [this](TObject*) { gLog->push_back(Name() + " click"); };
        }
        bool def;
        char accel;
        bool IsDefault() const override { return def; }
        bool IsTabStop() const override { return true; }
        char Accelerator() const override { return accel; }
        bool CanFocus() const override { return true; }
    };
    auto* ok = new Keyed(form, "ok", true, 'O');
    auto* no = new Keyed(form, "no", false, 'N');
    EXPECT_TRUE(form->HandleKey(VK_RETURN, 0));
    EXPECT_TRUE(form->HandleKey('N', ssAlt));
    EXPECT_FALSE(form->HandleKey('X', ssAlt));
    EXPECT_FALSE(form->HandleKey(VK_ESCAPE, 0)); // a form that is not modal has nothing to cancel
    EXPECT_EQ(Take(), (std::vector<std::string>{"ok click", "no click"}));
    EXPECT_EQ(form->ActiveControl(), no);
    EXPECT_TRUE(form->HandleKey(VK_TAB, 0));
    EXPECT_EQ(form->ActiveControl(), ok);
    ok->SetEnabled(false); // a disabled control answers nothing
    EXPECT_FALSE(form->HandleKey(VK_RETURN, 0));
}
