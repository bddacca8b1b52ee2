#include "ui/Input.h"

#include "ui/Guard.h"
#include "ui/HitTest.h"
#include "ui/WinControl.h"

namespace ui {

namespace {
struct State {
    TControl* capture = nullptr;
    bool explicitCapture = false; // set by code, not by a press
    TControl* pressed = nullptr;  // took the last left press; clicks go to it
    TWinControl* lastForm = nullptr;
    TPoint lastPos; // form client coordinates
    TShiftState buttons = 0;
};
State& S() {
    static State s;
    return s;
}

TShiftState Flag(TMouseButton b) {
    return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle;
}

TPoint ToControl(TWinControl* form, TControl* c, int x, int y) {
    return c->ScreenToClient(form->ClientToScreen({x, y}));
}

bool Windowed(const TControl* c) {
    return c->IsWindowed();
}
bool Graphic(const TControl* c) {
    return !c->IsWindowed();
}
} // namespace

void SetCaptureControl(TControl* c) {
    State& s = S();
    TControl* old = s.capture;
    // A drag that loses its capture while the button is held must still get its release; it runs
    // before the new holder takes over, so whatever it does with the capture cannot undo the new one.
    if (old && old != c && s.explicitCapture && s.buttons && s.lastForm) {
        s.capture = nullptr;
        s.explicitCapture = false;
        TPoint p = ToControl(s.lastForm, old, s.lastPos.X, s.lastPos.Y);
        Guarded([&] { old->MouseUp(mbLeft, 0, p.X, p.Y); });
    }
    s.capture = c;
    s.explicitCapture = c != nullptr;
}

TControl* GetCaptureControl() {
    return S().capture;
}

namespace input {

TShiftState ButtonsDown() {
    return S().buttons;
}

void Forget(TControl* c) {
    State& s = S();
    if (s.capture == c) s.capture = nullptr, s.explicitCapture = false;
    if (s.pressed == c) s.pressed = nullptr;
    if (s.lastForm == c) s.lastForm = nullptr;
}

TControl* ControlAt(TWinControl* form, TPoint p) {
    TWinControl* w = form;
    TPoint local = p;
    // Deepest visible, enabled windowed control; a disabled one hands the point to its parent.
    while (TControl* c = ChildAt(w, local, THitPurpose::Press, Windowed)) {
        if (!c->Enabled()) break;
        w = static_cast<TWinControl*>(c);
        local = {local.X - c->Left(), local.Y - c->Top()};
    }
    // Then its topmost non-windowed child there, unless that one is disabled.
    TControl* g = ChildAt(w, local, THitPurpose::Press, Graphic);
    return g && g->Enabled() ? g : w;
}

void Mouse(TWinControl* form, MouseKind kind, TMouseButton button, TShiftState shift, int x, int y) {
    State& s = S();
    s.lastForm = form;
    s.lastPos = {x, y};
    shift |= s.buttons;
    switch (kind) {
    case MouseKind::Press:
    case MouseKind::DoublePress: {
        s.buttons |= Flag(button);
        shift |= Flag(button);
        TControl* target = s.capture ? s.capture : ControlAt(form, {x, y});
        if (!s.capture) {
            s.capture = target;
            s.explicitCapture = false;
        }
        // A double click's release clicks nothing, except on a control that takes each press as a push.
        if (button == mbLeft)
            s.pressed = kind == MouseKind::Press || target->DoublePressClicks() ? target : nullptr;
        if (auto* w = dynamic_cast<TWinControl*>(target); w && w->CanFocus()) w->SetFocus();
        TPoint p = ToControl(form, target, x, y);
        if (kind == MouseKind::DoublePress) {
            TAlive<TControl> alive(target);
            Guarded([&] { target->DblClick(); });
            if (!alive) return;
            shift |= ssDouble;
        }
        Guarded([&] { target->MouseDown(button, shift, p.X, p.Y); });
        break;
    }
    case MouseKind::Move: {
        TControl* target = s.capture ? s.capture : ControlAt(form, {x, y});
        TPoint p = ToControl(form, target, x, y);
        Guarded([&] { target->MouseMove(shift, p.X, p.Y); });
        break;
    }
    case MouseKind::Release: {
        s.buttons &= ~Flag(button);
        TControl* target = s.capture ? s.capture : ControlAt(form, {x, y});
        TPoint p = ToControl(form, target, x, y);
        if (s.capture == target) s.capture = nullptr, s.explicitCapture = false;
        bool click = button == mbLeft && s.pressed == target && target->ClientRect().Contains(p);
        if (button == mbLeft) s.pressed = nullptr;
        if (click) {
            TAlive<TControl> alive(target);
            Guarded([&] { target->Click(); });
            if (!alive) return;
        }
        Guarded([&] { target->MouseUp(button, shift & ~Flag(button), p.X, p.Y); });
        break;
    }
    }
}

void CaptureLost() {
    State& s = S();
    TControl* c = s.capture;
    bool wasExplicit = s.explicitCapture;
    TShiftState held = s.buttons;
    s.capture = nullptr;
    s.explicitCapture = false;
    s.pressed = nullptr;
    s.buttons = 0;
    if (c && wasExplicit && held && s.lastForm) {
        TPoint p = ToControl(s.lastForm, c, s.lastPos.X, s.lastPos.Y);
        Guarded([&] { c->MouseUp(mbLeft, 0, p.X, p.Y); });
    }
}

} // namespace input
} // namespace ui
