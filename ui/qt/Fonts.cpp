#include "ui/qt/Fonts.h"

#include "ui/Painter.h"
#include "ui/qt/FontMapping.h"
#include "ui/qt/Palette.h"
#include "ui/qt/SymbolGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <QTextLayout>
#include <map>
#include <memory>
#include <tuple>

namespace ui {

namespace qt {

namespace {
// A caption as it will be drawn: shaping it was most of what a repaint cost, and captions seldom change, so
// each text is laid out once per font and then drawn from that.
struct Caption {
    QFont font;
    QStaticText plain;
    std::unique_ptr<QTextLayout> underlined; // a caption whose accelerator letters are underlined
    int height = 0;                          // its cell, which cuts off what reaches below
};

const Caption& Prepared(const std::string& text, const TFont& font, bool accelerators) {
    using Key = std::tuple<std::string, int, TFontStyles, std::string, bool>;
    static std::map<Key, Caption> cache;
    Key key{font.Name, font.Height, font.Style, text, accelerators};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 256) cache.clear();
    Caption c;
    c.font = ToQFont(font);
    std::vector<std::size_t> marked;
    const std::string shown = accelerators ? StripAccelerators(text, &marked) : text;
    const QString q = QString::fromUtf8(shown.data(), qsizetype(shown.size()));
    if (marked.empty()) {
        c.plain.setText(q);
        c.plain.setTextFormat(Qt::PlainText);
        c.plain.prepare(QTransform(), c.font);
    } else {
        QList<QTextLayout::FormatRange> marks;
        for (std::size_t at : marked) {
            QTextLayout::FormatRange r;
            r.start = int(QString::fromUtf8(shown.data(), qsizetype(at)).size());
            r.length = 1;
            r.format.setFontUnderline(true);
            marks.push_back(r);
        }
        c.underlined = std::make_unique<QTextLayout>(q, c.font);
        c.underlined->setFormats(marks);
        c.underlined->setCacheEnabled(true);
        c.underlined->beginLayout();
        QTextLine line = c.underlined->createLine();
        line.setPosition(QPointF(0, 0));
        c.underlined->endLayout();
        c.height = QFontMetrics(c.font).height();
    }
    return cache.emplace(std::move(key), std::move(c)).first->second;
}
} // namespace

void DrawText(QPainter& p, int x, int y, const std::string& text, const TFont& font, bool accelerators) {
    if (IsSymbolFont(font)) {
        DrawSymbols(p, x, y, accelerators ? StripAccelerators(text) : text, font);
        return;
    }
    // Most panels carry the caption " ".
    if (ShowsNothing(text, font)) return;
    const Caption& c = Prepared(text, font, accelerators);
    p.setFont(c.font);
    p.setPen(ToQColor(font.Color));
    if (c.underlined) {
        p.save();
        p.setClipRect(QRect(x, y, 1 << 16, c.height), Qt::IntersectClip);
        c.underlined->draw(&p, QPointF(x, y));
        p.restore();
    } else
        p.drawStaticText(x, y, c.plain);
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
