/*
 * Asks the current platform where windows lie; without one, the form's own bounds and an empty
 * work area are returned.
 */
#include "ui/Screen.h"

#include "ui/Forms.h"
#include "ui/Platform.h"

namespace ui {

TRect WindowBounds(const TForm& form) {
    Platform* p = CurrentPlatform();
    return p ? p->WindowBounds(form) : form.BoundsRect();
}

TRect WorkArea(const TForm& form) {
    Platform* p = CurrentPlatform();
    return p ? p->WorkArea(form) : TRect{};
}

} // namespace ui
