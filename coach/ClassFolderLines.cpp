/*
 * Turns the state of the class folder, and the reason a file was skipped, into one translated line
 * each. ClassFolderLine switches on the folder's fault and SkippedLine on nothing but whether the
 * file was skipped; both get the wording of a skip reason from Why.
 */
#include "coach/ClassFolderLines.h"

#include "coach/Format.h"
#include "ui/Translate.h"

namespace coach {

namespace {
// The line number appears in the text for Damaged alone. None gives an empty string, so callers
// that must not print a bare file name test for it first.
std::string Why(records::Skip skip, int line) {
    using records::Skip;
    switch (skip) {
    case Skip::None:
        break;
    case Skip::Unreadable:
        return ui::Translate("ClassResults", "cannot be read");
    case Skip::Empty:
        return ui::Translate("ClassResults", "is empty");
    case Skip::Foreign:
        return ui::Translate("ClassResults", "is not a file of this game");
    case Skip::Newer:
        return ui::Translate("ClassResults", "comes from a newer version of the game");
    case Skip::CutShort:
        return ui::Translate("ClassResults", "was cut short");
    case Skip::Damaged:
        return ui::Substitute(ui::Translate("ClassResults", "is damaged at line %1"), {Number(line)});
    }
    return {};
}
} // namespace

std::string ClassFolderLine(const records::ClassFolder& folder) {
    using F = records::ClassFolder::Fault;
    const std::string dir = folder.dir().string();
    switch (folder.fault()) {
    case F::None:
        // No fault and an empty path means that no class folder is set, which shows as no line at
        // all.
        return dir.empty() ? std::string()
                           : ui::Substitute(ui::Translate("ClassResults", "Class folder: %1"), {dir});
    case F::Missing:
        return ui::Substitute(ui::Translate("ClassResults", "Class folder off: %1 does not exist"), {dir});
    case F::NotAFolder:
        return ui::Substitute(ui::Translate("ClassResults", "Class folder off: %1 is not a folder"), {dir});
    case F::CannotWrite:
        return ui::Substitute(ui::Translate("ClassResults", "Class folder off: cannot write in %1 (%2)"),
                              {dir, folder.detail()});
    case F::NotOurs:
        // Here detail fills the place of the subject and Why supplies the rest of the sentence.
        return ui::Substitute(
            ui::Translate("ClassResults", "Class folder off: %1 there %2; it was left as it is"),
            {folder.detail(), Why(folder.skip(), 0)});
    }
    return {};
}

std::string SkippedLine(const records::ClassFile& file) {
    if (file.skipped == records::Skip::None) return {};
    // Why begins with a verb, so the file name in front makes it a sentence, as in "x.txt is
    // empty".
    std::string line = file.path.filename().string() + " " + Why(file.skipped, file.line);
    if (!file.detail.empty()) line += " (" + file.detail + ")";
    return line;
}

} // namespace coach
