#pragma once
// Windows BMP reading for pictures that come from files or embedded resources.
// Hostile input is expected: every size is checked against the bytes actually present.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ui {

struct DecodedBmp {
    int width = 0, height = 0;          // positive
    int bitCount = 0;                   // 1, 4, 8, 24 or 32
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, the file's colour table (empty for 24/32)
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, top-down, row-major, width*height
};

// Decodes a Windows BMP. `what` names the source (file name or resource name) and appears in every error
// message. Throws ui::EInvalidGraphic with a clear message naming `what` for anything it cannot read.
DecodedBmp DecodeBmp(std::span<const unsigned char> bytes, const std::string& what);

// Reads the whole file then decodes; ui::EFOpenError naming the file if it cannot be opened/read.
// Refuses files over 64 MiB before reading them (EInvalidGraphic naming the file).
DecodedBmp LoadBmpFile(const std::string& path);

} // namespace ui
