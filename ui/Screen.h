#pragma once
// Where windows lie on the screen, for opening one beside another.
#include "ui/Types.h"

namespace ui {

class TForm;

// The outer bounds of a form's window on the screen, its frame included once the window has one.
TRect WindowBounds(const TForm& form);
// The part of the form's screen that windows may take (panels left out); empty when there is no screen.
TRect WorkArea(const TForm& form);

} // namespace ui
