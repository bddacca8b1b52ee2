#include "game/Widening.h"

#include <algorithm>

using namespace ui;

namespace play {

TRect Widened(const TRect& outer, int more, const TRect& area) {
    if (more <= 0) return outer;
    int width = outer.Width() + more;
    int left = outer.Left;
    if (area.Width() > 0) {
        width = std::min(width, area.Width());
        // A window already as wide as the area, or wider, is left as the player made it.
        if (width <= outer.Width()) return outer;
        if (left + width > area.Right) left = std::max(area.Left, area.Right - width);
    }
    return Bounds(left, outer.Top, width, outer.Height());
}

} // namespace play
