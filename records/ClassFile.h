// A class folder's files: one per player, holding that player's attempts as the CSV export writes them under
// a first line that names the format and its version. The same reader takes a plain --export-csv file.
// A game writes only its player's file, replaced whole, so many games share a folder with no lock.
#pragma once

#include "records/Attempt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace records {

// The first line of a class file; the number after it is the format's version.
constexpr const char* ClassFileMark = "vorttula class file";
constexpr int ClassFileVersion = 1;

// The file's whole text: the first line, the CSV header, then the attempts in the order given.
std::string classFileText(const std::vector<Attempt>& attempts);

// Why a file was left out.
enum class Skip {
    None,
    Unreadable, // the system would not give its bytes; `detail` says why
    Empty,
    Foreign,  // neither a class file nor an export of this game
    Newer,    // a class file of a later format
    CutShort, // its last line ends in the middle
    Damaged,  // a line that does not read as an attempt; `line` says which
};

struct ClassFile {
    std::filesystem::path path;
    std::vector<Attempt> attempts;
    Skip skipped = Skip::None;
    int line = 0; // 1-based, for Damaged
    std::string detail;
    // An export kept before attempts named their player: its attempts are given the file's name.
    bool namedByFile = false;
};

// Reads a class file or a CSV export. A file that is not one, is damaged, cut short or of a newer format is
// skipped whole with the reason, never half read.
ClassFile readClassFile(const std::filesystem::path& file);
// The same over text already read; `name` stands for the file in the reason.
ClassFile parseClassFile(const std::string& text, const std::filesystem::path& name);

// The file a player's attempts are kept in: the name made safe as a file name, then ".csv".
std::string classFileName(const std::string& player);

// The attempt as its CSV line reads back, or nothing.
bool parseCsvLine(const std::vector<std::string>& header, const std::vector<std::string>& fields,
                  Attempt& out);

} // namespace records
