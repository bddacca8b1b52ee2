#pragma once
// Qt's screens behind ui/Screen.h, for the Qt platform.
#include "ui/Types.h"

namespace ui {
class TForm;
}

namespace ui::qt {

TRect WindowBounds(const TForm& form);
TRect WorkArea(const TForm& form);

} // namespace ui::qt
