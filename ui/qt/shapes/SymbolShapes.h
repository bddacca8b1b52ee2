#pragma once
// The design's symbol font as outlines of our own: the up-pointing hand and the outline arrows. Plain Qt
// drawing and nothing of the layer, so that the build's picture tool can draw the common glyphs ahead.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <string>
#include <vector>

namespace ui::qt {

// The pieces of the pointing hand, each closed, at a cell height of h.
std::vector<QPainterPath> HandParts(double h);
// How far a glyph advances at a cell height of h.
double SymbolAdvance(char32_t code, double h);
// Outline of one glyph in its box of advance × h at the origin; empty when unknown.
QPainterPath SymbolOutline(char32_t code, double h);
// Room around a glyph's cell for the outline's outer half.
double GlyphMargin(double h);
// The size in device pixels of a glyph's picture, its cell and the margin around it.
QSize GlyphPictureSize(char32_t code, double h, double dpr);
// The glyph in colour on a transparent picture of that size, its cell at the margin; one picture pixel
// is one device pixel.
QImage DrawnGlyph(char32_t code, double h, const QColor& color, double dpr);
// The name under which the program carries a glyph drawn ahead.
std::string PrebuiltGlyphName(char32_t code, double h, QRgb color, double dpr);

} // namespace ui::qt
