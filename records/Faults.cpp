/*
 * Sorts SQLite result codes into the game's own faults and words the messages about them.
 * classify() picks the Fault and reason() turns one into a sentence, while heldNote() and
 * lostLine() tell of attempts waiting or not saved. Nothing here keeps state: the caller passes
 * the file, the counts and the earlier message.
 */
#include "records/Faults.h"

#include <sqlite3.h>

namespace records {

Fault classify(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517, becomes
    // 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fault::Locked;
    case SQLITE_READONLY:
        return Fault::ReadOnly;
    case SQLITE_FULL:
        return Fault::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Fault::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Fault::CannotOpen;
    // SQLITE_OK lands here too, so pass only the code of a call that failed.
    default:
        return Fault::Failed;
    }
}

// The detail appears for CannotOpen and Failed alone; the other sentences ignore it. They end
// without a full stop because lostLine() may add to them.
std::string reason(Fault fault, const std::filesystem::path& file, const std::string& detail) {
    std::string f = file.string();
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::NoHome:
        return "Records are off: there is no home folder to keep them in";
    case Fault::CannotOpen:
        return "Records are off: " + f + " cannot be opened (" + detail + ")";
    case Fault::Locked:
        return "Records are off: another program holds " + f;
    case Fault::ReadOnly:
        return "Records are off: " + f + " is read-only";
    case Fault::Full:
        return "Records are off: the disk holding " + f + " is full";
    case Fault::Damaged:
        return "Records are off: the file " + f + " is damaged; it was left as it is";
    case Fault::Newer:
        return "Records are off: " + f + " comes from a newer version of the game; it was left as it is";
    case Fault::Foreign:
        return "Records are off: " + f + " is not a file of this game; it was left as it is";
    case Fault::Failed:
        return "Records are off: " + f + " could not be used (" + detail + ")";
    }
    return {};
}

std::string heldNote(const std::filesystem::path& file, std::size_t kept) {
    std::string which =
        kept == 1 ? "the last attempt is" : "the last " + std::to_string(kept) + " attempts are";
    return "Records: another program holds " + file.string() + "; " + which +
           " kept and will be saved when it lets go";
}

std::string lostLine(const std::filesystem::path& file, std::size_t lost, bool held,
                     const std::string& whyOff) {
    std::string which = lost == 1
                            ? "the last attempt of this run was not saved"
                            : "the last " + std::to_string(lost) + " attempts of this run were not saved";
    // Being held wins over whyOff, which is then dropped. Otherwise whyOff leads if there is one;
    // with none, two lost attempts give "Records: the last 2 attempts of this run were not saved".
    if (held) return "Records: another program still holds " + file.string() + "; " + which;
    return whyOff.empty() ? "Records: " + which : whyOff + "; " + which;
}

} // namespace records
