// Why records are off, and every line the records say about the file, in one place: the window and the
// command line's export name a fault in the same words.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace records {

enum class Fault { None, NoHome, CannotOpen, Locked, ReadOnly, Full, Damaged, Newer, Foreign, Failed };

// The fault behind an SQLite result code.
Fault classify(int code);

// "Records are off: ..." in one line; `detail` is what the system said, where the line has room for it.
std::string reason(Fault fault, const std::filesystem::path& file, const std::string& detail);

// Records stay on while another program holds the file, and this many attempts wait for it.
std::string heldNote(const std::filesystem::path& file, std::size_t kept);

// At the end of a run: this many attempts never reached the file, because another program still held it or
// because of the fault behind `whyOff`.
std::string lostLine(const std::filesystem::path& file, std::size_t lost, bool held,
                     const std::string& whyOff);

} // namespace records
