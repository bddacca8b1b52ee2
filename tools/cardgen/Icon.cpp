#include "Icon.h"

#include "Mask.h"
#include "SuitShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace cardgen {

namespace {

constexpr int kCards = 4;
const QColor kOutline(40, 40, 48);
const QColor kFace(255, 255, 255);
const QColor kRedPip(204, 0, 0);
const QColor kBlackPip(24, 24, 24);

// Cards stand on one base line, each a step to the right of the one before and taller than it, the later
// card in front. Every edge falls on a whole pixel so that the small sizes stay sharp.
struct Layout {
    int left;      // left edge of the first card
    int bottom;    // the row below the cards
    int cardWidth; // every card is this wide
    int step;      // offset from one card to the next; also the width of the strip left in view
    std::array<int, kCards> heights;
    int outline;
    double radius;    // 0: corners cut by one pixel, drawn without antialiasing
    int pip;          // edge of the corner mark; the large sizes draw suit shapes instead of squares
    int pipInset = 0; // from the corner of the face
};

Layout LayoutFor(int size) {
    // The three smallest sizes are laid out by hand, pixel by pixel.
    switch (size) {
    case 16:
        return {0, 16, 7, 3, {6, 9, 12, 15}, 1, 0, 2};
    case 24:
        return {1, 23, 10, 4, {10, 14, 18, 22}, 1, 0, 2};
    case 32:
        return {1, 31, 12, 6, {12, 18, 24, 30}, 1, 0, 3, 1};
    default:
        break;
    }
    const int margin = static_cast<int>(std::lround(size / 32.0));
    const int room = size - 2 * margin;
    const int cardWidth = static_cast<int>(std::lround(room * 0.42));
    const int step = (room - cardWidth) / (kCards - 1);
    const int left = margin + (room - (cardWidth + step * (kCards - 1))) / 2;
    const int lowest = static_cast<int>(std::lround(room * 0.42));
    Layout layout{left, size - margin, cardWidth, step, {}, 0, 0, 0};
    for (int i = 0; i < kCards; ++i)
        layout.heights[i] = lowest + static_cast<int>(std::lround(i * (room - lowest) / (kCards - 1.0)));
    layout.outline = std::max(1, static_cast<int>(std::lround(size / 40.0)));
    layout.radius = size / 18.0;
    layout.pip = static_cast<int>(std::lround(step * 0.5));
    return layout;
}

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

// Red and black alternate as in a dealt row; the front card, which shows the most, is red.
bool IsRedCard(int index) {
    return (kCards - 1 - index) % 2 == 0;
}

// The pip in the middle of the front card, drawn by hand for the sizes too small to sample a shape.
Mask FrontPip(int size, bool red) {
    if (size == 16) return Mask::FromRows({"X.X", "XXX", ".X."});
    if (size == 24)
        return red ? Mask::FromRows({".X.X.", "XXXXX", "XXXXX", ".XXX.", "..X.."})
                   : Mask::FromRows({"..X..", ".XXX.", "XXXXX", "XXXXX", "..X.."});
    return IndexSuitMask(red ? Suit::Hearts : Suit::Spades, 1);
}

void StampMask(QPainter& painter, const Mask& mask, QPoint at, const QColor& colour) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y)) painter.fillRect(QRect(at.x() + x, at.y() + y, 1, 1), colour);
}

void DrawPixelCard(QPainter& painter, const Layout& layout, QRect card, int index, bool front, int size) {
    // Corners cut by one pixel read as rounded at this size.
    painter.fillRect(card.adjusted(1, 0, -1, 0), kOutline);
    painter.fillRect(card.adjusted(0, 1, 0, -1), kOutline);
    const int t = layout.outline;
    const QRect face = card.adjusted(t, t, -t, -t);
    painter.fillRect(face, kFace);
    const QColor colour = IsRedCard(index) ? kRedPip : kBlackPip;
    if (front) {
        const Mask pip = FrontPip(size, IsRedCard(index));
        // Left of centre when the face is even and the pip odd, as the eye expects at this size.
        StampMask(painter, pip,
                  QPoint(face.left() + (face.width() - pip.width()) / 2,
                         face.top() + (face.height() - pip.height()) / 2),
                  colour);
    } else {
        painter.fillRect(
            QRect(face.left() + layout.pipInset, face.top() + layout.pipInset, layout.pip, layout.pip),
            colour);
    }
}

void DrawSmoothCard(QPainter& painter, const Layout& layout, QRect card, int index, bool front) {
    const QRectF outer(card);
    const double t = layout.outline;
    painter.setBrush(kOutline);
    painter.drawRoundedRect(outer, layout.radius, layout.radius);
    painter.setBrush(kFace);
    painter.drawRoundedRect(outer.adjusted(t, t, -t, -t), layout.radius - t, layout.radius - t);

    const QColor colour = IsRedCard(index) ? kRedPip : kBlackPip;
    auto suit = [&](QRectF box) { return IsRedCard(index) ? Heart(box) : Spade(box); };
    painter.setBrush(colour);
    // The corner mark sits inside the strip that the next card leaves in view.
    const double inset = t + std::max(1.0, (layout.step - t - layout.pip) / 2.0);
    painter.drawPath(suit(QRectF(outer.left() + inset, outer.top() + inset, layout.pip, layout.pip * 1.1)));
    if (front) {
        const double edge = (layout.cardWidth - 2 * t) * 0.55;
        const QPointF centre = outer.center();
        painter.drawPath(suit(QRectF(centre.x() - edge / 2, centre.y() - edge / 2, edge, edge * 1.1)));
    }
}

} // namespace

QImage RenderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const Layout layout = LayoutFor(size);
    const bool smooth = layout.radius > 0;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kCards; ++i) {
        const QRect card(layout.left + i * layout.step, layout.bottom - layout.heights[i], layout.cardWidth,
                         layout.heights[i]);
        if (smooth)
            DrawSmoothCard(painter, layout, card, i, i == kCards - 1);
        else
            DrawPixelCard(painter, layout, card, i, i == kCards - 1, size);
    }
    return image;
}

} // namespace cardgen
