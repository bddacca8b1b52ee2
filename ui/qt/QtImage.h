#pragma once
#include "ui/Graphics.h"
#include "ui/PictureDecoder.h"

#include <QImage>

namespace ui::qt {

QImage ToQImage(const TBitmap& bmp);
// The picture as a native image, at twice the pixels when the screen has them and the bitmap too.
// The native image of a bitmap, or of its sharper twin on a screen of two device pixels per point; the twin
// is twice the size and is to be drawn one image pixel to one device pixel.
const QImage& CachedImage(const TBitmap& bmp, double devicePixelRatio);
TBitmap FromQImage(const QImage& img);
// The platform's BMP reading (ui/PictureDecoder.h says what it promises).
DecodedPicture DecodeBmp(std::span<const unsigned char> bytes, const std::string& what);
DecodedPicture ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what);

} // namespace ui::qt
