#include "ui/HitTest.h"

#include "ui/WinControl.h"

namespace ui {

TControl* ChildAt(const TWinControl* w, TPoint p, THitPurpose why,
                  const std::function<bool(const TControl*)>& consider) {
    if (!w) return nullptr;
    // The child list keeps windowed children last, so walking it down meets them first, topmost first.
    for (int i = w->ControlCount() - 1; i >= 0; --i) {
        TControl* c = w->Controls(i);
        if (!c->Visible() || !c->BoundsRect().Contains(p)) continue;
        if (consider && !consider(c)) continue;
        TPoint local{p.X - c->Left(), p.Y - c->Top()};
        // The point in the child's own coordinates, packed as two 16-bit halves.
        auto lParam = std::intptr_t(std::int32_t(std::uint32_t(std::uint16_t(local.X)) |
                                                 std::uint32_t(std::uint16_t(local.Y)) << 16));
        if (c->Perform(CM_HITTEST, std::uintptr_t(why), lParam) != 0) return c;
    }
    return nullptr;
}

} // namespace ui
