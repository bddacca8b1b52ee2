/*
 * Keeps a control's children in two lists, plain and windowed, lays out the aligned ones and fills
 * the background around the opaque ones. Changes of size or of a child lead to Realign, which
 * hands out the client area edge by edge. FAligning stops a layout from starting another inside
 * itself, and FAlignLock holds layouts back while children are being built.
 */
#include "ui/WinControl.h"

#include "ui/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Children still held go with this control, topmost first; each also leaves its owner's list.
    while (!FWinControls.empty() || !FControls.empty()) {
        TControl* c = !FWinControls.empty() ? FWinControls.back() : FControls.back();
        // Taken out of the list before the delete, so the loop always gets shorter and the dying
        // child no longer refers to this parent.
        RemoveControl(c);
        c->FParent = nullptr;
        delete c;
    }
}

TControl* TWinControl::Controls(int i) const {
    auto n = std::size_t(i);
    if (n < FControls.size()) return FControls[n];
    // With 3 plain and 2 windowed children, index 4 is the second windowed one. A negative index
    // wraps to a huge value, and at() throws for it.
    return FWinControls.at(n - FControls.size());
}

void TWinControl::InsertControl(TControl* c) {
    (c->IsWindowed() ? FWinControls : FControls).push_back(c);
}

void TWinControl::RemoveControl(TControl* c) {
    // No virtual calls here: c may be half destroyed already.
    for (auto* list : {&FControls, &FWinControls}) {
        auto it = std::find(list->begin(), list->end(), c);
        if (it != list->end()) {
            list->erase(it);
            return;
        }
    }
}

// Front means the end of the child's own list; a plain child still comes before every windowed
// one.
void TWinControl::MoveToFront(TControl* c) {
    RemoveControl(c);
    InsertControl(c);
}

void TWinControl::SetBounds(int l, int t, int w, int h) {
    // Compared before the base call overwrites the old size; a mere move needs no new layout.
    bool sized = w != Width() || h != Height();
    TControl::SetBounds(l, t, w, h);
    if (sized) Realign();
}

void TWinControl::EnableAlign() {
    if (FAlignLock == 0) throw std::logic_error("EnableAlign without its DisableAlign");
    // Locks nest, and the layout put off meanwhile runs when the last one is released.
    if (--FAlignLock == 0) Realign();
}

void TWinControl::ChildChanged(TControl*) {
    if (!FAligning) Realign();
}

void TWinControl::Realign() {
    if (FAligning || FAlignLock > 0) return;
    FAligning = true;
    TRect r = AdjustedClientRect();
    // Hidden children are left out and so take up no room. The pointers are copied, so the passes
    // below do not walk the child lists while moving children.
    auto collect = [&](TAlign a) {
        std::vector<TControl*> v;
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c->Visible() && c->Align() == a) v.push_back(c);
        }
        return v;
    };
    auto byTop = [](TControl* a, TControl* b) { return a->Top() < b->Top(); };
    auto byLeft = [](TControl* a, TControl* b) { return a->Left() < b->Left(); };

    auto tops = collect(alTop);
    // Children keep the order they already have on screen; equal positions fall back to child
    // order.
    std::stable_sort(tops.begin(), tops.end(), byTop);
    for (auto* c : tops) {
        c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
        // The height is read again after SetBounds, so the next child starts where this one really
        // ends.
        r.Top += c->Height();
    }
    auto bottoms = collect(alBottom);
    // The arguments are swapped to place the lowest child first, against the bottom edge.
    std::stable_sort(bottoms.begin(), bottoms.end(), [&](auto* a, auto* b) { return byTop(b, a); });
    for (auto* c : bottoms) {
        c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
        r.Bottom -= c->Height();
    }
    auto lefts = collect(alLeft);
    std::stable_sort(lefts.begin(), lefts.end(), byLeft);
    for (auto* c : lefts) {
        // Tops and bottoms together may be taller than the area, which leaves a negative height to
        // clamp.
        c->SetBounds(r.Left, r.Top, c->Width(), std::max(0, r.Height()));
        r.Left += c->Width();
    }
    auto rights = collect(alRight);
    std::stable_sort(rights.begin(), rights.end(), [&](auto* a, auto* b) { return byLeft(b, a); });
    for (auto* c : rights) {
        c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), std::max(0, r.Height()));
        r.Right -= c->Width();
    }
    // In a 200x100 area with a top of 20, a bottom of 10 and a left of 50, this gets 150x70 at
    // (50, 20). Several alClient children all get the same rectangle.
    for (auto* c : collect(alClient))
        c->SetBounds(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
    FAligning = false;
}

void TWinControl::ParentPropsChanged() {
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->AdoptParentProps();
}

bool TWinControl::KeyDown(int, TShiftState) {
    return false;
}

namespace {
// Cuts b out of every rectangle in parts; each piece falls apart into at most four bands.
void CutOut(std::vector<TRect>& parts, const TRect& b) {
    std::vector<TRect> kept;
    for (const TRect& a : parts) {
        const TRect x = Intersect(a, b);
        if (x.IsEmpty()) {
            kept.push_back(a);
            continue;
        }
        // The bands never overlap: the upper and lower ones take the full width, the side ones
        // just the height of the cut. Cutting (20,30,60,50) from (0,0,100,100) leaves
        // (0,0,100,30), (0,50,100,100), (0,30,20,50) and (60,30,100,50).
        if (a.Top < x.Top) kept.push_back(Rect(a.Left, a.Top, a.Right, x.Top));
        if (x.Bottom < a.Bottom) kept.push_back(Rect(a.Left, x.Bottom, a.Right, a.Bottom));
        if (a.Left < x.Left) kept.push_back(Rect(a.Left, x.Top, x.Left, x.Bottom));
        if (x.Right < a.Right) kept.push_back(Rect(x.Right, x.Top, a.Right, x.Bottom));
    }
    parts.swap(kept);
}
} // namespace

void TWinControl::FillBackground(Painter& p, TColor c) const {
    // Most of a window lies under panels and cards that fill their own bounds; filling it first as well
    // was most of what a repaint cost.
    std::vector<TRect> parts{Intersect(ClientRect(), p.ClipBounds())};
    for (int i = 0; i < ControlCount() && !parts.empty(); ++i) {
        const TControl* child = Controls(i);
        // An Opaque child must paint its whole bounds, since nothing is drawn beneath it here.
        if (child->Visible() && child->Opaque()) CutOut(parts, child->BoundsRect());
    }
    // The first rectangle may itself be empty, when the clip misses the client area.
    for (const TRect& r : parts)
        if (!r.IsEmpty()) p.FillRect(r, c);
}

} // namespace ui
