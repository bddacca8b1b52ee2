#pragma once
#include <QImage>

namespace cardgen {

inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// A fan of three cards on a transparent ground, drawn natively at the given edge length.
QImage RenderIcon(int size);

} // namespace cardgen
