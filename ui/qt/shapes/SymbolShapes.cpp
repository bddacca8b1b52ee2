/*
 * Builds the hand and the two arrows as vector paths scaled to a cell height, and paints one glyph
 * into a transparent picture. DrawnGlyph sizes the picture from the advance and the margin, then
 * either layers the hand's parts or strokes an arrow's outline. Both ways take the outline from
 * SymbolOutline, which keeps built paths in a cache shared by all callers. PrebuiltGlyphName turns
 * the same four inputs into a lookup name.
 */
#include "ui/qt/shapes/SymbolShapes.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace ui::qt {

// The order matters: DrawHand skips the first two parts and paints the last one, the cuff, white.
// At h = 100 a design unit is 0.5, so the finger's rectangle starts at (19.5, 5) and is 11 wide
// and 56 high.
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

// The arrows' advance is rounded to a whole number: h = 20 gives 17.8, so 18. The hand's advance
// is not rounded: h = 25 gives 12.5.
double SymbolAdvance(char32_t code, double h) {
    if (code == U'\u00EF' || code == U'\u00F0') return std::round(h * 0.89);
    // The hand, and unknown glyphs, in a box half as wide as it is high.
    return h / 2;
}

namespace {
QPainterPath BuildOutline(char32_t code, double h) {
    QPainterPath path;
    if (code == U'G') {
        for (const QPainterPath& part : HandParts(h))
            path = path.united(part);
        // Drops the inner edges left by overlapping parts, so that stroking follows the silhouette
        // alone.
        return path.simplified();
    }
    if (code == U'\u00EF' || code == U'\u00F0') {
        // Outline arrows: an open shape the pen strokes.
        double w = SymbolAdvance(code, h), t = h * 0.14, b = h * 0.86, m = h / 2;
        // The points below form a left arrow. At h = 100 the advance is 89, the tip lies at x =
        // 5.34, the head spans y 14 to 86 and the shaft 34 to 66.
        double shaft = h * 0.16, headX = w * 0.45;
        QPolygonF poly;
        poly << QPointF(w * 0.06, m) << QPointF(headX, t) << QPointF(headX, m - shaft)
             << QPointF(w * 0.94, m - shaft) << QPointF(w * 0.94, m + shaft) << QPointF(headX, m + shaft)
             << QPointF(headX, b) << QPointF(w * 0.06, m);
        // The right arrow is the left one mirrored within its advance: at w = 89 the tip moves
        // from 5.34 to 83.66.
        if (code == U'\u00F0')
            for (auto& p : poly)
                p.setX(w - p.x());
        path.addPolygon(poly);
        path.closeSubpath();
    }
    return path;
}

// Fills the silhouette first, then lays the inner parts over it with their own lines, and strokes
// the silhouette last so that the part fills cannot cover its edge.
void DrawHand(QPainter& p, double x, double y, double h, const QColor& color) {
    QPainterPath glyph = SymbolOutline(U'G', h).translated(x, y);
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
} // namespace

QPainterPath SymbolOutline(char32_t code, double h) {
    // Uniting the hand's parts is slow, and each colour of a mark asks for the same outline.
    static std::map<std::pair<char32_t, double>, QPainterPath> cache;
    auto key = std::make_pair(code, h);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Clearing here cannot hurt a caller, since paths are returned by value. The map holds at
        // most 65 entries.
        if (cache.size() > 64) cache.clear();
        it = cache.emplace(key, BuildOutline(code, h)).first;
    }
    return it->second;
}

// At h = 32 this is 4, while the arrow's pen is 2 wide and reaches 1 beyond a straight edge. The
// rest leaves room for mitred corners and antialiasing.
double GlyphMargin(double h) {
    return std::ceil(h / 16) + 2;
}

// Rounds up after scaling so that no partial pixel is cut off. A hand at h = 32 is 16 + 8 by 32 +
// 8, so 24 by 40 pixels at dpr 1 and 48 by 80 at dpr 2.
QSize GlyphPictureSize(char32_t code, double h, double dpr) {
    const double margin = GlyphMargin(h);
    return {int(std::ceil((SymbolAdvance(code, h) + 2 * margin) * dpr)),
            int(std::ceil((h + 2 * margin) * dpr))};
}

QImage DrawnGlyph(char32_t code, double h, const QColor& color, double dpr) {
    const double margin = GlyphMargin(h);
    QImage img(GlyphPictureSize(code, h, dpr), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in unscaled units and the drawing code need not know
    // dpr. It goes back to 1 at the end so that the picture's size counts device pixels.
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        // The painter lives in its own scope so that it has finished with the image before the
        // ratio changes.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (code == U'G')
            DrawHand(p, margin, margin, h, color);
        else
            p.strokePath(SymbolOutline(code, h).translated(margin, margin),
                         QPen(color, std::max(1.0, h / 16), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    img.setDevicePixelRatio(1);
    return img;
}

std::string PrebuiltGlyphName(char32_t code, double h, QRgb color, double dpr) {
    char name[64];
    // Alpha is masked off, so colours differing only in alpha share a name. A black hand at h = 32
    // and dpr 2 is "GLYPH-47-32-000000@2x". Whoever stores a glyph must form the name the same way
    // or the lookup misses.
    std::snprintf(name, sizeof name, "GLYPH-%X-%g-%06X@%gx", unsigned(code), h, unsigned(color & 0xffffff),
                  dpr);
    return name;
}

} // namespace ui::qt
