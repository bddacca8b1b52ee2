#pragma once
// Maps the layer's fonts to installed ones, and draws the symbol font from our own outlines.
#include "ui/Graphics.h"

#include <QFont>
#include <QPainterPath>
#include <string>
#include <vector>

namespace ui::qt {

bool IsSymbolFont(const TFont& f);
QFont ToQFont(const TFont& f);
// The pieces of the pointing hand, each closed, at a cell height of h.
std::vector<QPainterPath> HandParts(double h);
// Outline of one symbol glyph in a box of advance × cell height at the origin; empty when unknown.
QPainterPath SymbolGlyph(char32_t code, double cellHeight, double& advance);
// Draws text with its cell's top-left at (x, y).
void DrawText(class QPainter& p, int x, int y, const std::string& text, const TFont& font, bool accelerators);

} // namespace ui::qt
