#pragma once
// What the layer does not draw itself: the desktop's own dialogs for a line of text, a folder and a file to
// save, and a page written as PDF. The backend fills them in at start (ui/qt/Dialogs.h); tests put their own
// answers in. One left empty answers as if cancelled.
#include "ui/Graphics.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {

struct Dialogs {
    // The text typed, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& title, const std::string& label,
                                             const std::string& text)>
        AskText;
    // A folder chosen, starting in `start`.
    std::function<std::optional<std::string>(const std::string& title, const std::string& start)>
        ChooseFolder;
    // A file to write, starting at `start`; `filter` as "PDF files (*.pdf)".
    std::function<std::optional<std::string>(const std::string& title, const std::string& start,
                                             const std::string& filter)>
        ChooseSaveFile;
    // One page of `size` canvas units, drawn by `draw` and fitted on a landscape A4 page, with `title` as the
    // document's. Returns what went wrong, in one line, or an empty string.
    std::function<std::string(const std::string& file, TSize size, const std::string& title,
                              const std::function<void(TCanvas&)>& draw)>
        WritePdf;
};

inline Dialogs& TheDialogs() {
    static Dialogs dialogs;
    return dialogs;
}

} // namespace ui
