#pragma once
// A one-line field for typing a number: it takes the keyboard, shows what was typed with a caret at its end
// and lets Backspace take the last character back. Letters and signs are kept as typed, so that the dialog
// can say what is wrong with them.
#include "ui/WinControl.h"

#include <string>

namespace coach {

class TNumberField : public ui::TWinControl {
  public:
    explicit TNumberField(ui::TComponent* AOwner);

    const std::string& Text() const { return Caption(); }
    void SetText(const std::string& text) { SetCaption(text), Invalidate(); }

    bool CanFocus() const override { return Visible() && Enabled(); }
    bool IsTabStop() const override { return true; }
    bool KeyDown(int key, ui::TShiftState shift) override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void PaintTo(ui::TCanvas& canvas) override;
    bool Opaque() const override { return true; }
    // A screen reader reads what was typed as the field's value.
    std::string AccessibleName() const override;

    // Raised after every change of the text.
    ui::TNotifyEvent OnChange;
};

} // namespace coach
