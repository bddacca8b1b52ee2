#pragma once
// The yardstick for the game's figures: the least Qt Widgets program with the same window, a menu bar
// over a 632 × 320 client area holding one push button.
#include <QMainWindow>

namespace baseline {

class BaselineWindow : public QMainWindow {
  public:
    BaselineWindow();
    QWidget* Client() const { return centralWidget(); }
};

} // namespace baseline
