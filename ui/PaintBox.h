#pragma once
#include "ui/Control.h"

namespace ui {

// A canvas area that its owner paints through OnPaint.
class TPaintBox : public TGraphicControl {
  public:
    explicit TPaintBox(TComponent* AOwner);
    TNotifyEvent OnPaint;

  protected:
    void Paint() override;
};

} // namespace ui
