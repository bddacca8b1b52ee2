// A class's results: every file of a folder read, each player's attempts gathered by deal, and the files
// left out named with the reason.
#pragma once

#include "records/ClassFile.h"
#include "records/Statistics.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace records {

// One row of the class's table: a player's attempts of one kind at one deal, counted as the statistics
// window counts them.
struct ClassRow {
    std::uint64_t deal = 0;
    int cards = 0;
    std::string player;
    Kind kind = Kind::Played;
    CardCountStats stats;
    bool operator==(const ClassRow&) const = default;
};

struct ClassResults {
    std::vector<ClassFile> files; // every file looked at, in name order; read ones keep their attempts
    std::vector<ClassRow> rows;   // fewest cards first, then by deal, player and kind

    std::vector<const ClassFile*> skipped() const;
    // The attempts counted at one deal, oldest first.
    std::vector<const Attempt*> attemptsAt(std::uint64_t deal, int cards) const;
};

// Every visible regular file of the folder; a folder that cannot be listed gives no files and `error`.
ClassResults readClassFolder(const std::filesystem::path& dir, std::string* error = nullptr);
ClassResults summarize(std::vector<ClassFile> files);

// Whether the figures count the attempt: one given up before its first comparison was no try at sorting.
bool countsInFigures(const Attempt& a);

// The table as CSV: a header, then one line per row.
void writeClassCsv(std::ostream& out, const ClassResults& results);

} // namespace records
