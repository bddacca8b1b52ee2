#pragma once
// The desktop's dialogs and Qt's PDF writer behind ui/Dialogs.h; no Qt type shows here.
namespace ui::qt {

// Fills ui::TheDialogs() in; after the platform exists.
void InstallDialogs();

} // namespace ui::qt
