#include "coach/Beside.h"

#include <algorithm>
#include <array>

using namespace ui;

namespace coach {

namespace {
int Onto(int pos, int size, int lo, int hi) {
    return std::max(lo, std::min(pos, hi - size));
}
} // namespace

TPoint BesidePlace(const TRect& main, TSize size, const TRect& area) {
    struct Side {
        TPoint at;
        int room, need;
    };
    const std::array<Side, 4> sides{{
        {{main.Right, main.Top}, area.Right - main.Right, size.cx},
        {{main.Left - size.cx, main.Top}, main.Left - area.Left, size.cx},
        {{main.Left, main.Bottom}, area.Bottom - main.Bottom, size.cy},
        {{main.Left, main.Top - size.cy}, main.Top - area.Top, size.cy},
    }};
    const Side* pick = nullptr;
    for (const Side& s : sides)
        if (s.room >= s.need) {
            pick = &s;
            break;
        }
    if (!pick)
        pick = &*std::max_element(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
            return a.room - a.need < b.room - b.need;
        });
    return {Onto(pick->at.X, size.cx, area.Left, area.Right),
            Onto(pick->at.Y, size.cy, area.Top, area.Bottom)};
}

} // namespace coach
