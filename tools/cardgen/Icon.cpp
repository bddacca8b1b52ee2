#include "Icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace cardgen {

namespace {

// Card of the fan in its own units: 71 wide, 96 high, pivot at the bottom centre.
constexpr double kW = 71, kH = 96;
constexpr double kFanAngle = 24;
// The cards turn about a point below their bottom edge, as when held in a hand.
constexpr double kPivotDrop = 40;

QPainterPath Heart(QRectF box) {
    auto p = [&box](double u, double v) {
        return QPointF(box.left() + u * box.width(), box.top() + v * box.height());
    };
    QPainterPath path(p(0.5, 0.24));
    path.cubicTo(p(0.42, 0.0), p(0.0, 0.0), p(0.0, 0.3));
    path.cubicTo(p(0.0, 0.58), p(0.34, 0.72), p(0.5, 1.0));
    path.cubicTo(p(0.66, 0.72), p(1.0, 0.58), p(1.0, 0.3));
    path.cubicTo(p(1.0, 0.0), p(0.58, 0.0), p(0.5, 0.24));
    path.closeSubpath();
    return path;
}

QPainterPath Spade(QRectF box) {
    QRectF body(box.left(), box.top(), box.width(), box.height() * 0.78);
    QTransform flip;
    flip.translate(0, body.top() * 2 + body.height());
    flip.scale(1, -1);
    QPainterPath path = flip.map(Heart(body));
    auto p = [&box](double u, double v) {
        return QPointF(box.left() + u * box.width(), box.top() + v * box.height());
    };
    QPainterPath stem(p(0.45, 0.6));
    stem.quadTo(p(0.45, 0.92), p(0.26, 1.0));
    stem.lineTo(p(0.74, 1.0));
    stem.quadTo(p(0.55, 0.92), p(0.55, 0.6));
    stem.closeSubpath();
    return path.united(stem);
}

QTransform CardTransform(double angle) {
    QTransform t;
    t.rotate(angle);
    t.translate(-kW / 2, -kH - kPivotDrop);
    return t;
}

QRectF FanBounds() {
    QRectF bounds;
    for (double angle : {-kFanAngle, 0.0, kFanAngle})
        bounds = bounds.united(CardTransform(angle).mapRect(QRectF(0, 0, kW, kH)));
    return bounds;
}

void DrawCard(QPainter& painter, double angle, int kind, double pixelsPerUnit) {
    painter.save();
    painter.setTransform(CardTransform(angle), true);
    const double line = std::max(1.0 / pixelsPerUnit, 2.2);
    const QRectF card(0, 0, kW, kH);
    painter.setPen(QPen(QColor(40, 40, 48), line));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card.adjusted(line / 2, line / 2, -line / 2, -line / 2), 7, 7);
    painter.setPen(Qt::NoPen);
    if (kind == 0) {
        QLinearGradient gradient(0, 0, kW, kH);
        gradient.setColorAt(0, QColor(40, 70, 190));
        gradient.setColorAt(1, QColor(96, 50, 160));
        painter.setBrush(gradient);
        painter.drawRoundedRect(card.adjusted(9, 9, -9, -9), 4, 4);
    } else if (kind == 1) {
        painter.setBrush(Qt::black);
        painter.drawPath(Spade(QRectF(8, 9, 34, 43)));
    } else {
        painter.setBrush(QColor(204, 0, 0));
        painter.drawPath(Heart(QRectF(12, 24, 47, 44)));
    }
    painter.restore();
}

} // namespace

QImage RenderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = FanBounds();
    const double margin = size / 32.0;
    const double zoom = std::min((size - 2 * margin) / bounds.width(), (size - 2 * margin) / bounds.height());
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(zoom, zoom);
    painter.translate(-bounds.center());
    DrawCard(painter, -kFanAngle, 0, zoom);
    DrawCard(painter, 0, 1, zoom);
    DrawCard(painter, kFanAngle, 2, zoom);
    return image;
}

} // namespace cardgen
