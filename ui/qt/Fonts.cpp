#include "ui/qt/Fonts.h"

#include "ui/Painter.h"
#include "ui/SystemColors.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <cmath>
#include <map>
#include <tuple>

namespace ui {

std::string StripAccelerators(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') continue;
        out += text[i];
    }
    return out;
}

char AcceleratorOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        char c = text[i + 1];
        if (c == '&') {
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return c;
    }
    return 0;
}

namespace qt {

bool IsSymbolFont(const TFont& f) { return f.Name == "Wingdings"; }

namespace {
QString FamilyFor(const std::string& name) {
    static const QString sans = [] {
        const QStringList have = QFontDatabase::families();
        for (const char* f : {"Liberation Sans", "Arimo", "DejaVu Sans"})
            if (have.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
        return QString::fromLatin1("Sans Serif");
    }();
    if (name == "MS Sans Serif" || name.empty()) return sans;
    return QString::fromStdString(name);
}

// Cell height of a font per pixel of em size, measured once per family and style.
double CellPerEm(const QFont& base) {
    static std::map<std::tuple<QString, bool, bool>, double> cache;
    auto key = std::make_tuple(base.family(), base.bold(), base.italic());
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QFont f = base;
    f.setPixelSize(100);
    QFontMetricsF m(f);
    double r = (m.ascent() + m.descent()) / 100.0;
    cache[key] = r;
    return r;
}
} // namespace

QFont ToQFont(const TFont& tf) {
    // Every caption drawn asks for its font; resolving the family and size each time cost more than the text.
    static std::map<std::tuple<std::string, int, TFontStyles>, QFont> cache;
    auto key = std::make_tuple(tf.Name, tf.Height, tf.Style);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 64) cache.clear();
    QFont f(FamilyFor(tf.Name));
    f.setBold(tf.Style & fsBold);
    f.setItalic(tf.Style & fsItalic);
    f.setUnderline(tf.Style & fsUnderline);
    f.setStrikeOut(tf.Style & fsStrikeOut);
    f.setHintingPreference(QFont::PreferFullHinting);
    int px = tf.Height < 0 ? -tf.Height : std::max(1, int(std::lround(tf.Height / CellPerEm(f))));
    f.setPixelSize(std::max(1, px));
    cache.emplace(std::move(key), f);
    return f;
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
        for (const QPainterPath& part : HandParts(h)) path = path.united(part);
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
            for (auto& p : poly) p.setX(w - p.x());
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
double GlyphMargin(double h) { return std::ceil(h / 16) + 2; }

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

// Shaping a caption was most of what a repaint cost, and captions seldom change: each text is laid out once
// per font and then drawn from that.
const QStaticText& Prepared(const QString& text, const QFont& font) {
    static std::map<std::pair<QString, QString>, QStaticText> cache;
    auto key = std::make_pair(font.key(), text);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() > 256) cache.clear();
    QStaticText st(text);
    st.setTextFormat(Qt::PlainText);
    st.prepare(QTransform(), font);
    return cache.emplace(std::move(key), std::move(st)).first->second;
}
} // namespace

void DrawText(QPainter& p, int x, int y, const std::string& text, const TFont& font, bool accelerators) {
    const TColor rgb = ColorToRGB(font.Color);
    QColor color(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    if (IsSymbolFont(font)) {
        double h = std::abs(font.Height);
        double pos = x;
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        for (char32_t c : Utf32(accelerators ? StripAccelerators(text) : text)) {
            double adv = 0;
            const QPainterPath glyph = SymbolGlyph(c, h, adv);
            const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
            const double margin = GlyphMargin(h);
            p.drawImage(QPointF(pos - margin, y - margin), GlyphImage(c, h, color, dpr));
            pos += adv;
        }
        p.restore();
        return;
    }
    QString q = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Most panels carry the caption " ", which shows nothing unless a line is drawn through or under it.
    if (q.trimmed().isEmpty() && !(font.Style & (fsUnderline | fsStrikeOut))) return;
    QFont qf = ToQFont(font);
    p.setFont(qf);
    p.setPen(color);
    if (!accelerators || !q.contains(QLatin1Char('&'))) {
        p.drawStaticText(x, y, Prepared(q, qf));
        return;
    }
    QFontMetrics m(qf);
    // Wide enough never to cut the text: measuring it first would shape it twice on every paint.
    QRect r(x, y, 1 << 16, m.height());
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, q);
}

} // namespace qt

TSize MeasureText(const TFont& font, const std::string& text) {
    if (qt::IsSymbolFont(font)) {
        double h = std::abs(font.Height), total = 0;
        for (char32_t c : qt::Utf32(text)) {
            double adv = 0;
            qt::SymbolGlyph(c, h, adv);
            total += adv;
        }
        return {int(std::lround(total)), int(h)};
    }
    // Panels, buttons and labels measure their captions on every paint, and a glide tick repaints some of
    // them each time; shaping the same few texts over and over was most of its cost.
    static std::map<std::tuple<std::string, int, TFontStyles, std::string>, TSize> cache;
    auto key = std::make_tuple(font.Name, font.Height, font.Style, text);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() > 256) cache.clear();
    QFontMetrics m(qt::ToQFont(font));
    QString q = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const TSize size{m.horizontalAdvance(q), m.height()};
    cache.emplace(std::move(key), size);
    return size;
}

} // namespace ui
