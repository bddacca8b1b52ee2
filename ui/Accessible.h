#pragma once
// What assistive technology (a screen reader) is told about controls. The layer draws every control
// itself, so without this the window would be one opaque picture; the native side lives in ui/qt.
#include <string>

namespace ui {

class TControl;
class TForm;

// How a control presents itself. None keeps it out of the tree; its children, if it shows them, take
// its place under its parent.
enum class TAccessibleRole { None, Pane, List, ListItem, Button, StaticText, Graphic };

namespace accessible {

// Something a control shows may have changed (its name, state or value): a client that has seen it is
// told what did. Cheap when no client listens.
void Changed(const TControl* c);
// The controls under w were added, removed or moved between parents.
void ChildrenChanged(const TControl* w);
// The keyboard focus moved to c.
void FocusMoved(const TControl* c);
// The control is going away.
void Forget(const TControl* c);
// One sentence for a screen reader to speak as it is said, from the form's window: what happened that no
// focus move or changed name tells (an arrow lit, a swap landed). Nothing when no client listens.
void Announce(const TForm& form, const std::string& sentence);

} // namespace accessible
} // namespace ui
