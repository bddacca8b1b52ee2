/*
 * Carries the application's palette into the layer's system colours, and turns the layer's colours
 * into Qt's for drawing. FollowPalette puts one event filter on the application and syncs at once;
 * each later change of the application's palette runs the same sync, which either resets the
 * system colours or sets those that SystemColorsOf derives.
 */
#include "ui/qt/Palette.h"

#include "ui/SystemColors.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <cmath>

namespace ui::qt {

QColor ToQColor(TColor c) {
    c = ColorToRGB(c);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

namespace {
TColor T(const QColor& c) {
    return RGBColor(c.red(), c.green(), c.blue());
}

double Luma(TColor c) {
    return 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
}

TColor Mix(TColor a, TColor b) {
    return RGBColor((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
                    (GetBValue(a) + GetBValue(b)) / 2);
}

void Sync() {
    const QPalette now = QApplication::palette();
    if (now == QApplication::style()->standardPalette()) {
        ResetSystemColors();
        return;
    }
    for (auto [role, value] : SystemColorsOf(now))
        SetSystemColor(role, value);
}

class Watcher : public QObject {
  public:
    using QObject::QObject;
    // A filter on the application sees other objects' events too, hence the test of the receiver;
    // returning false lets every event go on.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == qApp && e->type() == QEvent::ApplicationPaletteChange) Sync();
        return false;
    }
};
} // namespace

std::vector<std::pair<TColor, TColor>> SystemColorsOf(const QPalette& p) {
    const TColor face = T(p.color(QPalette::Active, QPalette::Button));
    const TColor text = T(p.color(QPalette::Active, QPalette::ButtonText));
    // With face 40, text 200 and gray 220, the distances are 180 and 160, so gray becomes the
    // midpoint 120.
    TColor gray = T(p.color(QPalette::Disabled, QPalette::ButtonText));
    // A disabled caption must stand out less than an enabled one, or an unlit arrow would look lit.
    if (std::abs(Luma(gray) - Luma(face)) >= std::abs(Luma(text) - Luma(face))) gray = Mix(text, face);
    return {{clBtnFace, face},
            {clBtnText, text},
            {clGrayText, gray},
            {clWindowText, T(p.color(QPalette::Active, QPalette::WindowText))},
            {clBtnHighlight, T(p.color(QPalette::Active, QPalette::Light))},
            {clBtnShadow, T(p.color(QPalette::Active, QPalette::Dark))}};
}

void FollowPalette() {
    static QPointer<Watcher> watcher; // goes with the application
    // The pointer turns null when the application deletes the watcher, so repeated calls add no
    // second filter.
    if (!watcher) {
        watcher = new Watcher(qApp);
        qApp->installEventFilter(watcher);
    }
    Sync();
}

} // namespace ui::qt
