#pragma once
#include "Canvas.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace cardgen {

QImage ToImage(const Canvas& canvas);
// PNG bytes; Qt writes no time stamp, so equal images give equal bytes.
std::vector<std::uint8_t> EncodePng(const QImage& image);

} // namespace cardgen
