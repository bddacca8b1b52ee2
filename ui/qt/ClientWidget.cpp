/*
 * Bridges one Qt widget and the form it displays. Paint events go to the form's PaintClient
 * rectangle by rectangle, mouse events pass through Mouse to MouseInput, and key presses are
 * translated to the layer's key codes for HandleKey. Tooltips are answered here too, by searching
 * the control tree under the pointer. Coordinates handed to the form are relative to this widget.
 */
#include "ui/qt/ClientWidget.h"

#include "ui/Forms.h"
#include "ui/HitTest.h"
#include "ui/Input.h"
#include "ui/qt/AccessibleControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/Platform.h"
#include "ui/qt/QtPainter.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <chrono>
#include <cstdio>

namespace ui::qt {

ClientWidget::ClientWidget(FormWindow* window, TForm* form) : FWindow(window), FForm(form) {
    // Without tracking, Qt would send moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background first, so the form has to paint every pixel of the
    // rectangles it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibleFactory();
}

bool ClientWidget::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    const QPoint at = static_cast<QHelpEvent*>(e)->pos();
    // The deepest control under the pointer, then up to the first that has something to say.
    TControl* c = FForm;
    TPoint p{at.x(), at.y()};
    // Each step down makes the point relative to the child: with the pointer at (50, 40) and a
    // child at Left 30, Top 10, the search goes on at (20, 30). It ends at a control that can hold
    // no children or has none under the point.
    while (auto* w = dynamic_cast<TWinControl*>(c)) {
        TControl* child = ChildAt(w, p, THitPurpose::Press);
        if (!child) break;
        p = TPoint{p.X - child->Left(), p.Y - child->Top()};
        c = child;
    }
    std::string text;
    // A control whose handler returns an empty string is passed over just like one without a
    // handler, so its parent can answer.
    for (; c && text.empty(); c = c->Parent())
        if (c->OnToolTip) text = c->OnToolTip();
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), QString::fromStdString(text), this);
    return true;
}

void ClientWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    QtPainter qp(p);
    // A rectangle at a time: under a clip of several, Qt blends each picture and fill line by line and hands
    // tall ones to its thread pool; under a single rectangle it copies them.
    for (const QRect& r : e->region())
        FForm->PaintClient(qp, Bounds(r.x(), r.y(), r.width(), r.height()));
    // Comes after all the rectangles, so it counts once per paint event however many pieces the
    // region has.
    FWindow->FramePainted();
#ifdef VORTTULA_BENCH_HOOKS
    // Start-up time is measured up to the main window's first frame.
    static const bool exitAfterFirstFrame =
        qEnvironmentVariableIntValue("VORTTULA_EXIT_AFTER_FIRST_FRAME") == 1;
    if (exitAfterFirstFrame && FForm == Application->MainForm())
        QTimer::singleShot(0, qApp, [] {
            // Runs from the event loop after painting has returned, so Application is checked
            // again.
            if (Application) Application->Terminate();
        });
    // When each of the main window's frames was painted (steady clock, microseconds), to be counted against
    // the floor program's.
    static std::FILE* const frameLog = [] {
        const QByteArray path = qgetenv("VORTTULA_FRAME_LOG");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "a");
    }();
    if (frameLog && FForm == Application->MainForm()) {
        std::fprintf(frameLog, "%lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now().time_since_epoch())
                                                .count()));
        // Flushed for each frame so that the lines are in the file even if the program ends
        // abruptly.
        std::fflush(frameLog);
    }
#endif
    // Shared by all client widgets: the icon is requested once per program, after the first paint
    // of whichever window comes first.
    static bool iconAsked = false;
    if (!iconAsked) {
        iconAsked = true;
        QTimer::singleShot(0, qApp, &platform::SetWindowIcon);
    }
}

namespace {
TShiftState Mods(Qt::KeyboardModifiers m) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (m & Qt::AltModifier) s |= ssAlt;
    return s;
}
} // namespace

// The kind travels as an int, so the header needs no input types. For a move, the button stays
// mbLeft merely as a filler; buttons other than the three known ones never reach the form.
void ClientWidget::Mouse(QMouseEvent* e, int kind) {
    TMouseButton b = mbLeft;
    auto k = input::MouseKind(kind);
    if (k != input::MouseKind::Move) {
        if (e->button() == Qt::LeftButton)
            b = mbLeft;
        else if (e->button() == Qt::RightButton)
            b = mbRight;
        else if (e->button() == Qt::MiddleButton)
            b = mbMiddle;
        else
            return;
    }
    QPoint p = e->position().toPoint();
    FForm->MouseInput(k, b, Mods(e->modifiers()), p.x(), p.y());
    e->accept();
}

void ClientWidget::mousePressEvent(QMouseEvent* e) {
    Mouse(e, int(input::MouseKind::Press));
}
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends this in place of the second press, so the form sees Press, Release, DoublePress,
    // Release.
    Mouse(e, int(input::MouseKind::DoublePress));
}
void ClientWidget::mouseMoveEvent(QMouseEvent* e) {
    Mouse(e, int(input::MouseKind::Move));
}
void ClientWidget::mouseReleaseEvent(QMouseEvent* e) {
    Mouse(e, int(input::MouseKind::Release));
}

// Maps the Qt key to a layer key, with 0 meaning none. Tab arrives here because focusNextPrevChild
// refuses to move Qt's focus.
void ClientWidget::keyPressEvent(QKeyEvent* e) {
    int key = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = VK_RETURN;
        break;
    case Qt::Key_Space:
        key = VK_SPACE;
        break;
    case Qt::Key_Escape:
        key = VK_ESCAPE;
        break;
    case Qt::Key_Backspace:
        key = VK_BACK;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        key = VK_TAB;
        break;
    case Qt::Key_Left:
        key = VK_LEFT;
        break;
    case Qt::Key_Up:
        key = VK_UP;
        break;
    case Qt::Key_Right:
        key = VK_RIGHT;
        break;
    case Qt::Key_Down:
        key = VK_DOWN;
        break;
    default:
        // Qt's codes for A to Z and 0 to 9 equal their ASCII values, so they pass unchanged: Key_A
        // is 65.
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            key = e->key();
        else if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
            key = e->key();
        // Alt with a non-ASCII letter (Ä, Ö) arrives by its text.
        else if (!e->text().isEmpty())
            key = e->text().toUpper().at(0).unicode();
    }
    TShiftState shift = Mods(e->modifiers());
    // Qt reports Shift+Tab as a key of its own; it becomes VK_TAB with the shift bit set.
    if (e->key() == Qt::Key_Backtab) shift |= ssShift;
    bool handled = false;
    // OnInput hears of every translated key before the form handles it, even one the form then
    // declines.
    if (key && FForm->OnInput) Application->Guard([&] { FForm->OnInput(FForm); });
    if (key) Application->Guard([&] { handled = FForm->HandleKey(key, shift); });
    if (handled)
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

} // namespace ui::qt
