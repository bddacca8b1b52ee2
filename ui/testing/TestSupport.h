#pragma once
// Driving the layer from tests: time, input through the native path, pictures of forms.
#include "ui/Forms.h"
#include "ui/Input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TMenuItem;
}

namespace ui::test {

// Moves the manual clock forward, delivering posted messages and timers in order.
void Advance(std::int64_t ms);
// Runs posted messages and native events without moving time.
void Flush();
// Advances time in steps until no timer or message is pending (at most maxMs); returns the time used.
std::int64_t Settle(std::int64_t maxMs = 600000, std::int64_t stepMs = 10);

// Mouse input at a point of the form's client area, delivered as native events.
void MousePress(TForm* form, int x, int y, TMouseButton b = mbLeft, TShiftState shift = 0);
void MouseDouble(TForm* form, int x, int y, TMouseButton b = mbLeft);
void MouseMove(TForm* form, int x, int y, TShiftState held = 0);
void MouseRelease(TForm* form, int x, int y, TMouseButton b = mbLeft);
void Click(TForm* form, int x, int y, TMouseButton b = mbLeft);
// A point of a control in its form's client coordinates.
TPoint OnForm(const TControl* c, int x = 0, int y = 0);
// Keys as the native window gets them, shortcuts first; key is a VK_* code or an upper-case letter.
void Key(TForm* form, int key, TShiftState shift = 0);
// The title of the native menu that a key or a click opened, or "" when none is open; closes it and
// leaves the menu bar as Escape does.
std::string TakeOpenMenu();
// Chooses a menu item as the native menu bar would.
bool ChooseMenu(TForm* form, TMenuItem* item);
// The key the native menu shows beside the item ("Ctrl+H"), empty for none, "?" when it is not shown.
std::string MenuShortCut(TForm* form, TMenuItem* item);
// The native window lost the mouse (another window took it).
void LoseMouse(TForm* form);

// The desktop's colours as a theme sets them in the application's palette; nullptr brings back Qt's stock
// palette, a desktop that sets none.
struct DesktopColors {
    TColor window, windowText, button, buttonText, disabledText, light, dark;
};
void SetDesktopColors(const DesktopColors* colors);

// The pixel size a font is drawn at, and the cell height (ascent and descent) of the same font loaded
// afresh at 100 pixels.
struct FontSizing {
    int pixelSize;
    double cellAt100;
};
FontSizing SizingOf(const TFont& font);

// How many pixels of a symbol glyph that the program carries drawn ahead differ from drawing it now, at
// `ratio` device pixels per point; -1 when the program carries no such glyph.
int PrebuiltGlyphDifference(char32_t code, const TFont& font, int ratio);

std::unique_ptr<TBitmap> Render(TForm* form);
// The whole window as a surface of `ratio` device pixels per point would show it, in device pixels.
std::unique_ptr<TBitmap> RenderWindow(TForm* form, int ratio);

// What assistive technology reads, through Qt's accessibility interfaces from the form's window down.
struct AccessibleNode {
    std::string role; // Qt's name of the role: "Button", "ListItem", "StaticText"
    std::string name, description, value;
    bool disabled = false, focused = false, invisible = false;
    std::vector<std::string> actions;
    std::vector<AccessibleNode> children;
    // This node or the first below it with the name, or nullptr.
    const AccessibleNode* Find(const std::string& name) const;
};
AccessibleNode AccessibleTree(TForm* form);
// Runs an action ("Press", "SetFocus") on the first node of the name, as a screen reader does; false when
// there is no such node or action.
bool AccessibleAction(TForm* form, const std::string& name, const std::string& action);
// From now on what the layer announces is kept, one line each: "name <new name>", "state <name>: enabled",
// "value <name>: 3", "focus <name>", "reorder <name>".
void RecordAccessibleEvents();
std::vector<std::string> TakeAccessibleEvents();
// Runs f from the native event loop, e.g. inside a modal form's loop.
void Soon(std::function<void()> f);
// Runs the native event loop, blocked in it between events rather than sleeping or spinning, until done()
// holds; false when it does not within maxMs. For what keeps to real time, as a window's frames do.
bool RunLoopUntil(const std::function<bool()>& done, int maxMs = 2000);

} // namespace ui::test
