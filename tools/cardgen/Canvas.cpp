/*
 * Keeps one palette index per byte, row by row, whatever the storage depth, which here only limits
 * the palette size. Every later write goes through set(), so stamped shapes may overhang the
 * edges.
 */
#include "Canvas.h"

#include <stdexcept>

namespace cardgen {

Canvas::Canvas(int width, int height, Palette palette, int bitsPerPixel)
    : width_(width), height_(height), bitsPerPixel_(bitsPerPixel), palette_(std::move(palette)),
      pixels_(static_cast<std::size_t>(width) * height, 0) {
    // Depth 4 admits 1 << 4 = 16 colours. An empty palette is refused because the pixels start at
    // index 0.
    if (palette_.empty() || palette_.size() > (std::size_t{1} << bitsPerPixel))
        throw std::logic_error("palette does not fit the depth");
}

std::uint8_t Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel off the canvas");
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::set(int x, int y, std::uint8_t index) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (index >= palette_.size()) throw std::logic_error("colour index outside the palette");
    pixels_[static_cast<std::size_t>(y) * width_ + x] = index;
}

void Canvas::Stamp(const Mask& mask, int left, int top, std::uint8_t index) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y)) set(left + x, top + y, index);
}

void Canvas::MirrorTopHalfAroundCentre() {
    // An odd height leaves its middle row alone: 5 / 2 = 2 copies rows 0 and 1 onto 4 and 3.
    for (int y = 0; y < height_ / 2; ++y)
        for (int x = 0; x < width_; ++x)
            set(width_ - 1 - x, height_ - 1 - y, at(x, y));
}

} // namespace cardgen
