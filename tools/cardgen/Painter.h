#pragma once
#include "Canvas.h"

#include <functional>
#include <vector>

namespace cardgen {

// Shapes are point tests in card units: one unit is one pixel of the 71 x 96 picture,
// so the same drawing code renders natively at any whole scale.
using Region = std::function<bool(double x, double y)>;

struct Point {
    double x, y;
};

Region RectRegion(double x0, double y0, double x1, double y1);
Region RoundRectRegion(double x0, double y0, double x1, double y1, double radius);
Region EllipseRegion(double cx, double cy, double rx, double ry);
// Ellipse turned by `degrees` clockwise (y points down).
Region RotatedEllipseRegion(double cx, double cy, double rx, double ry, double degrees);
Region PolygonRegion(std::vector<Point> points);
// A stroke of the given width with round ends.
Region LineRegion(Point a, Point b, double width);
Region Union(Region a, Region b);
Region Intersect(Region a, Region b);
Region Subtract(Region a, Region b);

class Painter {
  public:
    Painter(Canvas& canvas, int scale) : canvas_(canvas), scale_(scale) {}

    int scale() const { return scale_; }
    Canvas& canvas() { return canvas_; }

    // Pixels whose centres fall inside the region and the clip (no antialiasing).
    Mask Rasterize(const Region& region) const;
    void Fill(const Region& region, std::uint8_t index);
    // Fills, then rings the shape with an outline one card unit thick.
    void FillOutlined(const Region& region, std::uint8_t fill, std::uint8_t outline);
    // Only shapes inside the clip are painted; the rest of the canvas stays as it is.
    void SetClip(Region clip) { clip_ = std::move(clip); }

  private:
    Mask RasterizeUnclipped(const Region& region) const;
    Mask Clipped(const Mask& mask) const;

    Canvas& canvas_;
    int scale_;
    Region clip_;
};

} // namespace cardgen
