#pragma once
// How a glide is cut into timer ticks and where each tick puts the carrier: the one rule the glides keep,
// so that anything drawing the same motion (a benchmark's yardstick) moves a card exactly as the game does.
#include "ui/SysUtils.h"
#include "ui/Types.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace glide {

inline constexpr int DefaultSteps = 20;
inline constexpr int DefaultTimeMs = 1000;
inline constexpr int DefaultIntervalMs = 100;
// Shorter ticks than this would only be late: the glide takes fewer, longer steps instead.
inline constexpr int ShortestIntervalMs = 30;

struct Plan {
    int steps = 1;
    int intervalMs = DefaultIntervalMs;
};

// steps and interval as set on the carrier (0: unset); speedPts > 0 takes over from timeMs.
inline Plan PlanFor(ui::TPoint from, ui::TPoint to, int steps, int timeMs, int speedPts, int interval) {
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    const std::int64_t distance = ui::Round(std::sqrt(dx * dx + dy * dy));
    std::int64_t t = timeMs;
    if (speedPts != 0) t = ui::Round(double(distance) / speedPts * 1000);
    if (t == 0) t = DefaultTimeMs;
    std::int64_t dt = interval > 0 ? interval : DefaultIntervalMs;
    std::int64_t n = steps;
    if (n != 0)
        dt = t / n;
    else
        n = t / dt;
    if (dt < ShortestIntervalMs) {
        dt = ShortestIntervalMs;
        n = t / ShortestIntervalMs;
    }
    // Negative settings end here too: one step straight to the target.
    if (n <= 0) n = 1;
    return {int(std::min<std::int64_t>(n, INT_MAX)), int(std::min<std::int64_t>(dt, INT_MAX))};
}

// Where the carrier stands after step `step` (0 .. steps); each from the start afresh, so rounding never
// accumulates.
inline ui::TPoint At(ui::TPoint from, ui::TPoint to, int steps, int step) {
    return {from.X + int(ui::Round(step * (double(to.X - from.X) / steps))),
            from.Y + int(ui::Round(step * (double(to.Y - from.Y) / steps)))};
}

} // namespace glide
