#pragma once
// Where a window goes on the screen.
#include "ui/Types.h"

namespace ui {

// The top-left for a window at `window` (its outer bounds) so that it lies inside `area`: unchanged when it
// fits, moved just enough when it does not, and at the area's top-left along a side it is too large for.
TPoint FitOnScreen(const TRect& window, const TRect& area);

} // namespace ui
