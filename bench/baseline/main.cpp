// The baseline program: shows its window and runs, ending when asked to as the game does.
#include "bench/baseline/BaselineWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    baseline::BaselineWindow window;
    window.show();
    if (int ms = qEnvironmentVariableIntValue("VORTTULA_EXIT_AFTER_MS"); ms > 0)
        QTimer::singleShot(ms, &app, &QCoreApplication::quit);
    return app.exec();
}
