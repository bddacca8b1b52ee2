// The floor program: the baseline's window whose client area animates a 15-card new game (File, New) and
// a swap (a left and a right press on the pointer strip, then a press on the arrows) as the game does,
// painted the ordinary Qt way. --form widgets: a widget per card; --form frame: one widget paints it all.
#include "bench/baseline/BaselineWindow.h"
#include "bench/floor/FloorClient.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    floorscene::Form form = floorscene::Form::OneFrame;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--form") == 0 && i + 1 < argc) {
            const char* f = argv[++i];
            if (std::strcmp(f, "widgets") == 0)
                form = floorscene::Form::WidgetPerCard;
            else if (std::strcmp(f, "frame") != 0) {
                std::fprintf(stderr, "vorttula_floor: --form widgets or --form frame\n");
                return 2;
            }
        }
    }
    auto* client = new floorscene::FloorClient(form, 15);
    baseline::BaselineWindow window(client);
    window.setWindowTitle(form == floorscene::Form::WidgetPerCard ? "Floor widgets" : "Floor frame");
    QObject::connect(window.NewAction(), &QAction::triggered, client, &floorscene::FloorClient::NewGame);
    window.installEventFilter(client);
    window.show();
    if (int ms = qEnvironmentVariableIntValue("VORTTULA_EXIT_AFTER_MS"); ms > 0)
        QTimer::singleShot(ms, &app, &QCoreApplication::quit);
    return app.exec();
}
