// The small controls: paint box, image, image list.
#include "ui/Image.h"
#include "ui/ImageList.h"
#include "ui/PaintBox.h"
#include "ui/Painter.h"

#include <memory>

namespace ui {

TPaintBox::TPaintBox(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 105, 105);
    SetParentColor(true);
}

void TPaintBox::Paint() {
    // Set again at each paint, so the handler starts from the control's current font and colour,
    // whatever an earlier one left on the canvas.
    Canvas().Font = Font();
    Canvas().Brush.Color = Color();
    Raise(OnPaint, this);
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 105, 105); }

void TImage::SetPicture(const TBitmap& b) {
    FPicture = b;
    // An empty picture keeps the present size. SetBounds does nothing when the size is the same,
    // so the Invalidate below is still needed to show the new picture.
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

void TImageList::SetWidth(int w) {
    FWidth = w;
    // Stored images were cropped to the old size, so set the size before adding any; indexes from
    // Add do not survive this.
    Clear();
}

void TImageList::SetHeight(int h) {
    FHeight = h;
    Clear();
}

int TImageList::Add(const TBitmap& image, const TBitmap*) {
    // Stored opaque, at the list's size, in the colours it draws in now.
    FImages.push_back(image.Cropped(FWidth, FHeight));
    return int(FImages.size()) - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool) const {
    // An index such as -1 draws nothing.
    if (index < 0 || index >= Count()) return;
    canvas.Draw(x, y, FImages[std::size_t(index)]);
}

} // namespace ui
