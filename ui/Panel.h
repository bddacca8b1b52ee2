#pragma once
#include "ui/WinControl.h"

namespace ui {

// A framed area with an optional centred caption.
class TPanel : public TWinControl {
  public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut b);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut b);

    void PaintTo(TCanvas& canvas) override;
    bool Opaque() const override { return !SeeThrough(); }
    // A panel without bevels or a visible caption, in the colour of a parent that fills its background,
    // would draw only what the parent draws beneath it, so it draws nothing and the parent fills for it.
    bool SeeThrough() const;

  protected:
    TRect AdjustedClientRect() const override;

  private:
    TBevelCut FBevelInner = bvNone, FBevelOuter = bvRaised;
};

// Draws a one-colour-per-side frame of the given width inside r on a surface of the given colour, and
// returns what is left.
TRect DrawBevel(class Painter& p, TRect r, TBevelCut cut, int width, TColor surface);

} // namespace ui
