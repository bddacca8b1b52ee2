#include "ui/qt/SymbolGlyphs.h"

#include "ui/Resources.h"
#include "ui/qt/Palette.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/shapes/SymbolShapes.h"

#include <QPainter>
#include <QString>
#include <cmath>
#include <map>
#include <tuple>

namespace ui::qt {

bool IsSymbolFont(const TFont& f) {
    return f.Name == "Wingdings";
}

namespace {
std::u32string Utf32(const std::string& s) {
    QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
    auto v = q.toUcs4();
    return std::u32string(v.begin(), v.end());
}

QImage PrebuiltGlyph(char32_t code, double h, const QColor& color, double dpr) {
    const ResourceEntry* r = FindResource(PrebuiltGlyphName(code, h, color.rgb(), dpr));
    if (!r) return {};
    const QSize size = GlyphPictureSize(code, h, dpr);
    if (r->size != std::size_t(size.width()) * std::size_t(size.height()) * 4) return {};
    return QImage(r->data, size.width(), size.height(), size.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// A glyph is a dozen antialiased fills and strokes, and the marks and arrows repaint whenever a glide
// passes over them: each glyph, size, colour and pixel density is drawn once, then copied. The pointer
// marks come drawn ahead with the program: drawing them was a twentieth of the work to the first frame.
const QImage& GlyphImage(char32_t code, double h, const QColor& color, double dpr) {
    static std::map<std::tuple<char32_t, double, QRgb, double>, QImage> cache;
    auto key = std::make_tuple(code, h, color.rgb(), dpr);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() > 64) cache.clear();
    QImage img = PrebuiltGlyph(code, h, color, dpr);
    if (img.isNull()) img = DrawnGlyph(code, h, color, dpr);
    return cache.emplace(key, std::move(img)).first->second;
}

} // namespace

void DrawSymbols(QPainter& p, int x, int y, const std::string& text, const TFont& font) {
    const QColor color = ToQColor(font.Color);
    double h = std::abs(font.Height);
    // The ratio of the surface painted on, also when a window is drawn into a picture of its own ratio; the
    // glyph, drawn at that ratio, is copied in device pixels.
    const double dpr = p.deviceTransform().m11();
    const double margin = GlyphMargin(h);
    InDevicePixels(p, dpr, [&] {
        double pos = x;
        for (char32_t c : Utf32(text)) {
            p.drawImage(QPointF((pos - margin) * dpr, (y - margin) * dpr), GlyphImage(c, h, color, dpr));
            pos += SymbolAdvance(c, h);
        }
    });
}

TSize SymbolsExtent(const TFont& font, const std::string& text) {
    double h = std::abs(font.Height), total = 0;
    for (char32_t c : Utf32(text))
        total += SymbolAdvance(c, h);
    return {int(std::lround(total)), int(h)};
}

} // namespace ui::qt
