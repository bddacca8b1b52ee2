#include "ui/ImageList.h"

namespace ui {

void TImageList::SetWidth(int w) {
    FWidth = w;
    Clear();
}

void TImageList::SetHeight(int h) {
    FHeight = h;
    Clear();
}

int TImageList::Add(const TBitmap& image) {
    // Stored opaque, at the list's size, in the colours it draws in now.
    FImages.push_back(image.Cropped(FWidth, FHeight));
    return int(FImages.size()) - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return;
    canvas.Draw(x, y, FImages[std::size_t(index)]);
}

} // namespace ui
