#include "ui/Button.h"

#include "ui/Forms.h"
#include "ui/Painter.h"

namespace ui {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetParentFont(true);
    SetAccessibleRole(TAccessibleRole::Button);
}

void TButton::Click() {
    TForm* form = ParentForm();
    if (form && FModalResult != mrNone) form->SetModalResult(FModalResult);
    TWinControl::Click();
}

bool TButton::KeyDown(int key, TShiftState) {
    if (key != VK_SPACE && key != VK_RETURN) return false;
    Click();
    return true;
}

char TButton::Accelerator() const {
    return AcceleratorOf(Caption());
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        FPressed = true;
        Invalidate();
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && FPressed) {
        FPressed = false;
        Invalidate();
    }
    TWinControl::MouseUp(button, shift, x, y);
}

void TButton::PaintTo(TCanvas& canvas) {
    Painter* p = canvas.FPainter;
    if (!p) return;
    TForm* form = ParentForm();
    TWinControl* active = form ? form->ActiveControl() : nullptr;
    // Enter goes to a focused tab stop, so the default looks default only while none has the focus.
    ButtonLook look{FPressed, Focused(), Enabled(), FDefault && (!active || !active->IsTabStop())};
    if (Focused()) look.isDefault = true;
    look.focusCue = Focused() && form && form->KeyboardCues();
    p->Button(ClientRect(), look);
    // Like a native push button, the caption takes the desktop's button text colour, not the font's.
    TFont f = Font();
    f.Color = Enabled() ? clBtnText : clGrayText;
    TSize ext = MeasureText(f, StripAccelerators(Caption()));
    int shift = FPressed ? 1 : 0;
    p->Text((Width() - ext.cx) / 2 + shift, (Height() - ext.cy) / 2 + shift, Caption(), f, true);
}

} // namespace ui
