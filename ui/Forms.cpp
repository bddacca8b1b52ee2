/*
 * Drives a top-level window and the application that owns it. The form passes changes of size,
 * caption, menu and visibility to its FBackend, while moves and resizes of the native window come
 * back through Moved and Resized and are not sent on. Mouse events pass OnInput on their way to
 * the input layer, keys go through HandleKey, and painting walks the control tree from
 * PaintClient. The application comes first, since it sets the platform that gives each form its
 * window.
 */
#include "ui/Forms.h"

#include "ui/FormBackend.h"
#include "ui/Guard.h"
#include "ui/Input.h"
#include "ui/Menus.h"
#include "ui/Painter.h"

#include <cstdio>
#include <stdexcept>

namespace ui {

TApplication* Application = nullptr;

// ---- TForm ----

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    Platform* platform = CurrentPlatform();
    if (!platform) throw std::logic_error("a form needs the application");
    FBackend = platform->CreateFormBackend(this);
    SetVisible(false);
    TFont f;
    SetFont(f);
    SetColor(clBtnFace);
}

void TForm::SetPassive(bool passive) {
    FBackend->SetPassive(passive);
}

TForm::~TForm() {
    // Owned components go while the form is whole: menus and timers reach back into it.
    DestroyComponents();
    FMenu = nullptr;
    FActiveControl = nullptr;
}

void TForm::SetBounds(int l, int t, int w, int h) {
    // Compared before the base call overwrites the old bounds. A form at 10, 20 of 300 × 150 set
    // to (10, 20, 300, 200) sends only SetClientSize(300, 200). A position is sent only under
    // poDesigned, so a centred window stays where it was put.
    bool moved = l != Left() || t != Top();
    bool sized = w != Width() || h != Height();
    TWinControl::SetBounds(l, t, w, h);
    if (moved && FPosition == poDesigned) FBackend->MoveTo(l, t);
    if (sized) FBackend->SetClientSize(w, h);
}

void TForm::Moved(int screenLeft, int screenTop) {
    // The window manager moved the window: take the place without echoing it back.
    TWinControl::SetBounds(screenLeft, screenTop, Width(), Height());
}

void TForm::Resized(int w, int h) {
    // Not echoed back: a client wider than its window is scrolled, not a reason to widen the window.
    TWinControl::SetBounds(Left(), Top(), w, h);
}

TPoint TForm::ClientOrigin() const {
    return FBackend->ClientScreenOrigin();
}

void TForm::SetPosition(TPosition p) {
    FPosition = p;
    if (p == poScreenCenter) FBackend->CenterOnScreen();
}

void TForm::SetMenu(TMainMenu* m) {
    FMenu = m;
    if (m) m->SetForm(this);
    MenuChanged();
}

void TForm::MenuChanged() {
    FBackend->MenuChanged();
}

void TForm::MenuItemsChanged() {
    if (!Destroying() && FMenu) MenuChanged();
}

void TForm::MouseInput(input::MouseKind kind, TMouseButton button, TShiftState shift, int x, int y) {
    // The form hears of a press before it goes anywhere, and may close itself on it.
    if ((kind == input::MouseKind::Press || kind == input::MouseKind::DoublePress) && OnInput) {
        // The handler may delete the form, and then no member may be touched. An exception goes to
        // the reporter, so the press still reaches the controls.
        TAlive<TForm> alive(this);
        Guarded([&] { OnInput(this); });
        if (!alive) return;
    }
    input::Mouse(this, kind, button, shift, x, y);
}

// Focus is kept by the form, so the control asks the form it lies on.
bool TWinControl::Focused() const {
    TForm* f = ParentForm();
    return f && f->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    if (TForm* f = ParentForm()) f->SetActiveControl(this);
}

void TForm::SetActiveControl(TWinControl* c) {
    if (c == FActiveControl) return;
    TWinControl* old = FActiveControl;
    // Set before the redraws are asked for, since Focused compares against it; null clears the
    // focus.
    FActiveControl = c;
    if (old) old->Invalidate();
    if (c) c->Invalidate();
    accessible::FocusMoved(c);
}

void TForm::DoCreate() {
    if (FCreated) return;
    FCreated = true;
    ContentExtentChanged();
    Raise(OnCreate, this);
}

void TForm::ContentExtentChanged() {
    const TSize extent = ContentExtent();
    FBackend->SetContentExtent(extent.cx, extent.cy);
}

void TForm::Close() {
    // A modal form only gets its result here; that ends the loop, and ShowModal then hides the
    // form and returns mrCancel.
    if (FModal) {
        SetModalResult(mrCancel);
        return;
    }
    Hide();
    if (Application && Application->MainForm() == this) Application->Terminate();
}

TModalResult TForm::ShowModal() {
    if (FModal) return mrNone;
    FModal = true;
    FModalResult = mrNone;
    if (FPosition == poScreenCenter) FBackend->CenterOnScreen();
    Show();
    FBackend->Activate();
    if (FActiveControl) FActiveControl->Invalidate();
    FBackend->RunModalLoop();
    Hide();
    FModal = false;
    return FModalResult;
}

void TForm::SetModalResult(TModalResult r) {
    FModalResult = r;
    // mrNone is stored but keeps the loop running; on a form that is not modal a result is only
    // stored.
    if (FModal && r != mrNone) FBackend->EndModalLoop();
}

// Offers the key to the active control, then to the form, and only then gives Return, Escape, Tab
// and Alt with a letter their meaning. The first taker ends the search; false means nobody used
// the key.
bool TForm::HandleKey(int key, TShiftState shift) {
    if (FActiveControl && FActiveControl->Showing() && FActiveControl->Enabled() &&
        FActiveControl->KeyDown(key, shift))
        return true;
    if (KeyDown(key, shift)) return true;
    // Calls fn on the controls until one returns true. A hidden or disabled control is skipped
    // with everything on it. Direct children come before grandchildren, and the stack opens the
    // last child first: panels A and B of plain controls give A, B, B's children, A's children.
    // Tab follows this order too.
    auto each = [&](auto&& fn) -> bool {
        // Depth-first over the form's showing, enabled windowed controls.
        std::vector<TWinControl*> stack{this};
        while (!stack.empty()) {
            TWinControl* w = stack.back();
            stack.pop_back();
            for (int i = 0; i < w->ControlCount(); ++i) {
                auto* c = dynamic_cast<TWinControl*>(w->Controls(i));
                if (!c || !c->Visible() || !c->Enabled()) continue;
                if (fn(c)) return true;
                stack.push_back(c);
            }
        }
        return false;
    };
    if (key == VK_RETURN)
        return each([](TWinControl* c) {
            if (!c->IsDefault()) return false;
            c->Click();
            return true;
        });
    if (key == VK_ESCAPE) {
        if (!FModal) return false;
        SetModalResult(mrCancel);
        return true;
    }
    if (key == VK_TAB) {
        std::vector<TWinControl*> order;
        each([&](TWinControl* c) {
            if (c->IsTabStop()) order.push_back(c);
            return false;
        });
        if (order.empty()) return false;
        std::size_t i = 0;
        while (i < order.size() && order[i] != FActiveControl)
            ++i;
        std::size_t n = order.size();
        // Adding n keeps the step back from going below zero: with four stops, Shift+Tab from 0
        // gives (0 + 4 - 1) % 4 = 3, and Tab from 3 gives 0. If the active control is not a stop,
        // i equals n and the first stop is taken in either direction.
        std::size_t next = i == n ? 0 : (shift & ssShift) ? (i + n - 1) % n : (i + 1) % n;
        FKeyboardCues = true;
        SetActiveControl(order[next]);
        // SetActiveControl returns early when the only stop already has the focus, yet it must
        // redraw now that cues are on.
        order[next]->Invalidate();
        return true;
    }
    if ((shift & ssAlt) && key >= 'A' && key <= 'Z')
        return each([&](TWinControl* c) {
            if (c->Accelerator() != key) return false;
            c->SetFocus();
            c->Click();
            return true;
        });
    return false;
}

void TForm::InvalidateClient(const TRect& r) {
    if (Visible()) FBackend->Invalidate(r);
}

void TForm::VisibleChanged() {
    FBackend->SetShown(Visible());
    if (!Destroying()) Raise(Visible() ? OnShow : OnHide, this);
}

void TForm::CaptionChanged() {
    FBackend->SetCaption(Caption());
}

TSize TForm::ContentExtent() const {
    TSize s;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // An aligned child follows the form's size, so counting it would keep the extent from
        // shrinking. Children spanning 10 to 110 and 50 to 250 give a width of 250.
        if (c->Align() != alNone || !c->Visible()) continue;
        s.cx = std::max(s.cx, c->Left() + c->Width());
        s.cy = std::max(s.cy, c->Top() + c->Height());
    }
    return s;
}

void TForm::WndProc(TMessage& msg) {
    if (msg.Msg == WM_CLOSE) {
        Close();
        return;
    }
    TWinControl::WndProc(msg);
}

void TForm::PaintTo(TCanvas& canvas) {
    if (canvas.FPainter) FillBackground(*canvas.FPainter, Color());
}

namespace {
// Whether one opaque child hides all of the area, so the control's own drawing would be painted over.
bool HiddenByChild(const TWinControl& w, const TRect& area) {
    // One child must cover the whole area; two halves that cover it together do not count, and the
    // control is then drawn beneath them.
    for (int i = 0; i < w.ControlCount(); ++i) {
        const TControl* child = w.Controls(i);
        if (child->Visible() && child->Opaque() && Intersect(area, child->BoundsRect()) == area) return true;
    }
    return false;
}

// clip: the painter's clip, in c's coordinates. Each child gets its own origin and clip and hands both back
// by moving the origin back; the next child replaces the clip, so none is saved and restored.
void PaintTree(TControl* c, TCanvas& canvas, Painter& p, const TRect& clip) {
    auto* w = c->IsWindowed() ? static_cast<TWinControl*>(c) : nullptr;
    if (!w || !HiddenByChild(*w, clip)) c->PaintTo(canvas);
    if (!w) return;
    for (int i = 0; i < w->ControlCount(); ++i) {
        TControl* child = w->Controls(i);
        if (!child->Visible()) continue;
        const TRect area = Intersect(clip, child->BoundsRect());
        if (area.IsEmpty()) continue;
        const int dx = child->Left(), dy = child->Top();
        // Moves the area into the child's coordinates: with a clip of 0, 0, 100, 100 and a 50 × 50
        // child at 80, 90, the area is 80, 90, 100, 100 and local is 0, 0, 20, 10.
        const TRect local = Rect(area.Left - dx, area.Top - dy, area.Right - dx, area.Bottom - dy);
        p.Translate(dx, dy);
        p.SetClip(local);
        PaintTree(child, canvas, p, local);
        p.Translate(-dx, -dy);
    }
}
} // namespace

void TForm::PaintClient(Painter& painter, const TRect& clip) {
    TCanvas canvas;
    canvas.FPainter = &painter;
    painter.Save();
    painter.ClipRect(clip);
    const TRect area = painter.ClipBounds();
    if (!area.IsEmpty()) PaintTree(this, canvas, painter, area);
    // Undoes the clip that PaintTree leaves behind from the last child it drew.
    painter.Restore();
}

std::unique_ptr<TBitmap> TForm::Render() {
    return FBackend->Render();
}

// ---- TApplication ----

TApplication::TApplication(std::unique_ptr<Platform> platform, std::unique_ptr<Clock> clock)
    : TComponent(nullptr), FPlatform(std::move(platform)) {
    if (Application) throw std::logic_error("only one application object may exist");
    if (!FPlatform) throw std::logic_error("an application needs a platform");
    FRealTime = !clock;
    FClock = clock ? std::move(clock) : FPlatform->CreateRealClock();
    FQueue = std::make_unique<MessageQueue>(*FClock);
    Application = this;
    SetCurrentPlatform(FPlatform.get());
    SetExceptionReporter([this](const std::exception& e) { HandleException(e); });
}

TApplication::~TApplication() {
    // Forms go first, while the queue, clock and platform they may use still exist. The reporter
    // captures this object, so it is cleared before the members go.
    DestroyComponents();
    SetExceptionReporter(nullptr);
    Application = nullptr;
    FQueue.reset();
    FClock.reset();
    SetCurrentPlatform(nullptr);
    FPlatform.reset();
}

void TApplication::RegisterForm(TForm* f) {
    if (!FMainForm) FMainForm = f;
}

void TApplication::Run() {
    if (!FMainForm) return;
    FMainForm->Show();
    // Showing the form may already have called Terminate, whose QuitLoop came before there was a
    // loop to quit.
    if (FTerminated) return;
    FPlatform->RunLoop();
}

void TApplication::Terminate() {
    FTerminated = true;
    FPlatform->QuitLoop();
}

void TApplication::Guard(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void TApplication::HandleException(const std::exception& e) {
    if (OnException) {
        OnException(e);
        return;
    }
    const std::string title = "Vorttula";
    std::fprintf(stderr, "%s: %s\n", title.c_str(), e.what());
    FPlatform->ShowError(title, e.what());
}

} // namespace ui
