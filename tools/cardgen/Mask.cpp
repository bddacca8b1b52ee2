/*
 * Holds a grid of set and clear cells, one byte each, and derives new grids by turning, doubling,
 * eroding and subtracting. These operations leave their source unchanged and return a fresh mask.
 * They read through at(), where cells outside count as clear, so neighbour lookups need no special
 * case at the edges.
 */
#include "Mask.h"

#include <algorithm>
#include <stdexcept>

namespace cardgen {

Mask::Mask(int width, int height)
    : width_(width), height_(height), bits_(static_cast<std::size_t>(width) * height, 0) {}

Mask Mask::FromRows(std::initializer_list<std::string_view> rows) {
    int width = 0;
    for (auto row : rows)
        width = std::max(width, static_cast<int>(row.size()));
    Mask m(width, static_cast<int>(rows.size()));
    int y = 0;
    for (auto row : rows) {
        // The width is that of the longest row, so a shorter one must stop here before row[x] runs
        // past its end.
        if (static_cast<int>(row.size()) != width) throw std::logic_error("ragged mask rows");
        for (int x = 0; x < width; ++x)
            m.set(x, y, row[x] != '.' && row[x] != ' ');
        ++y;
    }
    return m;
}

bool Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return bits_[static_cast<std::size_t>(y) * width_ + x] != 0;
}

void Mask::set(int x, int y, bool on) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<std::size_t>(y) * width_ + x] = on ? 1 : 0;
}

Mask Mask::Rotated180() const {
    Mask m(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            m.set(width_ - 1 - x, height_ - 1 - y, at(x, y));
    return m;
}

Mask Mask::Scale2x() const {
    Mask m(width_ * 2, height_ * 2);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const bool p = at(x, y);
            const bool a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y), d = at(x, y + 1);
            bool e0 = p, e1 = p, e2 = p, e3 = p;
            // A quarter takes the value of its two adjoining neighbours where they agree and the
            // edge turns. For a clear cell with set cells above and left but clear ones right and
            // below, only e0 becomes set, filling the step of a diagonal.
            if (c == a && c != d && a != b) e0 = a;
            if (a == b && a != c && b != d) e1 = b;
            if (d == c && d != b && c != a) e2 = c;
            if (b == d && b != a && d != c) e3 = d;
            m.set(2 * x, 2 * y, e0);
            m.set(2 * x + 1, 2 * y, e1);
            m.set(2 * x, 2 * y + 1, e2);
            m.set(2 * x + 1, 2 * y + 1, e3);
        }
    }
    return m;
}

Mask Mask::InnerBorder(int thickness) const {
    Mask core = *this;
    for (int i = 0; i < thickness; ++i) {
        // Each pass peels one layer into a separate mask, so cells cleared now do not affect
        // neighbours until the next pass. A full 5 by 5 mask shrinks to 3 by 3, which leaves a
        // border of 16 cells at thickness 1.
        Mask next(width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                next.set(x, y,
                         core.at(x, y) && core.at(x - 1, y) && core.at(x + 1, y) && core.at(x, y - 1) &&
                             core.at(x, y + 1));
        core = std::move(next);
    }
    return Minus(core);
}

Mask Mask::Minus(const Mask& other) const {
    Mask m(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            m.set(x, y, at(x, y) && !other.at(x, y));
    return m;
}

} // namespace cardgen
