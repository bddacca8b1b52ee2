#pragma once
#include <QImage>

namespace cardgen {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The sizes a title bar and a window switcher draw, carried in the program.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

// Four cards rising from left to right, as a row ends up once sorted, on a transparent ground; drawn
// natively at the given edge length, pixel by pixel at the smallest sizes.
QImage RenderIcon(int size);

} // namespace cardgen
