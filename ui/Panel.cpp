#include "ui/Panel.h"

#include "ui/Painter.h"

namespace ui {

constexpr TColor clBtnHighlight = clWhite, clBtnShadow = 0xA0A0A0;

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

void TPanel::SetBevelWidth(int w) {
    FBevelWidth = w;
    Realign();
    Invalidate();
}

TRect TPanel::AdjustedClientRect() const {
    TRect r = ClientRect();
    int inset = (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
    return {r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
}

TRect DrawBevel(Painter& p, TRect r, TBevelCut cut, int width) {
    if (cut == bvNone) return r;
    TColor tl = cut == bvRaised ? clBtnHighlight : clBtnShadow;
    TColor br = cut == bvRaised ? clBtnShadow : clBtnHighlight;
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        p.Line(r.Left, r.Top, r.Right - 1, r.Top, tl);
        p.Line(r.Left, r.Top, r.Left, r.Bottom - 1, tl);
        p.Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, br);
        p.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1, br);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    return r;
}

void TPanel::PaintTo(TCanvas& canvas) {
    Painter* p = canvas.FPainter;
    if (!p) return;
    p->FillRect(ClientRect(), Color());
    TRect r = DrawBevel(*p, ClientRect(), FBevelOuter, FBevelWidth);
    DrawBevel(*p, r, FBevelInner, FBevelWidth);
    if (!Caption().empty()) {
        TSize ext = MeasureText(Font(), Caption());
        p->Text((Width() - ext.cx) / 2, (Height() - ext.cy) / 2, Caption(), Font(), false);
    }
}

} // namespace ui
