#pragma once
#include "Canvas.h"

#include <cstdint>
#include <vector>

namespace cardgen {

// Uncompressed bottom-up Windows bitmap with a BITMAPINFOHEADER and the canvas's palette,
// stored at the canvas's depth (1, 4 or 8 bits per pixel).
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas, int pixelsPerMetre);

} // namespace cardgen
