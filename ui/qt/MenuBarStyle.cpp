/*
 * Draws the menu bar's elements through the base style and replays them from a cache when the same
 * key comes again. The first paint of a key goes straight to the style and only leaves an entry;
 * the second draws the element off screen and keeps it as rows of colour or as a picture; later
 * ones copy that. What a copy could not reproduce, such as an item with an icon, a scaled painter
 * or a result with see-through pixels, goes to the style on every paint.
 */
#include "ui/qt/MenuBarStyle.h"

#include "ui/qt/QtImage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <cmath>

namespace ui::qt {

MenuBarStyle::MenuBarStyle() : QProxyStyle(nullptr) {}

namespace {
// Devices other than images, and painters without an engine, count as premultiplied ARGB, so they
// pass KeepsOpaquePictures and are cached too.
QImage::Format TargetFormat(const QPainter* p) {
    const QPaintDevice* d = p->paintEngine() ? p->paintEngine()->paintDevice() : nullptr;
    if (d && d->devType() == QInternal::Image) return static_cast<const QImage*>(d)->format();
    return QImage::Format_ARGB32_Premultiplied;
}

// Surfaces of 32 bits a pixel, on which an opaque picture drawn elsewhere lands as drawn there.
bool KeepsOpaquePictures(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// What the style draws for the element on a transparent surface, in device pixels; null when it leaves
// any pixel less than opaque, as then what lies beneath shows through.
QImage DrawnOpaque(const QStyle* style, QStyle::ControlElement element, const QStyleOption* option,
                   const QPainter* like, const QWidget* widget, double dpr) {
    const QRect r = option->rect;
    // Rounded up so that a fractional edge still gets its pixel: 33 points at a ratio of 1.5 are
    // 49.5, hence 50 pixels.
    QImage img(int(std::ceil(r.width() * dpr)), int(std::ceil(r.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the pixels are read below.
        QPainter p(&img);
        p.setFont(like->font());
        p.setPen(like->pen());
        p.setBrush(like->brush());
        p.setRenderHints(like->renderHints());
        p.setLayoutDirection(like->layoutDirection());
        // The option keeps its position within the bar, so the painter is shifted to bring that
        // corner to the picture's origin.
        p.translate(-r.topLeft());
        style->drawControl(element, option, &p, widget);
    }
    // At ratio 1 the picture's size counts in its own pixels, so the later copy is not shrunk by
    // dpr.
    img.setDevicePixelRatio(1);
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) != 255) return QImage();
    }
    return img;
}

// The picture as runs of rows of one colour each, or nothing when some row holds two colours.
std::vector<std::pair<int, QRgb>> RowsOfOneColour(const QImage& img) {
    // Rows of white, white and grey become (2, white), (1, grey).
    std::vector<std::pair<int, QRgb>> runs;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const QRgb c = row[0];
        for (int x = 1; x < img.width(); ++x)
            if (row[x] != c) return {};
        if (!runs.empty() && runs.back().second == c)
            ++runs.back().first;
        else
            runs.emplace_back(1, c);
    }
    return runs;
}
} // namespace

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const bool plain = painter->transform().type() <= QTransform::TxTranslate && painter->opacity() == 1.0 &&
                       painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    const QImage::Format format = TargetFormat(painter);
    if ((element != CE_MenuBarItem && element != CE_MenuBarEmptyArea) || !item || !plain ||
        !item->icon.isNull() || option->rect.isEmpty() || !KeepsOpaquePictures(format)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const double dpr = painter->deviceTransform().m11();
    Key key{int(element),           item->text, int(option->state),         option->rect.width(),
            option->rect.height(),  dpr,        option->palette.cacheKey(), painter->font().key(),
            int(option->direction), int(format)};
    auto it = FDrawn.find(key);
    if (it == FDrawn.end()) {
        // At 65 entries the whole map is dropped, so items still in use start again from their
        // first paint.
        if (FDrawn.size() > 64) FDrawn.clear();
        FDrawn.emplace(std::move(key), Drawn());
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!it->second.kept) {
        Drawn& d = it->second;
        // Set before the attempt, so that an element found see-through is not drawn off screen
        // again: its image and rows stay empty and the test below hands it to the style.
        d.kept = true;
        // Kept only when it covers its whole area.
        d.image = DrawnOpaque(baseStyle(), element, option, painter, widget, dpr);
        if (!d.image.isNull() && !(d.rows = RowsOfOneColour(d.image)).empty())
            d.image = QImage();
        else if (!d.image.isNull())
            d.image = d.image.convertToFormat(format);
    }
    const Drawn& drawn = it->second;
    if (drawn.image.isNull() && drawn.rows.empty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    InDevicePixels(*painter, dpr, [&] {
        // Rounded to whole device pixels: a left edge of 7 at a ratio of 1.5 is 10.5 and lands on
        // 11.
        const int left = int(std::lround(option->rect.left() * dpr)),
                  top = int(std::lround(option->rect.top() * dpr));
        if (!drawn.image.isNull()) {
            painter->drawImage(QPoint(left, top), drawn.image);
            return;
        }
        const int width = int(std::ceil(option->rect.width() * dpr));
        int y = top;
        for (const auto& [count, colour] : drawn.rows) {
            painter->fillRect(QRect(left, y, width, count), QColor::fromRgb(colour));
            y += count;
        }
    });
}

} // namespace ui::qt
