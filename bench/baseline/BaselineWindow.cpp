#include "bench/baseline/BaselineWindow.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace baseline {

namespace {
// Ends the run after the first frame when asked, as the game does, so both start-ups end alike.
class ClientArea : public QWidget {
  public:
    ClientArea() {
        setFixedSize(632, 320);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        static const bool exitAfterFirstFrame =
            qEnvironmentVariableIntValue("VORTTULA_EXIT_AFTER_FIRST_FRAME") == 1;
        if (exitAfterFirstFrame) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};
} // namespace

BaselineWindow::BaselineWindow(QWidget* client) {
    setWindowTitle("Baseline");
    // The game's menu, so the menu bar costs both programs the same.
    QMenu* file = menuBar()->addMenu("&File");
    FNew = file->addAction("&New");
    file->addAction("&Reset");
    file->addAction("E&xit", qApp, &QCoreApplication::quit);
    QMenu* options = menuBar()->addMenu("&Options");
    for (const char* item :
         {"&Hidden Start", "Cards &Full", "Cards 15", "Cards &12", "Cards &8", "Cards &6", "Cards &5"})
        options->addAction(item);
    menuBar()->addMenu("&Help")->addAction("&About");
    if (!client) client = new ClientArea;
    auto* button = new QPushButton("&Näytä", client);
    button->setGeometry(88, 216, 113, 49);
    setCentralWidget(client);
    move(253, 256);
}

} // namespace baseline
