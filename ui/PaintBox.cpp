/*
 * Sets the canvas font and brush from the control, then lets OnPaint draw.
 */
#include "ui/PaintBox.h"

namespace ui {

TPaintBox::TPaintBox(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 105, 105);
    SetParentColor(true);
}

void TPaintBox::Paint() {
    Canvas().Font = Font();
    Canvas().Brush.Color = Color();
    Raise(OnPaint, this);
}

} // namespace ui
