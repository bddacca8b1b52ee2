#include "ui/qt/MenuBarStyle.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <cmath>

namespace ui::qt {

MenuBarStyle::MenuBarStyle() : QProxyStyle(nullptr) {}

namespace {
QImage::Format TargetFormat(const QPainter* p) {
    const QPaintDevice* d = p->paintEngine() ? p->paintEngine()->paintDevice() : nullptr;
    if (d && d->devType() == QInternal::Image) return static_cast<const QImage*>(d)->format();
    return QImage::Format_ARGB32_Premultiplied;
}

// What the style draws for the element on a surface filled with `under`, in device pixels.
QImage DrawnOn(const QColor& under, const QStyle* style, QStyle::ControlElement element, const QStyleOption* option,
               const QPainter* like, const QWidget* widget, double dpr, QImage::Format format) {
    const QRect r = option->rect;
    QImage img(int(std::ceil(r.width() * dpr)), int(std::ceil(r.height() * dpr)), format);
    img.setDevicePixelRatio(dpr);
    img.fill(under);
    {
        QPainter p(&img);
        p.setFont(like->font());
        p.setPen(like->pen());
        p.setBrush(like->brush());
        p.setRenderHints(like->renderHints());
        p.setLayoutDirection(like->layoutDirection());
        p.translate(-r.topLeft());
        style->drawControl(element, option, &p, widget);
    }
    img.setDevicePixelRatio(1);
    return img;
}
} // namespace

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const bool plain = painter->transform().type() <= QTransform::TxTranslate && painter->opacity() == 1.0 &&
                       painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if ((element != CE_MenuBarItem && element != CE_MenuBarEmptyArea) || !item || !plain ||
        !item->icon.isNull() || option->rect.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const double dpr = painter->deviceTransform().m11();
    const QImage::Format format = TargetFormat(painter);
    Key key{int(element),
            item->text,
            int(option->state),
            option->rect.width(),
            option->rect.height(),
            dpr,
            option->palette.cacheKey(),
            painter->font().key(),
            int(option->direction),
            int(format)};
    auto it = FDrawn.find(key);
    if (it == FDrawn.end()) {
        if (FDrawn.size() > 64) FDrawn.clear();
        const QStyle* base = baseStyle();
        QImage a = DrawnOn(Qt::magenta, base, element, option, painter, widget, dpr, format);
        // Kept only when it covers its whole area: drawn on two different surfaces, it came out the same.
        if (a != DrawnOn(Qt::cyan, base, element, option, painter, widget, dpr, format)) a = QImage();
        it = FDrawn.emplace(std::move(key), std::move(a)).first;
    }
    const QImage& drawn = it->second;
    if (drawn.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (dpr == 1.0) {
        painter->drawImage(option->rect.topLeft(), drawn);
        return;
    }
    // In device pixels, one to one: a picture of another density would take the painter's scaling path.
    painter->save();
    painter->scale(1 / dpr, 1 / dpr);
    painter->drawImage(QPointF(option->rect.left() * dpr, option->rect.top() * dpr), drawn);
    painter->restore();
}

} // namespace ui::qt
