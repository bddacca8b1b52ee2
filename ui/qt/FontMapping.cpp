#include "ui/qt/FontMapping.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <map>
#include <tuple>

namespace ui::qt {

namespace {
// The design names the classic Windows sans font; Qt takes the first of these that is installed.
const QString& DesignSans() {
    static const QString name = [] {
        const QString ms = QStringLiteral("MS Sans Serif");
        QFont::insertSubstitutions(ms, QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                                   QStringLiteral("DejaVu Sans")});
        return ms;
    }();
    return name;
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
    const QString& sans = DesignSans(); // sets up the substitution before the first font is resolved
    QFont f(tf.Name.empty() ? sans : QString::fromStdString(tf.Name));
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

} // namespace ui::qt
