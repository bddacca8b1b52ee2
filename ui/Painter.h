#pragma once
// What the layer needs from a native painter; the Qt one lives in ui/qt.
#include "ui/Graphics.h"
#include "ui/Types.h"

#include <string>
#include <vector>

namespace ui {

struct ButtonLook {
    bool pressed = false, focused = false, enabled = true, isDefault = false;
    bool focusCue = false; // the dotted focus rectangle, once the keyboard has moved the focus
};

class Painter {
  public:
    virtual ~Painter() = default;
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Translate(int dx, int dy) = 0;
    virtual void ClipRect(const TRect& r) = 0; // intersects the current clip
    // Replaces the clip; r, in current coordinates, must lie within the clip the painting began with.
    virtual void SetClip(const TRect& r) = 0;
    virtual TRect ClipBounds() const = 0; // in current coordinates

    virtual void Rectangle(const TRect& r, const TPen& pen, const TBrush& brush) = 0;
    virtual void Ellipse(const TRect& r, const TPen& pen, const TBrush& brush) = 0;
    virtual void FillRect(const TRect& r, TColor c) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, TColor c) = 0; // both ends included
    // Draws text with its cell's top-left at (x, y); '&' marks are drawn as underlines when asked.
    virtual void Text(int x, int y, const std::string& text, const TFont& font, bool accelerators) = 0;
    virtual void Bitmap(int x, int y, const TBitmap& bmp) = 0;
    virtual void Button(const TRect& r, const ButtonLook& look) = 0;
};

// Text metrics without a painter.
TSize MeasureText(const TFont& font, const std::string& text);
// The caption without its '&' marks ("&&" stands for one '&').
// With `marked`, also where the letters the marks underline stand in the result (byte offsets).
std::string StripAccelerators(const std::string& text, std::vector<std::size_t>* marked = nullptr);
// A caption of blanks alone, in a font that draws no line under or through it, shows nothing.
bool ShowsNothing(const std::string& caption, const TFont& font);
// The accelerator letter of a caption, upper case, or 0.
char AcceleratorOf(const std::string& text);

} // namespace ui
