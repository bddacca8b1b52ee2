#pragma once
#include "ui/Graphics.h"

#include <QImage>

namespace ui::qt {

QImage ToQImage(const TBitmap& bmp);
// The picture as a native image, at twice the pixels when the screen has them and the bitmap too.
const QImage& CachedImage(const TBitmap& bmp, double devicePixelRatio);
TBitmap FromQImage(const QImage& img);

} // namespace ui::qt
