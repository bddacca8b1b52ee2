#pragma once
// The yardstick for the game's figures: the least Qt Widgets program with the same window, a menu bar
// over a 632 × 320 client area holding one push button.
#include <QMainWindow>

namespace baseline {

class BaselineWindow : public QMainWindow {
  public:
    // The client area is the baseline's own unless one is given (the window takes it).
    explicit BaselineWindow(QWidget* client = nullptr);
    QWidget* Client() const { return centralWidget(); }
    QAction* NewAction() const { return FNew; }

  private:
    QAction* FNew = nullptr;
};

} // namespace baseline
