/*
 * Keeps a control's place, look and parent link in step with the screen and with what assistive
 * technology is told. Setters for bounds, colour, font and caption store a changed value and call
 * Invalidate, which climbs the parent chain until a form takes the damaged area. Colour and font
 * travel the other way: a change calls ParentPropsChanged, and a control that follows its parent
 * copies the new value in AdoptParentProps. Aligned controls also report changes of bounds or
 * visibility to the parent through ChildChanged.
 */
#include "ui/Control.h"

#include "ui/Forms.h"
#include "ui/Input.h"
#include "ui/Painter.h"
#include "ui/SysUtils.h"
#include "ui/WinControl.h"

namespace ui {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    input::Forget(this);
    accessible::Forget(this);
    // Parent and owner are separate links: the parent's is cut here, the owner's in the TComponent
    // destructor, which runs afterwards.
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* p) {
    if (p == FParent) return;
    TWinControl* old = FParent;
    if (FParent) {
        // Must come before the link is cut: InvalidateRect climbs through FParent, so afterwards
        // the vacated area could not reach the form.
        Invalidate();
        old->RemoveControl(this);
        FParent = nullptr;
        if (FAlign != alNone) old->Realign();
    }
    if (p) {
        p->InsertControl(this);
        // AdoptParentProps and Invalidate both read FParent and do nothing useful while it is
        // null, so it is set before them.
        FParent = p;
        AdoptParentProps();
        if (FAlign != alNone) p->Realign();
        Invalidate();
    }
    // Only what a client sees: cards come and go in their carriers all the time.
    if (AccessibleRole() != TAccessibleRole::None) {
        if (old) accessible::ChildrenChanged(old);
        if (p) accessible::ChildrenChanged(p);
    }
}

void TControl::SetBounds(int l, int t, int w, int h) {
    if (l == FLeft && t == FTop && w == FWidth && h == FHeight) return;
    // The area is marked under the old bounds and again under the new ones. Moving a control 20
    // wide from Left 0 to 50 marks 0..20 and 50..70 in the parent.
    Invalidate();
    FLeft = l;
    FTop = t;
    FWidth = w;
    FHeight = h;
    Invalidate();
    if (FParent && FAlign != alNone) FParent->ChildChanged(this);
}

TPoint TControl::ClientOrigin() const {
    if (!FParent) return {FLeft, FTop};
    // Offsets add up along the chain: a control at 10,5 in a parentless parent at 100,50 gives
    // 110,55, unless an override answers first.
    TPoint o = FParent->ClientOrigin();
    return {o.X + FLeft, o.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    TPoint o = ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint o = ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

void TControl::SetVisible(bool v) {
    if (v == FVisible) return;
    // InvalidateRect gives up on a hidden control, so hiding marks the area before the flag
    // changes and showing marks it after.
    if (!v) Invalidate();
    FVisible = v;
    if (v) Invalidate();
    if (FParent && FAlign != alNone) FParent->ChildChanged(this);
    accessible::Changed(this);
    // A hidden control leaves the tree a client sees.
    if (FParent && AccessibleRole() != TAccessibleRole::None) accessible::ChildrenChanged(FParent);
    if (auto* f = dynamic_cast<TForm*>(this)) f->VisibleChanged();
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->FParent) {
        if (!c->FVisible) return false;
        if (dynamic_cast<const TForm*>(c)) return true;
    }
    // The chain ended without a form, so the control is not showing even if each link is visible.
    return false;
}

void TControl::SetEnabled(bool e) {
    if (e == FEnabled) return;
    FEnabled = e;
    Invalidate();
}

void TControl::SetColor(TColor c) {
    // Cleared before the comparison, so setting the colour it already has still stops it following
    // the parent.
    FParentColor = false;
    if (c == FColor) return;
    FColor = c;
    Invalidate();
    ParentPropsChanged();
}

void TControl::SetParentColor(bool v) {
    FParentColor = v;
    if (v) AdoptParentProps();
}

void TControl::SetFont(const TFont& f) {
    FParentFont = false;
    if (f == FFont) return;
    FFont = f;
    FontChanged();
    Invalidate();
    ParentPropsChanged();
}

void TControl::SetParentFont(bool v) {
    FParentFont = v;
    if (v) AdoptParentProps();
}

void TControl::AdoptParentProps() {
    if (!FParent) return;
    bool changed = false;
    if (FParentColor && FColor != FParent->FColor) {
        FColor = FParent->FColor;
        changed = true;
    }
    if (FParentFont && !(FFont == FParent->FFont)) {
        FFont = FParent->FFont;
        FontChanged();
        changed = true;
    }
    // One notice covers both properties, and none is sent when nothing differed, so the spread
    // stops there.
    if (changed) {
        Invalidate();
        ParentPropsChanged();
    }
}

void TControl::SetCaption(const std::string& c) {
    if (c == FCaption) return;
    FCaption = c;
    CaptionChanged();
    Invalidate();
}

void TControl::SetAlign(TAlign a) {
    if (a == FAlign) return;
    FAlign = a;
    if (FParent) FParent->ChildChanged(this);
}

void TControl::BringToFront() {
    if (!FParent) return;
    FParent->MoveToFront(this);
    Invalidate();
}

void TControl::Invalidate() {
    InvalidateRect(ClientRect());
}

void TControl::InvalidateRect(const TRect& r) {
    // Whatever is drawn anew may read differently too.
    accessible::Changed(this);
    TRect area = r;
    const TControl* c = this;
    // Clip against each ancestor's client area on the way up to the form.
    while (c) {
        if (!c->FVisible) return;
        if (auto* f = dynamic_cast<const TForm*>(c)) {
            const_cast<TForm*>(f)->InvalidateClient(area);
            return;
        }
        TWinControl* p = c->FParent;
        if (!p) return;
        // Shifts the area into the parent's coordinates, then cuts it. A child 40 wide at Left 80
        // in a parent 100 wide goes from 0..40 to 80..120, then 80..100.
        area = Intersect(
            Rect(area.Left + c->FLeft, area.Top + c->FTop, area.Right + c->FLeft, area.Bottom + c->FTop),
            p->ClientRect());
        if (area.IsEmpty()) return;
        c = p;
    }
}

std::intptr_t TControl::Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    // The result starts at 0, which is what the caller gets for a message WndProc leaves alone.
    TMessage m{msg, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& msg) {
    if (msg.Msg == CM_HITTEST) msg.Result = 1;
}

TForm* TControl::ParentForm() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (auto* f = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(f);
    return nullptr;
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Raise(OnMouseDown, this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) {
    Raise(OnMouseMove, this, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Raise(OnMouseUp, this, button, shift, x, y);
}
void TControl::Click() {
    Raise(OnClick, this);
}
void TControl::DblClick() {
    Raise(OnDblClick, this);
}

void TControl::PaintTo(TCanvas&) {}

void TGraphicControl::PaintTo(TCanvas& canvas) {
    // The painter is lent for the length of Paint and taken back after it, while FCanvas keeps its
    // own font and brush.
    FCanvas.FPainter = canvas.FPainter;
    Paint();
    FCanvas.FPainter = nullptr;
}

void TControl::SetAccessibleRole(TAccessibleRole r) {
    FAccessibleRole = r;
    if (FParent) accessible::ChildrenChanged(FParent);
}

std::string TControl::AccessibleName() const {
    // A handler wins even when it returns an empty string; the caption is not tried then.
    return OnAccessibleName ? OnAccessibleName() : Trim(StripAccelerators(FCaption));
}

std::string TControl::AccessibleDescription() const {
    return OnAccessibleDescription ? OnAccessibleDescription() : OwnDescription();
}

bool TControl::AccessibleValue(int& value) const {
    // Without a handler this returns false and leaves value untouched.
    return OnAccessibleValue && OnAccessibleValue(value);
}

} // namespace ui
