/*
 * Drives forms on the Qt platform from a test and reads back what they show. Input is built as Qt
 * events and sent straight to the form's client widget, so it takes the same path as real input
 * from there on. Time comes from the manual clock, while Flush moves Qt's events and the layer's
 * queue along without advancing it. Rendering and glyph checks return pixels or counts that a test
 * can compare. The helpers need a running QApplication and forms backed by qt::FormWindow.
 */
#include "ui/testing/TestSupport.h"

#include "ui/Menus.h"
#include "ui/Resources.h"
#include "ui/qt/ClientWidget.h"
#include "ui/qt/FontMapping.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/Palette.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/shapes/SymbolShapes.h"
#include "ui/testing/ManualTime.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QTimer>

// Exported by Qt for its own test library: offers a key to the application's shortcuts.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace ui::test {

// The first Flush handles what is already waiting at the old time; the second delivers what the
// timers caused.
void Advance(std::int64_t ms) {
    Flush();
    AdvanceClock(ms);
    Flush();
}

// Handling an event can post further ones, so several rounds are made. Their number is fixed, so
// Flush does not wait for everything to fall silent.
void Flush() {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    Application->Queue().RunDue();
}

// The limit is checked before each step, so the result is a multiple of stepMs and can pass maxMs:
// 25 with steps of 10 may return 30. A repeating timer keeps the queue pending and runs into the
// limit.
std::int64_t Settle(std::int64_t maxMs, std::int64_t stepMs) {
    std::int64_t used = 0;
    Flush();
    while (Application->Queue().HasPending() && used < maxMs) {
        Advance(stepMs);
        used += stepMs;
    }
    return used;
}

namespace {
qt::ClientWidget* ClientOf(TForm* form) {
    return static_cast<qt::FormWindow*>(form->Backend())->Client();
}

Qt::MouseButton QB(TMouseButton b) {
    return b == mbLeft ? Qt::LeftButton : b == mbRight ? Qt::RightButton : Qt::MiddleButton;
}

Qt::MouseButtons Held(TShiftState s) {
    Qt::MouseButtons m;
    if (s & ssLeft) m |= Qt::LeftButton;
    if (s & ssRight) m |= Qt::RightButton;
    if (s & ssMiddle) m |= Qt::MiddleButton;
    return m;
}

// The event is delivered before this returns, and to the client widget even if another window
// covers the point. Coordinates are local to that widget; the global position is derived from
// them.
void Send(TForm* form, QEvent::Type type, int x, int y, Qt::MouseButton b, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = {}) {
    QWidget* w = ClientOf(form);
    QPointF local(x, y);
    QMouseEvent e(type, local, w->mapToGlobal(local), b, held, mods);
    QApplication::sendEvent(w, &e);
}
} // namespace

// Qt counts the pressed button among those held, so it is added to the ones the layer already has
// down. From shift only ssShift and ssCtrl are passed on.
void MousePress(TForm* form, int x, int y, TMouseButton b, TShiftState shift) {
    Qt::KeyboardModifiers mods;
    if (shift & ssShift) mods |= Qt::ShiftModifier;
    if (shift & ssCtrl) mods |= Qt::ControlModifier;
    Send(form, QEvent::MouseButtonPress, x, y, QB(b), Held(input::ButtonsDown()) | QB(b), mods);
}

// Sends the double-click event alone, without the press and release that come before it on a real
// desktop.
void MouseDouble(TForm* form, int x, int y, TMouseButton b) {
    Send(form, QEvent::MouseButtonDblClick, x, y, QB(b), Held(input::ButtonsDown()) | QB(b));
}

void MouseMove(TForm* form, int x, int y, TShiftState) {
    Send(form, QEvent::MouseMove, x, y, Qt::NoButton, Held(input::ButtonsDown()));
}

// On a release Qt no longer lists the button among those held, so it is masked out although the
// layer still has it down.
void MouseRelease(TForm* form, int x, int y, TMouseButton b) {
    Send(form, QEvent::MouseButtonRelease, x, y, QB(b),
         Held(input::ButtonsDown() & ~(b == mbLeft    ? ssLeft
                                       : b == mbRight ? ssRight
                                                      : ssMiddle)));
}

void Click(TForm* form, int x, int y, TMouseButton b) {
    MousePress(form, x, y, b);
    MouseRelease(form, x, y, b);
}

// Goes through screen coordinates, so it works at any nesting depth. The control must have a
// parent form.
TPoint OnForm(const TControl* c, int x, int y) {
    TForm* f = c->ParentForm();
    return f->ScreenToClient(c->ClientToScreen({x, y}));
}

// Letters and unlisted codes pass through unchanged, as Qt's codes for A to Z equal the upper-case
// characters. VK_F5 becomes Qt::Key_F1 + 4.
void Key(TForm* form, int key, TShiftState shift) {
    int qk = key == VK_RETURN                ? Qt::Key_Return
             : key == VK_SPACE               ? Qt::Key_Space
             : key == VK_ESCAPE              ? Qt::Key_Escape
             : key == VK_TAB                 ? Qt::Key_Tab
             : key == VK_LEFT                ? Qt::Key_Left
             : key == VK_UP                  ? Qt::Key_Up
             : key == VK_RIGHT               ? Qt::Key_Right
             : key == VK_DOWN                ? Qt::Key_Down
             : key >= VK_F1 && key <= VK_F12 ? Qt::Key_F1 + (key - VK_F1)
                                             : key;
    Qt::KeyboardModifiers mods;
    if (shift & ssShift) mods |= Qt::ShiftModifier;
    if (shift & ssCtrl) mods |= Qt::ControlModifier;
    if (shift & ssAlt) mods |= Qt::AltModifier;
    // Only letters carry text, and it is lower case even with ssShift.
    QString text = key >= 'A' && key <= 'Z' ? QString(QChar(key)).toLower() : QString();
    // The window system offers a key to the shortcuts (the menu bar's among them) before any widget.
    if (qt_sendShortcutOverrideEvent(ClientOf(form), 0, qk, mods, text)) {
        Flush();
        return;
    }
    QKeyEvent press(QEvent::KeyPress, qk, mods, text);
    QApplication::sendEvent(ClientOf(form), &press);
    QKeyEvent release(QEvent::KeyRelease, qk, mods, text);
    QApplication::sendEvent(ClientOf(form), &release);
}

// The title is read before Escape closes the menu. The menu bar can keep the focus after that, so
// it gets an Escape of its own; otherwise it would take the next keys.
std::string TakeOpenMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return {};
    std::string title = menu->title().toStdString();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menu, &esc);
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) QApplication::sendEvent(bar, &esc);
    Flush();
    return title;
}

// Returns false for an item that has no native action or a disabled one, so a test cannot choose
// what a user could not.
bool ChooseMenu(TForm* form, TMenuItem* item) {
    auto* w = static_cast<qt::FormWindow*>(form->Backend());
    QAction* a = w->ActionFor(item);
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    Flush();
    return true;
}

std::string MenuShortCut(TForm* form, TMenuItem* item) {
    QAction* a = static_cast<qt::FormWindow*>(form->Backend())->ActionFor(item);
    return a ? a->shortcut().toString().toStdString() : "?";
}

void LoseMouse(TForm*) {
    input::CaptureLost();
}

void SetDesktopColors(const DesktopColors* c) {
    if (!c) {
        QApplication::setPalette(QApplication::style()->standardPalette());
    } else {
        // The constructor takes window text, button, light, dark, mid, text, bright text, base and
        // window in that order. So dark also serves as mid, light as bright text, and window as
        // the base of input fields.
        const auto q = &qt::ToQColor;
        QPalette p(q(c->windowText), q(c->button), q(c->light), q(c->dark), q(c->dark), q(c->windowText),
                   q(c->light), q(c->window), q(c->window));
        p.setColor(QPalette::ButtonText, q(c->buttonText));
        // Must follow the constructor, which sets all groups alike; only the disabled group
        // changes here.
        for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            p.setColor(QPalette::Disabled, role, q(c->disabledText));
        QApplication::setPalette(p);
    }
    Flush();
}

std::unique_ptr<TBitmap> Render(TForm* form) {
    return form->Render();
}

FontSizing SizingOf(const TFont& font) {
    const QFont mapped = qt::ToQFont(font);
    QFont at100 = mapped;
    at100.setPixelSize(100);
    const QFontMetricsF m(at100);
    return {mapped.pixelSize(), m.ascent() + m.descent()};
}

// Zero means that the stored glyph matches exactly. The sign of the font's height is dropped, as
// only its size matters for the cell.
int PrebuiltGlyphDifference(char32_t code, const TFont& font, int ratio) {
    const QColor color = qt::ToQColor(font.Color);
    const double h = std::abs(font.Height);
    const ResourceEntry* carried = FindResource(qt::PrebuiltGlyphName(code, h, color.rgb(), ratio));
    if (!carried) return -1;
    const QImage drawn = qt::DrawnGlyph(code, h, color, ratio);
    // Pictures of different sizes cannot be compared pixel by pixel, so every pixel counts as
    // different.
    if (std::size_t(drawn.sizeInBytes()) != carried->size) return int(drawn.width() * drawn.height());
    // With 32 bits a pixel the rows have no padding, so one flat index covers the picture. The
    // stored bytes must have the same layout as the drawn image.
    const auto* now = reinterpret_cast<const QRgb*>(drawn.constBits());
    const auto* ahead = reinterpret_cast<const QRgb*>(carried->data);
    int differ = 0;
    for (qsizetype i = 0; i < drawn.width() * drawn.height(); ++i)
        differ += now[i] != ahead[i];
    return differ;
}

std::unique_ptr<TBitmap> RenderWindow(TForm* form, int ratio) {
    // A cast across to the widget side of the backend; it gives null for a backend that is no
    // widget, such as the fake one.
    auto* window = dynamic_cast<QWidget*>(form->Backend());
    if (!window) throw std::logic_error("the form has no window to render");
    QImage img(window->width() * ratio, window->height() * ratio, QImage::Format_RGB32);
    // Lets the window paint in its own units at a higher resolution: 300 by 200 at ratio 2 fills
    // 600 by 400 pixels. Setting it back to 1 makes the result count device pixels.
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::black);
    window->render(&img);
    img.setDevicePixelRatio(1);
    return std::make_unique<TBitmap>(qt::FromQImage(img));
}

// The call is queued, so f runs once events are next processed and not inside Soon. Whatever f
// captures must live until then.
void Soon(std::function<void()> f) {
    QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
}

bool RunLoopUntil(const std::function<bool()>& done, int maxMs) {
    // The guard is an event too, so the wait below always ends.
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(maxMs);
    QEventLoop loop;
    // The condition is tested before the guard, so it counts as met even if it came true with the
    // last event before the timeout. The guard's own event ends a wait in which nothing else
    // happens.
    while (!done()) {
        if (!guard.isActive()) return false;
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace ui::test
