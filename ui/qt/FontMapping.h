#pragma once
// The design's font names and heights as installed fonts.
#include "ui/Graphics.h"

#include <QFont>

namespace ui::qt {

QFont ToQFont(const TFont& f);

} // namespace ui::qt
