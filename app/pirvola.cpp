// Program start: the command line, then the application object, the main window, the message loop; the About
// box is made when first opened.
#include "coach/LearnMenu.h"
#include "coach/Translations.h"
#include "game/CommandLine.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "records/ClassFolder.h"
#include "records/Export.h"
#include "records/Player.h"
#include "records/Records.h"
#include "ui/qt/Dialogs.h"
#include "ui/qt/Platform.h"

#include <cstdio>
#include <exception>
#include <ext/stdio_filebuf.h>
#include <ostream>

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

// Status 1, as for a game that cannot start: the command line itself was right.
int Export(const std::string& target) {
    // A stream of its own over standard output: including the standard streams would set them up, and the
    // locale behind them, at every start of the game.
    __gnu_cxx::stdio_filebuf<char> buffer(stdout, std::ios::out);
    std::ostream out(&buffer);
    const std::string error = records::exportCsv(records::defaultPath(), target, out);
    if (error.empty()) return 0;
    std::fprintf(stderr, "vorttula: cannot export: %s\n", error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    if (line.action == CommandAction::ExportCsv) return Export(line.options.exportCsv);
    if (line.action != CommandAction::Run) return Print(line);
    try {
        // Outlives the windows, which store the attempt in play as they close.
        records::Records history;
        records::ClassFolder classFolder(line.options.classFolder.empty()
                                             ? records::classFolderFromEnvironment()
                                             : std::filesystem::path(line.options.classFolder));
        jako::AsetaEnsimmainen(line.options.deal);
        ui::TApplication app(ui::qt::CreatePlatform());
        ui::qt::InstallDialogs();
        // The language before the first window, whose menus are built in it.
        ui::LoadTranslations(coach::Translations());
        app.CreateForm(FormVort);
        coach::TLearnMenu* learn = coach::Attach(*FormVort, *FormVort, "", &history);
        learn->Recording().SetPlayer(records::playerName(records::playerFile()));
        learn->Recording().SetClassFolder(&classFolder);
        learn->FirstStart();
        app.Run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorttula: %s\n", e.what());
        return 1;
    }
}
