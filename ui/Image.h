#pragma once
#include "ui/Control.h"
#include "ui/Graphics.h"

namespace ui {

// Shows a picture; an empty picture draws nothing.
class TImage : public TGraphicControl {
  public:
    explicit TImage(TComponent* AOwner);

    const TBitmap& Picture() const { return FPicture; }
    void SetPicture(const TBitmap& b);
    void SetAutoSize(bool a);

  protected:
    void Paint() override;

  private:
    TBitmap FPicture;
    bool FAutoSize = false;
};

} // namespace ui
