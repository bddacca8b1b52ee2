#pragma once
// The native window of a form: a menu bar over a scrollable client area that the layer paints.
#include "ui/FormBackend.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

class QMenuBar;
class QScrollArea;
class QAction;

namespace ui {
class TMenuItem;
}

namespace ui::qt {

class ClientWidget;

class FormWindow : public QWidget, public FormBackend {
  public:
    explicit FormWindow(TForm* form);
    ~FormWindow() override;

    void SetCaption(const std::string& caption) override;
    void SetClientSize(int w, int h) override;
    void MoveTo(int x, int y) override;
    void CenterOnScreen() override;
    TPoint ClientScreenOrigin() const override;
    void SetShown(bool shown) override;
    void Invalidate(const TRect& r) override;
    void MenuChanged() override;
    void SetContentExtent(int w, int h) override;
    int RunModalLoop() override;
    void EndModalLoop() override;
    void Activate() override;
    void SetPassive(bool passive) override;
    std::unique_ptr<TBitmap> Render() override;

    TForm* Form() const { return FForm; }
    ClientWidget* Client() const { return FClient; }
    // Off the screen for good, its native window and drawing surface given back; the form itself stays.
    void Retire();
    QAction* ActionFor(TMenuItem* item) const;
    void ViewportResized();
    void FramePainted();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void PaintDirty();
    void RebuildMenu();
    void SyncMenu();
    // Moves the window to its place, or as near to it as keeps the whole window on its screen.
    void Place(QPoint place);
    TForm* FForm;
    QPoint FPlace; // where the form asked to be, or where the user moved it
    bool FHasPlace = false;
    bool FFirstFrame = true; // a window manager's frame is known by the first frame, not before the show
    // The window that was active when this one was shown modally; it gets the keyboard back afterwards.
    QPointer<QWidget> FReturnTo;
    QMenuBar* FMenuBar = nullptr; // made when the window first has a menu
    int MenuHeight() const;
    // A window not yet shown builds its native menu once, when it first shows, however often it changed.
    bool FMenuStale = false;
    QScrollArea* FScroll = nullptr;
    ClientWidget* FClient = nullptr;
    QHash<QAction*, TMenuItem*> FActions;
    // Keys of items that show none: actions of the window's own, outside the menu.
    QHash<QAction*, TMenuItem*> FUnshownKeys;
    void SyncUnshownKeys();
    void RunItem(QAction* a, const QHash<QAction*, TMenuItem*>& from);
    QPointer<QEventLoop> FModalLoop;
    bool FShuttingDown = false;
    // Dirty areas wait here for the next frame, so several glides ticking apart share one repaint.
    QRegion FDirty;
    QTimer FFrameTimer;
    QElapsedTimer FLastFrame;
};

} // namespace ui::qt
