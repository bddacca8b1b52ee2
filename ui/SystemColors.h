#pragma once
// The values of the system colours: the desktop's own where it gives any, else the classic ones.
#include "ui/Types.h"

namespace ui {

// The colour as drawn now: a system colour's current value, any other colour itself.
TColor ColorToRGB(TColor c);
// A system colour's value on a desktop that sets no colours: the classic one the design was drawn with.
TColor ClassicColor(TColor c);
// A system colour drawn over a fixed one keeps its classic value, so the design's contrast holds there
// (dark text on the green table, on the aqua counters) whatever the desktop's theme.
TColor ColorOn(TColor c, TColor surface);

// Set by the platform when the desktop's colours change.
void SetSystemColor(TColor c, TColor value);
void ResetSystemColors();

} // namespace ui
