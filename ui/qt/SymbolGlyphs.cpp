#include "ui/qt/SymbolGlyphs.h"

#include "ui/SystemColors.h"

#include <QPainter>
#include <QString>
#include <cmath>
#include <map>
#include <tuple>

namespace ui::qt {

bool IsSymbolFont(const TFont& f) {
    return f.Name == "Wingdings";
}

std::vector<QPainterPath> HandParts(double h) {
    // Design units: 100 across, 200 down. Finger, fist, three folded fingers, thumb, cuff.
    double u = h / 200.0;
    auto R = [&](double x, double y, double w, double hh, double r) {
        QPainterPath p;
        p.addRoundedRect(QRectF(x * u, y * u, w * u, hh * u), r * u, r * u);
        return p;
    };
    return {R(39, 10, 22, 112, 11), R(30, 92, 54, 74, 15),  R(56, 94, 32, 22, 11), R(56, 114, 34, 22, 11),
            R(56, 134, 32, 22, 11), R(12, 118, 40, 22, 11), R(32, 164, 52, 32, 4)};
}

namespace {
QPainterPath BuildSymbolGlyph(char32_t code, double h, double& advance) {
    QPainterPath path;
    if (code == U'G') {
        // A hand with the index finger pointing up, in a box half as wide as it is high.
        advance = h / 2;
        for (const QPainterPath& part : HandParts(h))
            path = path.united(part);
        return path.simplified();
    }
    if (code == U'\u00EF' || code == U'\u00F0') {
        // Outline arrows: an open shape the pen strokes.
        advance = std::round(h * 0.89);
        double w = advance, t = h * 0.14, b = h * 0.86, m = h / 2;
        double shaft = h * 0.16, headX = w * 0.45;
        QPolygonF poly;
        poly << QPointF(w * 0.06, m) << QPointF(headX, t) << QPointF(headX, m - shaft)
             << QPointF(w * 0.94, m - shaft) << QPointF(w * 0.94, m + shaft) << QPointF(headX, m + shaft)
             << QPointF(headX, b) << QPointF(w * 0.06, m);
        if (code == U'\u00F0')
            for (auto& p : poly)
                p.setX(w - p.x());
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    }
    advance = h / 2;
    return path;
}
} // namespace

QPainterPath SymbolGlyph(char32_t code, double h, double& advance) {
    // Uniting the hand's parts is slow, and every paint and measure of a mark asks for the same few outlines.
    static std::map<std::pair<char32_t, double>, std::pair<QPainterPath, double>> cache;
    auto key = std::make_pair(code, h);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 64) cache.clear();
        double adv = 0;
        QPainterPath path = BuildSymbolGlyph(code, h, adv);
        it = cache.emplace(key, std::make_pair(path, adv)).first;
    }
    advance = it->second.second;
    return it->second.first;
}

namespace {
std::u32string Utf32(const std::string& s) {
    QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
    auto v = q.toUcs4();
    return std::u32string(v.begin(), v.end());
}

void DrawHand(QPainter& p, double x, double y, double h, const QColor& color) {
    double adv = 0;
    QPainterPath glyph = SymbolGlyph(U'G', h, adv).translated(x, y);
    QPen line(QColor(0, 0, 0), std::max(1.0, h / 64));
    p.fillPath(glyph, color);
    auto parts = HandParts(h);
    // Folded fingers and thumb drawn over the fist, the cuff in white.
    for (std::size_t k = 2; k < parts.size(); ++k) {
        QPainterPath part = parts[k].translated(x, y);
        p.fillPath(part, k == parts.size() - 1 ? QColor(255, 255, 255) : color);
        p.strokePath(part, line);
    }
    p.strokePath(glyph, line);
}

// Room around a glyph's cell for the outline's outer half.
double GlyphMargin(double h) {
    return std::ceil(h / 16) + 2;
}

void DrawGlyph(QPainter& p, char32_t code, double x, double y, double h, const QColor& color) {
    if (code == U'G') {
        DrawHand(p, x, y, h, color);
        return;
    }
    double adv = 0;
    p.strokePath(SymbolGlyph(code, h, adv).translated(x, y),
                 QPen(color, std::max(1.0, h / 16), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// A glyph is a dozen antialiased fills and strokes, and the marks and arrows repaint whenever a glide
// passes over them: each glyph, size, colour and pixel density is drawn once, then copied.
const QImage& GlyphImage(char32_t code, double h, const QColor& color, double dpr) {
    static std::map<std::tuple<char32_t, double, QRgb, double>, QImage> cache;
    auto key = std::make_tuple(code, h, color.rgb(), dpr);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() > 64) cache.clear();
    double adv = 0;
    SymbolGlyph(code, h, adv);
    const double margin = GlyphMargin(h);
    QImage img(int(std::ceil((adv + 2 * margin) * dpr)), int(std::ceil((h + 2 * margin) * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing, true);
        DrawGlyph(ip, code, margin, margin, h, color);
    }
    return cache.emplace(key, std::move(img)).first->second;
}

} // namespace

void DrawSymbols(QPainter& p, int x, int y, const std::string& text, const TFont& font) {
    const TColor rgb = ColorToRGB(font.Color);
    const QColor color(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    double h = std::abs(font.Height);
    double pos = x;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (char32_t c : Utf32(text)) {
        double adv = 0;
        const QPainterPath glyph = SymbolGlyph(c, h, adv);
        const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const double margin = GlyphMargin(h);
        p.drawImage(QPointF(pos - margin, y - margin), GlyphImage(c, h, color, dpr));
        pos += adv;
    }
    p.restore();
}

TSize SymbolsExtent(const TFont& font, const std::string& text) {
    double h = std::abs(font.Height), total = 0;
    for (char32_t c : Utf32(text)) {
        double adv = 0;
        SymbolGlyph(c, h, adv);
        total += adv;
    }
    return {int(std::lround(total)), int(h)};
}

} // namespace ui::qt
