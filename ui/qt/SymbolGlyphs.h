#pragma once
// The design's symbol font in text: the glyphs of ui/qt/shapes, measured and drawn in a font's colour.
#include "ui/Graphics.h"

#include <string>

class QPainter;

namespace ui::qt {

bool IsSymbolFont(const TFont& f);
// Draws the glyphs of a text in the font's colour, the first cell's top-left at (x, y).
void DrawSymbols(QPainter& p, int x, int y, const std::string& text, const TFont& font);
TSize SymbolsExtent(const TFont& font, const std::string& text);

} // namespace ui::qt
