#pragma once
#include "ui/Control.h"

namespace ui {

class TWinControl;

// One caption drawn in the label's font; '&' marks an accelerator, drawn underlined.
class TLabel : public TGraphicControl {
  public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool a);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    bool Transparent() const { return FTransparent; }
    bool Opaque() const override { return !FTransparent; }
    void SetTransparent(bool t);
    void SetWordWrap(bool w);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* c) { FFocusControl = c; }
    void SetParent(TWinControl* p) override;

  protected:
    void Paint() override;
    void FontChanged() override { AdjustBounds(); }
    void CaptionChanged() override { AdjustBounds(); }
    void AdjustBounds();

  private:
    std::vector<std::string> Lines() const;
    bool FAutoSize = true, FTransparent = false, FWordWrap = false;
    bool FSizePending = false; // a size asked for before the label had a parent
    TAlignment FAlignment = taLeftJustify;
    TWinControl* FFocusControl = nullptr;
};

} // namespace ui
