#pragma once
// Turning the bytes of a Windows BMP into pixels; the platform's image reader does the reading.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ui {

struct DecodedPicture {
    int width = 0, height = 0;          // positive
    int bitCount = 0;                   // 1, 4, 8, 24 or 32, as the file stores it
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, the file's colour table (empty for 24/32)
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, top-down, row-major, width*height
};

// Throws ui::EInvalidGraphic naming `what` (a file or resource name) for anything it cannot read.
DecodedPicture DecodeBmp(std::span<const unsigned char> bytes, const std::string& what);
// The size and depth alone, from the header, without the pixels or the colour table; throws as DecodeBmp
// does for a header it cannot read.
DecodedPicture ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what);

} // namespace ui
