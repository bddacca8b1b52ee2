/*
 * Works out window corners by arithmetic on rectangles alone, without touching a window.
 * BesidePlace tries the four sides and pulls the result into the area; PlaceBoth first shifts the
 * main rectangle if that makes room, then asks BesidePlace about the shifted one.
 */
#include "coach/Beside.h"

#include <algorithm>
#include <array>

using namespace ui;

namespace coach {

namespace {
int Onto(int pos, int size, int lo, int hi) {
    // The low edge wins when the size does not fit: 800 wide in 0 to 700 gives max(0, -100) = 0.
    return std::max(lo, std::min(pos, hi - size));
}
} // namespace

TPoint BesidePlace(const TRect& main, TSize size, const TRect& area) {
    struct Side {
        TPoint at;
        int room, need;
    };
    // The order is the preference, since the first side with enough room is taken.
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
    // The smallest shortfall wins: 250 of 300 below (-50) beats 200 of 300 at the right (-100).
    if (!pick)
        pick = &*std::max_element(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
            return a.room - a.need < b.room - b.need;
        });
    return {Onto(pick->at.X, size.cx, area.Left, area.Right),
            Onto(pick->at.Y, size.cy, area.Top, area.Bottom)};
}

BesidePlaces PlaceBoth(const TRect& main, TSize size, const TRect& area) {
    const TPoint corner{main.Left, main.Top};
    const bool room = area.Right - main.Right >= size.cx || main.Left - area.Left >= size.cx ||
                      area.Bottom - main.Bottom >= size.cy || main.Top - area.Top >= size.cy;
    // One way across: the main window moves toward one edge until the other window fits beyond the other.
    auto across = [](int lo, int hi, int areaLo, int areaHi, int need) {
        // Each distance is what the gap at the opposite edge lacks. With main at 250 to 900 in 0
        // to 1000 and 300 needed, that is 200 toward low and 50 toward high, so main moves by +50
        // and leaves 300 at its left.
        const int towardLo = need - (areaHi - hi), towardHi = need - (lo - areaLo);
        return towardLo <= towardHi ? -towardLo : towardHi;
    };
    TRect moved = main;
    if (!room && main.Width() + size.cx <= area.Width()) {
        const int dx = across(main.Left, main.Right, area.Left, area.Right, size.cx);
        moved = {main.Left + dx, main.Top, main.Right + dx, main.Bottom};
    } else if (!room && main.Height() + size.cy <= area.Height()) {
        const int dy = across(main.Top, main.Bottom, area.Top, area.Bottom, size.cy);
        moved = {main.Left, main.Top + dy, main.Right, main.Bottom + dy};
    }
    if (moved == main) return {corner, BesidePlace(main, size, area)};
    return {{moved.Left, moved.Top}, BesidePlace(moved, size, area)};
}

} // namespace coach
