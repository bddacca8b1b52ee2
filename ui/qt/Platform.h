#pragma once
// The Qt side of the layer, for the program's entry point; no Qt type shows here.
#include "ui/Platform.h"

#include <memory>

namespace ui::qt {

// Creates the native application; throws std::runtime_error with a one-line reason when no display can
// be reached.
std::unique_ptr<Platform> CreatePlatform();

} // namespace ui::qt

namespace ui::platform {

// Gives the windows the program's icon. Decoding it and sending every size to the display server is not
// needed for the first frame, so the first paint asks for it afterwards.
void SetWindowIcon();

} // namespace ui::platform
