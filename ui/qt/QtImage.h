#pragma once
#include "ui/Graphics.h"
#include "ui/PictureDecoder.h"

#include <QImage>
#include <QPainter>

namespace ui::qt {

// The native image of a bitmap, or of its sharper twin on a screen of two device pixels per point; the twin
// is twice the size and is to be drawn one image pixel to one device pixel.
const QImage& CachedImage(const TBitmap& bmp, double devicePixelRatio);
TBitmap FromQImage(const QImage& img);
// Runs draw with the painter counting k device pixels to a point, so a picture drawn there is copied one to
// one: told to draw a picture of another density, the painter takes its slow path for scaled pictures.
template <class Draw> void InDevicePixels(QPainter& p, double k, Draw&& draw) {
    if (k == 1.0) {
        draw();
        return;
    }
    p.save();
    p.scale(1 / k, 1 / k);
    draw();
    p.restore();
}
// The platform's BMP reading (ui/PictureDecoder.h says what it promises).
DecodedPicture DecodeBmp(std::span<const unsigned char> bytes, const std::string& what);
DecodedPicture ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what);

} // namespace ui::qt
