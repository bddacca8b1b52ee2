#pragma once
// Mouse routing: hit-testing, capture, clicks. Native input and test input both enter here.
#include "ui/Types.h"

namespace ui {

class TControl;
class TWinControl;

// Sends every mouse move and release to c (in its client coordinates) until released with nullptr.
void SetCaptureControl(TControl* c);
TControl* GetCaptureControl();

namespace input {

enum class MouseKind { Press, DoublePress, Move, Release };

// A mouse event at a point of the form's client area.
void Mouse(TWinControl* form, MouseKind kind, TMouseButton button, TShiftState shift, int x, int y);
// The window lost the mouse while a button was held: whoever holds the capture gets its release.
void CaptureLost();
// The control is going away: no input state may keep pointing at it.
void Forget(TControl* c);
// The control that takes a press at a point of the form's client area.
TControl* ControlAt(TWinControl* form, TPoint p);
// Buttons held down, as ss* flags.
TShiftState ButtonsDown();

} // namespace input
} // namespace ui
