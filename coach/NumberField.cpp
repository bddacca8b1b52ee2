/*
 * Edits a single line of text at its end: keys append or delete there, and each accepted key
 * updates the caption, repaints it and raises OnChange.
 */
#include "coach/NumberField.h"

#include "ui/Accessible.h"
#include "ui/Forms.h"

namespace coach {

using namespace ui;

TNumberField::TNumberField(TComponent* AOwner) : TWinControl(AOwner) {
    SetAccessibleRole(TAccessibleRole::StaticText);
}

bool TNumberField::KeyDown(int key, TShiftState shift) {
    // Alt and Ctrl combinations go back unhandled, so shortcuts keep working while the field has
    // the focus.
    if (shift & (ssAlt | ssCtrl)) return false;
    std::string text = Caption();
    if (key == VK_BACK) {
        // Backspace in an empty field is still consumed, but nothing changed, so OnChange stays
        // quiet.
        if (text.empty()) return true;
        // One character back, a UTF-8 sequence whole.
        std::size_t at = text.size() - 1;
        // Continuation bytes look like 10xxxxxx. For "5é" (35 C3 A9) the index steps from 2 back
        // to 1, and both bytes of "é" go.
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            --at;
        text.erase(at);
    } else if (key >= 'A' && key <= 'Z') {
        text += char(shift & ssShift ? key : key - 'A' + 'a');
    } else if (key > ' ' && key < 127) {
        text += char(key);
    } else {
        return false; // Tab, Enter and Escape are the dialog's
    }
    // The new text is in place before anyone is told, so a handler of OnChange reads it through
    // Text().
    SetText(text);
    accessible::Changed(this);
    Raise(OnChange, this);
    return true;
}

void TNumberField::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    SetFocus();
    TWinControl::MouseDown(button, shift, x, y);
}

void TNumberField::PaintTo(TCanvas& canvas) {
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = Focused() ? clBlack : RGBColor(128, 128, 128);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(ClientRect());
    canvas.Font = Font();
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = bsClear;
    const int h = canvas.TextHeight("0");
    const int y = (Height() - h) / 2;
    canvas.TextOut(4, y, Caption());
    if (Focused()) {
        // The caret at the end, where the next key goes.
        const int x = 4 + canvas.TextWidth(Caption()) + 1;
        canvas.MoveTo(x, y);
        canvas.LineTo(x, y + h);
    }
    canvas.Brush.Style = bsSolid;
}

std::string TNumberField::AccessibleName() const {
    return Caption();
}

} // namespace coach
