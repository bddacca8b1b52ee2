// Program start: the application object, the windows, the message loop.
#include "ui/Forms.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        ui::TApplication app;
        app.Initialize();
        app.MainFormOnTaskBar = true;
        ui::TForm* form = nullptr;
        app.CreateForm(form);
        form->SetCaption("Vorttula");
        form->SetClientSize(632, 320);
        app.Run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorttula: %s\n", e.what());
        return 1;
    }
}
