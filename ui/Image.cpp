/*
 * Keeps its own bitmap and draws it at the control's top left; with auto-size on, a non-empty
 * picture also sets the control's size, leaving its position alone.
 */
#include "ui/Image.h"

namespace ui {

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const TBitmap& b) {
    FPicture = b;
    if (FAutoSize && !FPicture.Empty()) SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
    Invalidate();
}

void TImage::SetAutoSize(bool a) {
    FAutoSize = a;
    if (a && !FPicture.Empty()) SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
}

void TImage::Paint() {
    if (!FPicture.Empty()) Canvas().Draw(0, 0, FPicture);
}

} // namespace ui
