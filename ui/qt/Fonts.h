#pragma once
// Captions drawn and measured in the mapped fonts; the symbol font goes to its own glyphs.
#include "ui/Graphics.h"

#include <string>

class QPainter;

namespace ui::qt {

// Draws text with its cell's top-left at (x, y).
void DrawText(QPainter& p, int x, int y, const std::string& text, const TFont& font, bool accelerators);
TSize MeasureText(const TFont& font, const std::string& text);

} // namespace ui::qt
