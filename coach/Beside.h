#pragma once
// Where a second window opens so that it does not cover the first.
#include "ui/Types.h"

namespace coach {

// The top-left for a window of outer size `size` beside `main` (its outer bounds) inside `area`: to the
// right of it when there is room, else to the left, else below, else above; when no side has room, the
// side with the most, moved onto the area. Never off the area while the window fits in it.
ui::TPoint BesidePlace(const ui::TRect& main, ui::TSize size, const ui::TRect& area);

struct BesidePlaces {
    ui::TPoint main, window; // top-left corners
};
// As BesidePlace, but when no side has room and the area holds both windows side by side (or else one
// above the other), the main window moves the least that makes room, so that neither covers the other.
BesidePlaces PlaceBoth(const ui::TRect& main, ui::TSize size, const ui::TRect& area);

} // namespace coach
