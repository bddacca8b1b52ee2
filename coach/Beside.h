#pragma once
// Where a second window opens so that it does not cover the first.
#include "ui/Types.h"

namespace coach {

// The top-left for a window of outer size `size` beside `main` (its outer bounds) inside `area`: to the
// right of it when there is room, else to the left, else below, else above; when no side has room, the
// side with the most, moved onto the area. Never off the area while the window fits in it.
ui::TPoint BesidePlace(const ui::TRect& main, ui::TSize size, const ui::TRect& area);

} // namespace coach
