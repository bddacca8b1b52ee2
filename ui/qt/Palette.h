#pragma once
// The system colours follow the desktop's palette.
#include "ui/Types.h"

#include <QColor>
#include <QPalette>
#include <utility>
#include <vector>

namespace ui::qt {

// A colour of the layer, system colours resolved, as Qt's.
QColor ToQColor(TColor c);
// Each system colour the layer draws with, and its value in the palette.
std::vector<std::pair<TColor, TColor>> SystemColorsOf(const QPalette& p);
// Takes the application's palette now and again whenever it changes. Qt's stock palette, which a
// desktop without colours of its own leaves in place, keeps the classic values.
void FollowPalette();

} // namespace ui::qt
