/*
 * Paints a panel as a background, up to two nested bevels and a centred caption.
 * AdjustedClientRect takes the same bevels off the client area, so changing either one realigns as
 * well as repaints. PaintTo first asks SeeThrough whether painting would show anything, and draws
 * nothing if not.
 */
#include "ui/Panel.h"

#include "ui/Painter.h"
#include "ui/SystemColors.h"

namespace ui {

namespace {
constexpr int kBevelWidth = 1;
} // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    SetParentFont(true);
}

void TPanel::SetBevelInner(TBevelCut b) {
    FBevelInner = b;
    Realign();
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut b) {
    FBevelOuter = b;
    Realign();
    Invalidate();
}

TRect TPanel::AdjustedClientRect() const {
    TRect r = ClientRect();
    // With both bevels the inset is 2, so a client area of 185 by 41 leaves 181 by 37.
    int inset = (FBevelOuter != bvNone ? kBevelWidth : 0) + (FBevelInner != bvNone ? kBevelWidth : 0);
    return {r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
}

TRect DrawBevel(Painter& p, TRect r, TBevelCut cut, int width, TColor surface) {
    if (cut == bvNone) return r;
    const TColor light = ColorOn(clBtnHighlight, surface), shadow = ColorOn(clBtnShadow, surface);
    TColor tl = cut == bvRaised ? light : shadow;
    TColor br = cut == bvRaised ? shadow : light;
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        // Lines include both ends, so the far edge is at Right - 1. The bottom and right lines
        // come last and take the shared corners.
        p.Line(r.Left, r.Top, r.Right - 1, r.Top, tl);
        p.Line(r.Left, r.Top, r.Left, r.Bottom - 1, tl);
        p.Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, br);
        p.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1, br);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    return r;
}

// A panel without bevels or visible caption, in its parent's colour, adds nothing to the picture.
// Skipping it also needs that colour to be painted below, so the parent must be opaque or itself a
// see-through panel, checked up the chain.
bool TPanel::SeeThrough() const {
    if (FBevelInner != bvNone || FBevelOuter != bvNone || !Parent() || Parent()->Color() != Color())
        return false;
    if (!ShowsNothing(Caption(), Font())) return false;
    if (Parent()->Opaque()) return true;
    auto* panel = dynamic_cast<const TPanel*>(Parent());
    return panel && panel->SeeThrough();
}

void TPanel::PaintTo(TCanvas& canvas) {
    Painter* p = canvas.FPainter;
    if (!p || SeeThrough()) return;
    FillBackground(*p, Color());
    TRect r = DrawBevel(*p, ClientRect(), FBevelOuter, kBevelWidth, Color());
    DrawBevel(*p, r, FBevelInner, kBevelWidth, Color());
    if (!Caption().empty()) {
        TFont f = Font();
        f.Color = ColorOn(f.Color, Color());
        TSize ext = MeasureText(f, Caption());
        p->Text((Width() - ext.cx) / 2, (Height() - ext.cy) / 2, Caption(), f, false);
    }
}

} // namespace ui
