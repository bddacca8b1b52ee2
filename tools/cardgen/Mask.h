#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

namespace cardgen {

// A bi-level pixel shape; hand-drawn ones come from rows of text where '.' or ' ' is empty.
class Mask {
  public:
    Mask() = default;
    Mask(int width, int height);
    static Mask FromRows(std::initializer_list<std::string_view> rows);

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const;
    void set(int x, int y, bool on);

    Mask Rotated180() const;
    // Pixel-art doubling (EPX): keeps edges crisp and rounds off the diagonal steps.
    Mask Scale2x() const;
    // The pixels of the shape that lie within `thickness` steps of its outside.
    Mask InnerBorder(int thickness) const;
    Mask Minus(const Mask& other) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> bits_;
};

} // namespace cardgen
