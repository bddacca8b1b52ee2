#include "ui/qt/QtImage.h"

#include <unordered_map>

namespace ui {

bool TBitmap::SaveToPngFile(const std::string& fileName) const {
    return qt::ToQImage(*this).save(QString::fromStdString(fileName), "PNG");
}

namespace qt {

QImage ToQImage(const TBitmap& bmp) {
    auto px = bmp.DrawnPixels();
    QImage img(bmp.Width(), bmp.Height(), QImage::Format_RGB32);
    for (int y = 0; y < bmp.Height(); ++y)
        std::copy_n(px.data() + std::size_t(y) * std::size_t(bmp.Width()), bmp.Width(),
                    reinterpret_cast<std::uint32_t*>(img.scanLine(y)));
    return img;
}

const QImage& CachedImage(const TBitmap& bmp, double dpr) {
    static std::unordered_map<std::uint64_t, QImage> cache;
    const TBitmap* src = &bmp;
    bool hi = dpr > 1.4 && bmp.HiRes();
    if (hi) src = bmp.HiRes();
    auto it = cache.find(src->Version());
    if (it != cache.end()) return it->second;
    if (cache.size() > 4096) cache.clear();
    QImage img = ToQImage(*src);
    if (hi) img.setDevicePixelRatio(2.0);
    return cache[src->Version()] = img;
}

TBitmap FromQImage(const QImage& in) {
    QImage img = in.convertToFormat(QImage::Format_RGB32);
    TBitmap b(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            std::uint32_t p = line[x];
            b.SetPixel(x, y, RGBColor(int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)));
        }
    }
    return b;
}

} // namespace qt
} // namespace ui
