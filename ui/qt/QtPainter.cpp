#include "ui/qt/QtPainter.h"

#include "ui/qt/Fonts.h"
#include "ui/qt/Palette.h"
#include "ui/qt/QtImage.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui::qt {

namespace {
QRect QR(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}
} // namespace

QtPainter::QtPainter(QPainter& p) : P(p) {
    FState.clipped = P.hasClipping();
    if (FState.clipped) {
        const QRect b = P.clipBoundingRect().toAlignedRect();
        FState.clip = Bounds(b.x(), b.y(), b.width(), b.height());
    }
}

void QtPainter::Save() {
    P.save();
    FSaved.push_back(FState);
}

void QtPainter::Restore() {
    P.restore();
    FState = FSaved.back();
    FSaved.pop_back();
}

void QtPainter::Translate(int dx, int dy) {
    P.translate(dx, dy);
    FState.dx += dx;
    FState.dy += dy;
}

namespace {
TRect Shifted(const TRect& r, int dx, int dy) {
    return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}
} // namespace

void QtPainter::ClipRect(const TRect& r) {
    P.setClipRect(QR(r), FState.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    const TRect own = Shifted(r, FState.dx, FState.dy);
    FState.clip = FState.clipped ? Intersect(FState.clip, own) : own;
    FState.clipped = true;
}

void QtPainter::SetClip(const TRect& r) {
    P.setClipRect(QR(r), Qt::ReplaceClip);
    FState.clip = Shifted(r, FState.dx, FState.dy);
    FState.clipped = true;
}

TRect QtPainter::ClipBounds() const {
    if (!FState.clipped) return Rect(-100000, -100000, 100000, 100000);
    return Shifted(FState.clip, -FState.dx, -FState.dy);
}

void QtPainter::Rectangle(const TRect& r, const TPen& pen, const TBrush& brush) {
    // The pen's frame lies inside the rectangle, the brush fills what it encloses.
    if (r.IsEmpty()) return;
    if (brush.Style == bsSolid) P.fillRect(QR(r), ToQColor(brush.Color));
    if (pen.Style == psSolid && pen.Width > 0) {
        int w = pen.Width;
        QColor c = ToQColor(pen.Color);
        P.fillRect(QRect(r.Left, r.Top, r.Width(), w), c);
        P.fillRect(QRect(r.Left, r.Bottom - w, r.Width(), w), c);
        P.fillRect(QRect(r.Left, r.Top, w, r.Height()), c);
        P.fillRect(QRect(r.Right - w, r.Top, w, r.Height()), c);
    }
}

void QtPainter::Ellipse(const TRect& r, const TPen& pen, const TBrush& brush) {
    // Crisp like the classic GDI ellipse: the pen's ring inside the rectangle, the brush within.
    if (r.IsEmpty()) return;
    P.save();
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setBrush(brush.Style == bsSolid ? QBrush(ToQColor(brush.Color)) : QBrush(Qt::NoBrush));
    if (pen.Style == psSolid && pen.Width > 0)
        P.setPen(QPen(ToQColor(pen.Color), pen.Width));
    else
        P.setPen(Qt::NoPen);
    P.drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    P.restore();
}

void QtPainter::FillRect(const TRect& r, TColor c) {
    P.fillRect(QR(r), ToQColor(c));
}

void QtPainter::Line(int x1, int y1, int x2, int y2, TColor c) {
    if (y1 == y2)
        P.fillRect(QRect(std::min(x1, x2), y1, std::abs(x2 - x1) + 1, 1), ToQColor(c));
    else if (x1 == x2)
        P.fillRect(QRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1) + 1), ToQColor(c));
    else {
        P.setPen(ToQColor(c));
        P.drawLine(x1, y1, x2, y2);
    }
}

void QtPainter::Text(int x, int y, const std::string& text, const TFont& font, bool accelerators) {
    DrawText(P, x, y, text, font, accelerators);
}

void QtPainter::Bitmap(int x, int y, const TBitmap& bmp) {
    // The ratio of the surface painted on, also when a window is drawn into a picture of its own ratio.
    const double dpr = P.deviceTransform().m11();
    const QImage& img = CachedImage(bmp, dpr);
    // A sharper twin is drawn in device pixels; at scale 2 that was most of a repaint.
    const double k = double(img.width()) / bmp.Width();
    InDevicePixels(P, k, [&] { P.drawImage(QPointF(x * k, y * k), img); });
}

void QtPainter::Button(const TRect& r, const ButtonLook& look) {
    QStyleOptionButton opt;
    opt.rect = QR(r);
    opt.state = QStyle::State_Raised;
    if (look.enabled) opt.state |= QStyle::State_Enabled;
    if (look.pressed) opt.state = (opt.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    if (look.focused) opt.state |= QStyle::State_HasFocus;
    if (look.isDefault) opt.features |= QStyleOptionButton::DefaultButton;
    opt.palette = QApplication::palette();
    QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &P, nullptr);
    if (look.focused) {
        QStyleOptionFocusRect fr;
        fr.rect = opt.rect.adjusted(4, 4, -4, -4);
        fr.palette = opt.palette;
        fr.state = opt.state;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &P, nullptr);
    }
    if (look.focusCue) {
        // Every other pixel of a rectangle inside the edge, as a classic button marks its focus; each dot is
        // a point, so the dots grow with the window's scale instead of running together.
        const QRect f = opt.rect.adjusted(4, 4, -5, -5);
        const QColor c = opt.palette.color(QPalette::ButtonText);
        for (int x = f.left(); x <= f.right(); ++x)
            for (int y : {f.top(), f.bottom()})
                if ((x - f.left() + y - f.top()) % 2 == 0) P.fillRect(x, y, 1, 1, c);
        for (int y = f.top() + 1; y < f.bottom(); ++y)
            for (int x : {f.left(), f.right()})
                if ((x - f.left() + y - f.top()) % 2 == 0) P.fillRect(x, y, 1, 1, c);
    }
}

} // namespace ui::qt
