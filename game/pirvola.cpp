// Program start: the command line, then the application object, the two windows, the message loop.
#include "coach/LearnMenu.h"
#include "game/AboutVort.h"
#include "game/CommandLine.h"
#include "game/vortmain.h"

#include <cstdio>
#include <exception>

namespace {

// Help and version go to stdout; a failed write there (a closed pipe, a full disk) is an error too.
int Print(const CommandLine& line) {
    if (line.action == CommandAction::Fail) {
        std::fputs(line.text.c_str(), stderr);
        return line.exitStatus;
    }
    if (std::fputs(line.text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) return 1;
    return line.exitStatus;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    if (line.action != CommandAction::Run) return Print(line);
    try {
        ui::TApplication app;
        app.Initialize();
        app.MainFormOnTaskBar = true;
        app.CreateForm(FormVort);
        app.CreateForm(AboutBox);
        coach::Attach(*FormVort);
        app.Run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorttula: %s\n", e.what());
        return 1;
    }
}
