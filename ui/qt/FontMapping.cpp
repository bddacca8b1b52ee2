#include "ui/qt/FontMapping.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <cmath>
#include <map>
#include <tuple>

namespace ui::qt {

namespace {
// The design names the classic Windows sans font; Qt takes the first of its stand-ins that is installed.
// Asked for by the stand-ins' names: a family that is not installed first sends Qt through the system's
// whole list of fallbacks for it.
const QStringList& DesignSans() {
    static const QStringList names{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("DejaVu Sans")};
    return names;
}

// Cell height per pixel of em size, as the font measures at 100 pixels, where rounding to whole pixels no
// longer matters. A font loaded at another size gives it by a copy resized to 100: loading the font
// itself at 100 pixels would cost a second match through the system's font configuration.
double CellPerEm(const QFont& loaded) {
    QRawFont raw = QRawFont::fromFont(loaded);
    if (raw.isValid()) {
        raw.setPixelSize(100);
        if (raw.isValid()) return (raw.ascent() + raw.descent()) / 100.0;
    }
    QFont f = loaded;
    f.setPixelSize(100);
    QFontMetricsF m(f);
    return (m.ascent() + m.descent()) / 100.0;
}

// The pixel size that gives a cell `height` pixels high. The font is loaded once at a size guessed from
// what is typical of sans fonts; most often that is the size wanted.
int PixelSizeForCell(QFont& f, int height) {
    static std::map<std::tuple<QString, bool, bool>, double> cache;
    auto key = std::make_tuple(f.family(), f.bold(), f.italic());
    auto it = cache.find(key);
    if (it == cache.end()) {
        constexpr double Typical = 1.15;
        f.setPixelSize(std::max(1, int(std::lround(height / Typical))));
        it = cache.emplace(std::move(key), CellPerEm(f)).first;
    }
    return std::max(1, int(std::lround(height / it->second)));
}
} // namespace

QFont ToQFont(const TFont& tf) {
    // Every caption drawn asks for its font; resolving the family and size each time cost more than the text.
    static std::map<std::tuple<std::string, int, TFontStyles>, QFont> cache;
    auto key = std::make_tuple(tf.Name, tf.Height, tf.Style);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 64) cache.clear();
    QFont f;
    if (tf.Name.empty() || tf.Name == "MS Sans Serif")
        f.setFamilies(DesignSans());
    else
        f.setFamily(QString::fromStdString(tf.Name));
    f.setBold(tf.Style & fsBold);
    f.setItalic(tf.Style & fsItalic);
    f.setUnderline(tf.Style & fsUnderline);
    f.setStrikeOut(tf.Style & fsStrikeOut);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setPixelSize(std::max(1, tf.Height < 0 ? -tf.Height : PixelSizeForCell(f, tf.Height)));
    cache.emplace(std::move(key), f);
    return f;
}

} // namespace ui::qt
