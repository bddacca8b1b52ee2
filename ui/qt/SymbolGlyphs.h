#pragma once
// The design's symbol font: the up-pointing hand and the outline arrows, drawn from outlines of our own.
#include "ui/Graphics.h"

#include <QPainterPath>
#include <string>
#include <vector>

class QPainter;

namespace ui::qt {

bool IsSymbolFont(const TFont& f);
// The pieces of the pointing hand, each closed, at a cell height of h.
std::vector<QPainterPath> HandParts(double h);
// Outline of one symbol glyph in a box of advance × cell height at the origin; empty when unknown.
QPainterPath SymbolGlyph(char32_t code, double cellHeight, double& advance);
// Draws the glyphs of a text in the font's colour, the first cell's top-left at (x, y).
void DrawSymbols(QPainter& p, int x, int y, const std::string& text, const TFont& font);
TSize SymbolsExtent(const TFont& font, const std::string& text);

} // namespace ui::qt
