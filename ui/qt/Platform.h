#pragma once
// The process-wide native side: the Qt application, its event loop and the real clock.
#include "ui/Clock.h"

#include <memory>
#include <string>

namespace ui::platform {

// Creates the native application; false (with a one-line reason) when no display can be reached.
bool Init(std::string& whyNot);
// Gives the windows the program's icon. Decoding it and sending every size to the display server is not
// needed for the first frame, so the first paint asks for it afterwards.
void SetWindowIcon();
void Shutdown();
void RunLoop();
void QuitLoop();
void ProcessEvents();
void ShowError(const std::string& title, const std::string& text);
std::unique_ptr<Clock> CreateRealClock();

} // namespace ui::platform
