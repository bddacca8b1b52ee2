/*
 * Reports a form's window frame and its screen's free area by finding the Qt widget behind the
 * form's backend, with fallbacks for both.
 */
#include "ui/qt/Screen.h"

#include "ui/FormBackend.h"
#include "ui/Forms.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui::qt {

namespace {
TRect FromQRect(const QRect& r) {
    return Bounds(r.x(), r.y(), r.width(), r.height());
}
// Null when the backend is missing or is no QWidget, so callers must check.
const QWidget* WindowOf(const TForm& form) {
    return dynamic_cast<const QWidget*>(form.Backend());
}
} // namespace

TRect WindowBounds(const TForm& form) {
    const QWidget* w = WindowOf(form);
    // frameGeometry counts the title bar and borders, which geometry would leave out.
    return w ? FromQRect(w->frameGeometry()) : Bounds(form.Left(), form.Top(), form.Width(), form.Height());
}

TRect WorkArea(const TForm& form) {
    const QWidget* w = WindowOf(form);
    QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // Without even a primary screen, the result is a default TRect.
    return s ? FromQRect(s->availableGeometry()) : TRect{};
}

} // namespace ui::qt
