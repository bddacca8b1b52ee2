#include "ui/qt/Fonts.h"

#include "ui/Painter.h"
#include "ui/SystemColors.h"
#include "ui/qt/FontMapping.h"
#include "ui/qt/SymbolGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <map>
#include <tuple>

namespace ui {

namespace qt {

namespace {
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
    if (IsSymbolFont(font)) {
        DrawSymbols(p, x, y, accelerators ? StripAccelerators(text) : text, font);
        return;
    }
    QString q = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Most panels carry the caption " ", which shows nothing unless a line is drawn through or under it.
    if (q.trimmed().isEmpty() && !(font.Style & (fsUnderline | fsStrikeOut))) return;
    QFont qf = ToQFont(font);
    const TColor rgb = ColorToRGB(font.Color);
    p.setFont(qf);
    p.setPen(QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    if (!accelerators || !q.contains(QLatin1Char('&'))) {
        p.drawStaticText(x, y, Prepared(q, qf));
        return;
    }
    QFontMetrics m(qf);
    // Wide enough never to cut the text: measuring it first would shape it twice on every paint.
    QRect r(x, y, 1 << 16, m.height());
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, q);
}

TSize MeasureText(const TFont& font, const std::string& text) {
    if (qt::IsSymbolFont(font)) return qt::SymbolsExtent(font, text);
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

} // namespace qt
} // namespace ui
