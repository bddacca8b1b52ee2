#pragma once
// Sentences a window says to a screen reader: notifications in a status bar that nothing draws. Orca, for
// one, speaks a notification as it shows, from any window, and names no role for one in a status bar.
#include <QAccessibleInterface>

#include <string>

namespace ui {
class TForm;
}

namespace ui::qt {

class ClientWidget;

// The status bar of the client widget's window, or nullptr before the window first said something.
QAccessibleInterface* NoticeBarOf(const ClientWidget* w);

} // namespace ui::qt

namespace ui::qt::accessible {
void Announce(const TForm& form, const std::string& sentence);
}
