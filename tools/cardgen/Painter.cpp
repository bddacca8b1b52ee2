/*
 * Builds shapes as point tests in card units and paints them as solid colours on an indexed
 * canvas. Each shape function returns a closure holding its own copies of its arguments, so
 * regions can be nested, combined and kept after the call. Painter samples a region at every pixel
 * centre into a mask the size of the canvas, removes what the clip excludes, and fills the rest
 * with a palette index.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cardgen {

Region RectRegion(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Region RoundRectRegion(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        // The nearest point of the box shrunk by the radius: beside a straight edge only one axis
        // differs, in a corner both do. For a box from 0 to 10 with radius 3, (1, 1) clamps to (3,
        // 3) and 8 <= 9 keeps it, while (0.5, 0.5) gives 12.5 and falls outside. The radius must
        // not exceed half of either side, since clamp needs its lower bound first.
        const double cx = std::clamp(x, x0 + radius, x1 - radius);
        const double cy = std::clamp(y, y0 + radius, y1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Region EllipseRegion(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
}

Region RotatedEllipseRegion(double cx, double cy, double rx, double ry, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    return [=](double x, double y) {
        const double u = ((x - cx) * c + (y - cy) * s) / rx, v = (-(x - cx) * s + (y - cy) * c) / ry;
        return u * u + v * v <= 1.0;
    };
}

Region PolygonRegion(std::vector<Point> points) {
    return [pts = std::move(points)](double x, double y) {
        bool inside = false;
        // Even-odd rule: each edge crossed to the right of the point flips the answer. j trails i
        // and starts at the last point, which closes the polygon; an empty list never enters the
        // loop.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point& a = pts[i];
            const Point& b = pts[j];
            // Comparing with > on both ends counts a shared corner once and skips level edges, so
            // the division is never by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

Region LineRegion(Point a, Point b, double width) {
    return [=](double x, double y) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        // Equal end points have no direction; t stays 0 and the stroke becomes a disc.
        double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = a.x + t * dx - x, py = a.y + t * dy - y;
        return px * px + py * py <= width * width / 4.0;
    };
}

Region Union(Region a, Region b) {
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Region Intersect(Region a, Region b) {
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

Region Subtract(Region a, Region b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

Mask Painter::RasterizeUnclipped(const Region& region) const {
    Mask m(canvas_.width(), canvas_.height());
    for (int y = 0; y < canvas_.height(); ++y)
        for (int x = 0; x < canvas_.width(); ++x)
            m.set(x, y, region((x + 0.5) / scale_, (y + 0.5) / scale_));
    return m;
}

Mask Painter::Clipped(const Mask& mask) const {
    if (!clip_) return mask;
    // The inverted clip is the part to take away. It has to go through RasterizeUnclipped, because
    // Rasterize would come back here and recurse without end.
    return mask.Minus(RasterizeUnclipped([this](double x, double y) { return !clip_(x, y); }));
}

Mask Painter::Rasterize(const Region& region) const {
    return Clipped(RasterizeUnclipped(region));
}

void Painter::Fill(const Region& region, std::uint8_t index) {
    canvas_.Fill(Rasterize(region), index);
}

// The outline follows the whole shape, not the clip edge, so a figure cut by the clip runs on seamlessly.
void Painter::FillOutlined(const Region& region, std::uint8_t fill, std::uint8_t outline) {
    const Mask shape = RasterizeUnclipped(region);
    canvas_.Fill(Clipped(shape), fill);
    // Painted after the fill, because the border pixels belong to the shape too and the fill would
    // cover them.
    canvas_.Fill(Clipped(shape.InnerBorder(scale_)), outline);
}

} // namespace cardgen
