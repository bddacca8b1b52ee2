#pragma once
// How far the main window widens so that the slots of a chosen count can be seen and pressed.
#include "ui/Types.h"

namespace play {

// The window's new outer bounds, given its outer bounds now, the width it needs more inside, and the
// screen's area for windows (empty when there is none). Never narrower; as wide as needed, up to the
// area's width, moved left only as far as keeps its right edge on the area.
ui::TRect Widened(const ui::TRect& outer, int more, const ui::TRect& area);

} // namespace play
