/*
 * Moves a window into an area, each axis on its own.
 */
#include "ui/Placement.h"

#include <algorithm>

namespace ui {

namespace {
int Fit(int pos, int size, int lo, int hi) {
    // The lower bound is applied last, so it wins: size 300 in 0..200 gives 0, not -100.
    return std::max(lo, std::min(pos, hi - size));
}
} // namespace

TPoint FitOnScreen(const TRect& window, const TRect& area) {
    return {Fit(window.Left, window.Width(), area.Left, area.Right),
            Fit(window.Top, window.Height(), area.Top, area.Bottom)};
}

} // namespace ui
