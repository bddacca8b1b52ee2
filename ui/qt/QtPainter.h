#pragma once
#include "ui/Painter.h"

#include <vector>

class QPainter;

namespace ui::qt {

class QtPainter : public Painter {
  public:
    explicit QtPainter(QPainter& p);
    void Save() override;
    void Restore() override;
    void Translate(int dx, int dy) override;
    void ClipRect(const TRect& r) override;
    void SetClip(const TRect& r) override;
    TRect ClipBounds() const override;
    void Rectangle(const TRect& r, const TPen& pen, const TBrush& brush) override;
    void Ellipse(const TRect& r, const TPen& pen, const TBrush& brush) override;
    void FillRect(const TRect& r, TColor c) override;
    void Line(int x1, int y1, int x2, int y2, TColor c) override;
    void Text(int x, int y, const std::string& text, const TFont& font, bool accelerators) override;
    void Bitmap(int x, int y, const TBitmap& bmp) override;
    void Button(const TRect& r, const ButtonLook& look) override;

  private:
    QPainter& P;
    // Kept here as well, since asking the painter for them cost more than a child's drawing.
    struct State {
        int dx = 0, dy = 0;
        bool clipped = false;
        TRect clip; // in the coordinates the painting began with
    };
    State FState;
    std::vector<State> FSaved;
};

} // namespace ui::qt
