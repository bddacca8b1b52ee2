#pragma once
#include "ui/WinControl.h"

#include <string>

namespace ui {

// A push button drawn in the platform's own style; it takes the focus and answers Space and Enter.
class TButton : public TWinControl {
  public:
    explicit TButton(TComponent* AOwner);

    bool Default() const { return FDefault; }
    void SetDefault(bool d) { FDefault = d, Invalidate(); }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult r) { FModalResult = r; }
    std::string Hint;

    void Click() override;
    bool CanFocus() const override { return Visible() && Enabled(); }
    // A quick second press is a second push, as on any desktop.
    bool DoublePressClicks() const override { return true; }
    bool IsDefault() const override { return FDefault; }
    bool IsTabStop() const override { return true; }
    char Accelerator() const override;
    bool KeyDown(int key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void PaintTo(TCanvas& canvas) override;

  protected:
    // The hint says what the button is for, in the words the window gave it.
    std::string OwnDescription() const override { return Hint; }

  private:
    bool FDefault = false, FPressed = false;
    TModalResult FModalResult = mrNone;
};

} // namespace ui
