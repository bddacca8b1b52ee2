// The command line's export: the whole history as CSV, read without writing to the records file.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace records {

// Writes the history kept at `file` to `target` ("-" for `standardOut`). A history not begun yet exports as
// the header alone. The target is written only once the history has been read whole. Returns what went
// wrong, in one line, or an empty string.
std::string exportCsv(const std::filesystem::path& file, const std::string& target,
                      std::ostream& standardOut);

} // namespace records
