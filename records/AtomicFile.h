// A file replaced whole: readers see the old contents or the new, never part of either, and no one locks.
#pragma once

#include <filesystem>
#include <string>

namespace records {

// Writes `bytes` to a new file beside `file`, flushes it to the disk, and renames it over `file`; a failure
// leaves `file` as it was and no new file behind. Returns what went wrong, in one line, or an empty string.
std::string replaceFile(const std::filesystem::path& file, const std::string& bytes);

} // namespace records
