#pragma once
#include "Mask.h"
#include "Palette.h"

#include <cstdint>
#include <vector>

namespace cardgen {

// An indexed-colour picture together with the depth it is to be stored at.
class Canvas {
  public:
    Canvas(int width, int height, Palette palette, int bitsPerPixel);

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    const Palette& palette() const { return palette_; }

    std::uint8_t at(int x, int y) const;
    // Points off the canvas are dropped, so shapes may run over the edge.
    void set(int x, int y, std::uint8_t index);
    void Fill(const Mask& mask, std::uint8_t index) { Stamp(mask, 0, 0, index); }
    void Stamp(const Mask& mask, int left, int top, std::uint8_t index);
    // Copies the upper half onto the lower half turned by 180 degrees.
    void MirrorTopHalfAroundCentre();

  private:
    int width_;
    int height_;
    int bitsPerPixel_;
    Palette palette_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace cardgen
