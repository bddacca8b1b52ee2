// Program start: the application object, the two windows, the message loop.
#include "game/AboutVort.h"
#include "game/vortmain.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        ui::TApplication app;
        app.Initialize();
        app.MainFormOnTaskBar = true;
        app.CreateForm(FormVort);
        app.CreateForm(AboutBox);
        app.Run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorttula: %s\n", e.what());
        return 1;
    }
}
