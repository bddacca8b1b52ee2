/*
 * Converts a palette-indexed canvas to a 32-bit Qt image, one colour lookup per pixel, and encodes
 * Qt images as PNG bytes in memory.
 */
#include "QtImages.h"

#include <QBuffer>
#include <QByteArray>

#include <stdexcept>

namespace cardgen {

QImage ToImage(const Canvas& canvas) {
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        // Format_RGB32 stores one QRgb per pixel, which is what makes this cast fit the row.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb& c = canvas.palette()[canvas.at(x, y)];
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

std::vector<std::uint8_t> EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
    return {bytes.begin(), bytes.end()};
}

} // namespace cardgen
