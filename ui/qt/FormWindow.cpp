#include "ui/qt/FormWindow.h"

#include "ui/Forms.h"
#include "ui/Input.h"
#include "ui/Menus.h"
#include "ui/MessageQueue.h"
#include "ui/Placement.h"
#include "ui/qt/ClientWidget.h"
#include "ui/qt/MenuBarStyle.h"
#include "ui/qt/MenuKeys.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/QtPainter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace ui {

namespace qt {

FormWindow::FormWindow(TForm* form) : FForm(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    FScroll = new QScrollArea(this);
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setWidgetResizable(false);
    FClient = new ClientWidget(this, form);
    FScroll->setWidget(FClient);
    FClient->setFocus();
    FFrameTimer.setSingleShot(true);
    FFrameTimer.setTimerType(Qt::PreciseTimer);
    connect(&FFrameTimer, &QTimer::timeout, this, &FormWindow::PaintDirty);
}

void FormWindow::FramePainted() {
    FLastFrame.restart();
    if (std::exchange(FFirstFrame, false) && FHasPlace) Place(FPlace);
}

void FormWindow::PaintDirty() {
    // Timers due by now run first: their ticks were held back to be painted with this frame.
    if (MessageQueue* q = CurrentQueue()) {
        QPointer<FormWindow> alive(this);
        q->RunDue();
        if (!alive) return;
        // What they changed is painted now rather than in a frame of its own.
        FFrameTimer.stop();
        q->ReleaseTimers();
    }
    // Painted here and now: a posted update would cost each frame another turn of the event loop and a
    // wake-up of its own.
    const QRegion dirty = std::exchange(FDirty, QRegion());
    if (!dirty.isEmpty()) FClient->repaint(dirty);
}

FormWindow::~FormWindow() {
    FShuttingDown = true;
}

void FormWindow::Retire() {
    hide();
    destroy();
}

void FormWindow::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

int FormWindow::MenuHeight() const {
    return FMenuBar && !FMenuBar->isHidden() ? FMenuBar->sizeHint().height() : 0;
}

void FormWindow::SetClientSize(int w, int h) {
    int mh = MenuHeight();
    if (width() != w || height() != h + mh) resize(w, h + mh);
    ViewportResized();
}

void FormWindow::ViewportResized() {
    // Placed by hand: a hidden window gets its resize events only when shown, and sizes must hold before.
    int mh = MenuHeight();
    if (FMenuBar) FMenuBar->setGeometry(0, 0, width(), mh);
    FScroll->setGeometry(0, mh, width(), height() - mh);
    TSize extent = FForm->ContentExtent();
    int cw = std::max(width(), extent.cx), ch = std::max(height() - mh, extent.cy);
    if (FClient->size() != QSize(cw, ch)) FClient->resize(cw, ch);
    if (FForm->Width() != cw || FForm->Height() != ch) FForm->Resized(cw, ch);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ViewportResized();
}

void FormWindow::MoveTo(int x, int y) {
    FPlace = QPoint(x, y);
    FHasPlace = true;
    Place(FPlace);
}

void FormWindow::Place(QPoint place) {
    QScreen* s = QGuiApplication::screenAt(place);
    if (!s) s = QGuiApplication::primaryScreen();
    QPoint to = place;
    if (s) {
        const QRect area = s->availableGeometry();
        // A window larger than the screen is cut to it and scrolls, rather than hiding its far part.
        const QSize frame = frameGeometry().size() - size();
        const QSize most = area.size() - frame;
        if (width() > most.width() || height() > most.height())
            resize(std::min(width(), most.width()), std::min(height(), most.height()));
        // The frame's size as far as it is known: a window manager's frame only once the window is shown.
        const QSize outer = frameGeometry().size();
        const TPoint fit = FitOnScreen(Bounds(place.x(), place.y(), outer.width(), outer.height()),
                                       Bounds(area.x(), area.y(), area.width(), area.height()));
        to = QPoint(fit.X, fit.Y);
    }
    move(to);
}

void FormWindow::CenterOnScreen() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    QRect g = s->availableGeometry();
    QSize outer = frameGeometry().size();
    Place(QPoint(g.x() + (g.width() - outer.width()) / 2, g.y() + (g.height() - outer.height()) / 2));
}

TPoint FormWindow::ClientScreenOrigin() const {
    QPoint p = FClient->mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y()};
}

void FormWindow::SetShown(bool shown) {
    if (shown == isVisible()) return;
    if (shown) {
        // Sizes are final only now: the menu bar and the layout came after the place was set. The native
        // window is made first, so that a frame the platform knows in advance is counted.
        winId();
        if (FMenuStale) {
            FMenuStale = false;
            RebuildMenu();
        }
        if (FHasPlace) Place(FPlace);
        if (FForm->Modal()) {
            // Without a window manager to hand it back, the keyboard would stay with the closed window and
            // the owner's menu keys would do nothing until it was clicked.
            FReturnTo = QApplication::activeWindow();
            if (!FReturnTo && Application->MainForm() && Application->MainForm() != FForm)
                FReturnTo = dynamic_cast<QWidget*>(Application->MainForm()->Backend());
            if (FReturnTo == this) FReturnTo = nullptr;
        }
        show();
        if (!testAttribute(Qt::WA_ShowWithoutActivating)) {
            raise();
            activateWindow();
        }
    } else {
        hide();
        if (QPointer<QWidget> back = std::exchange(FReturnTo, nullptr); back && back->isVisible())
            back->activateWindow();
    }
}

void FormWindow::Invalidate(const TRect& r) {
    // At most one frame per refresh of the screen: each glide ticks on its own timer, and painting every
    // tick as a frame of its own costs far more than the eye can see.
    FDirty += QRect(r.Left, r.Top, r.Width(), r.Height());
    if (FFrameTimer.isActive()) return;
    const QScreen* s = screen();
    const double hz = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
    const qint64 wait = FLastFrame.isValid() ? qint64(1000 / hz) - FLastFrame.elapsed() : 0;
    // Even at once, the frame waits for the loop's next turn: what changes with this invalidation (a
    // glide's left and top) is drawn as one.
    FFrameTimer.start(int(std::max<qint64>(wait, 0)));
    // Held a millisecond past the frame, so that the frame's own timer comes first and runs them.
    if (wait > 0)
        if (MessageQueue* q = CurrentQueue()) q->HoldTimersUntil(q->GetClock().NowMs() + wait + 1);
}

void FormWindow::MenuChanged() {
    if (!isVisible() && FFirstFrame) {
        FMenuStale = true;
        return;
    }
    // Rebuild only when the items themselves changed; otherwise refresh captions and checks.
    std::vector<TMenuItem*> now;
    if (TMainMenu* m = FForm->Menu()) {
        std::vector<TMenuItem*> stack{m->Items()};
        while (!stack.empty()) {
            TMenuItem* i = stack.back();
            stack.pop_back();
            now.push_back(i);
            for (int k = i->Count() - 1; k >= 0; --k)
                stack.push_back(i->Items(k));
        }
    }
    std::vector<TMenuItem*> had;
    if (TMainMenu* m = FForm->Menu()) had.push_back(m->Items());
    for (auto* item : FActions)
        had.push_back(item);
    bool same = now.size() == had.size();
    for (std::size_t i = 1; same && i < now.size(); ++i)
        same = std::find(had.begin(), had.end(), now[i]) != had.end();
    if (same && !FActions.isEmpty())
        SyncMenu();
    else
        RebuildMenu();
}

namespace {
// One for every menu bar; it goes with the application, after the windows.
QStyle* SharedMenuBarStyle() {
    static QPointer<MenuBarStyle> style;
    if (!style) {
        style = new MenuBarStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace

void FormWindow::RebuildMenu() {
    FActions.clear();
    TMainMenu* m = FForm->Menu();
    const bool wasHidden = !FMenuBar || FMenuBar->isHidden();
    if (!m || m->Items()->Count() == 0) {
        if (FMenuBar) {
            FMenuBar->clear();
            FMenuBar->hide();
        }
    } else {
        // Made only for a window that has a menu: a menu bar costs a window without one a good part of its
        // start.
        if (!FMenuBar) {
            FMenuBar = new QMenuBar(this);
            FMenuBar->setNativeMenuBar(false);
            FMenuBar->setStyle(SharedMenuBarStyle());
            FMenuBar->lower(); // first among the window's children, as a menu bar is
        }
        FMenuBar->clear();
        std::function<void(QMenu*, TMenuItem*)> fill = [&](QMenu* menu, TMenuItem* parent) {
            for (int i = 0; i < parent->Count(); ++i) {
                TMenuItem* item = parent->Items(i);
                if (item->Caption() == "-") {
                    menu->addSeparator();
                    continue;
                }
                if (item->Count() > 0) {
                    fill(menu->addMenu(QString::fromStdString(item->Caption())), item);
                    continue;
                }
                QAction* a = menu->addAction(QString::fromStdString(item->Caption()));
                FActions.insert(a, item);
                connect(a, &QAction::triggered, this, [this, a] { RunItem(a, FActions); });
            }
        };
        for (int i = 0; i < m->Items()->Count(); ++i) {
            TMenuItem* top = m->Items()->Items(i);
            QMenu* menu = FMenuBar->addMenu(QString::fromStdString(top->Caption()));
            FActions.insert(menu->menuAction(), top);
            fill(menu, top);
        }
        FMenuBar->show();
    }
    SyncMenu();
    if (wasHidden != (!FMenuBar || FMenuBar->isHidden())) SetClientSize(FForm->Width(), FForm->Height());
}

void FormWindow::RunItem(QAction* action, const QHash<QAction*, TMenuItem*>& from) {
    // Run the command once the menu has closed.
    QMetaObject::invokeMethod(
        this,
        [this, a = QPointer<QAction>(action), &from] {
            if (!a || !from.contains(a)) return;
            TMenuItem* item = from.value(a);
            Application->Guard([&] { item->Click(); });
            if (a && from.contains(a)) SyncMenu();
        },
        Qt::QueuedConnection);
}

void FormWindow::SyncMenu() {
    for (auto it = FActions.begin(); it != FActions.end(); ++it) {
        QAction* a = it.key();
        TMenuItem* item = it.value();
        a->setText(QString::fromStdString(item->Caption()));
        a->setEnabled(item->Enabled());
        if (item->Count() == 0) {
            a->setCheckable(item->Checked());
            a->setChecked(item->Checked());
            // From whichever of the program's windows has the keyboard.
            a->setShortcuts(item->ShortCutsShown() ? KeySequences(*item) : QList<QKeySequence>());
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
    }
    SyncUnshownKeys();
}

void FormWindow::SyncUnshownKeys() {
    QHash<QAction*, TMenuItem*> had = std::exchange(FUnshownKeys, {});
    for (auto it = FActions.begin(); it != FActions.end(); ++it) {
        TMenuItem* item = it.value();
        if (item->Count() > 0 || item->ShortCutsShown() || item->ShortCuts().empty()) continue;
        QAction* a = had.key(item, nullptr);
        if (a) {
            had.remove(a);
        } else {
            a = new QAction(this);
            addAction(a);
            connect(a, &QAction::triggered, this, [this, a] { RunItem(a, FUnshownKeys); });
        }
        FUnshownKeys.insert(a, item);
        a->setShortcuts(KeySequences(*item));
        a->setShortcutContext(Qt::ApplicationShortcut);
        a->setEnabled(item->Enabled());
    }
    for (QAction* gone : had.keys())
        delete gone;
}

QAction* FormWindow::ActionFor(TMenuItem* item) const {
    return FActions.key(item, nullptr);
}

void FormWindow::SetContentExtent(int, int) {
    ViewportResized();
}

int FormWindow::RunModalLoop() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    FModalLoop = &loop;
    if (FForm->ModalResult() == mrNone) loop.exec();
    FModalLoop = nullptr;
    setWindowModality(Qt::NonModal);
    return FForm->ModalResult();
}

void FormWindow::EndModalLoop() {
    if (FModalLoop) FModalLoop->quit();
}

void FormWindow::SetPassive(bool passive) {
    setAttribute(Qt::WA_ShowWithoutActivating, passive);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, passive);
}

void FormWindow::Activate() {
    activateWindow();
    FClient->setFocus();
}

std::unique_ptr<TBitmap> FormWindow::Render() {
    QImage img(FClient->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        QtPainter qp(p);
        FForm->PaintClient(qp, Rect(0, 0, img.width(), img.height()));
    }
    return std::make_unique<TBitmap>(FromQImage(img));
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!FShuttingDown) Application->Guard([&] { FForm->Close(); });
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!e->spontaneous()) return;
    FForm->Moved(x(), y());
    if (FHasPlace) FPlace = pos();
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Losing the window while a button is held must not leave a drag hanging.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && input::ButtonsDown())
        input::CaptureLost();
}

} // namespace qt
} // namespace ui
