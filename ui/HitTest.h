#pragma once
// Which child lies under a point: the one walk behind press routing and the drop search.
#include "ui/Types.h"

#include <cstdint>
#include <functional>

namespace ui {

class TControl;
class TWinControl;

// Why a point is asked for. It travels as CM_HITTEST's wParam, so that a control may take one and
// refuse the other: a carrier is pressed like any control but is never dropped on.
enum class THitPurpose : std::uintptr_t { Press = 0, Drop = 1 };

// The topmost visible child of w under p (w's client coordinates) that takes the point, of those that
// `consider` lets through; the others are looked past. Windowed children lie above non-windowed ones,
// so they come first. A disabled child is found like any other: what it means is the caller's rule.
TControl* ChildAt(const TWinControl* w, TPoint p, THitPurpose why,
                  const std::function<bool(const TControl*)>& consider = {});

} // namespace ui
