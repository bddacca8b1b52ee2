#pragma once
#include "ui/Control.h"

#include <cstdint>
#include <vector>

namespace ui {

// A control that holds children and can receive messages through its handle.
class TWinControl : public TControl {
  public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    bool IsWindowed() const override { return true; }

    // Non-windowed children first, then windowed ones; each group bottom to top.
    int ControlCount() const { return int(FControls.size() + FWinControls.size()); }
    TControl* Controls(int i) const;

    // A message address that outlives nothing: after destruction it reaches no one.
    TAlive<TWinControl> Handle() { return TAlive<TWinControl>(this); }

    void SetBounds(int l, int t, int w, int h) override;
    // Lays out the aligned children; runs by itself whenever something that matters changes.
    void Realign();
    // While disabled (a layout being built), children keep the bounds they are given.
    // EnableAlign without its DisableAlign throws std::logic_error.
    void DisableAlign() { ++FAlignLock; }
    void EnableAlign();

    // Keyboard: controls that take the focus.
    virtual bool CanFocus() const { return false; }
    virtual bool KeyDown(int key, TShiftState shift); // true when handled
    bool Focused() const;
    void SetFocus();

    // Fills the client area within the painter's clip, except where opaque children will paint over it.
    void FillBackground(class Painter& p, TColor c) const;

  protected:
    // The area that aligned children share (a panel keeps its bevel out of it).
    virtual TRect AdjustedClientRect() const { return ClientRect(); }
    void ParentPropsChanged() override;

  private:
    friend class TControl;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    void MoveToFront(TControl* c);
    void ChildChanged(TControl* c);

    std::vector<TControl*> FControls;    // non-windowed
    std::vector<TControl*> FWinControls; // windowed
    bool FAligning = false;
    int FAlignLock = 0;
};

constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_LEFT = 37,
              VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_F1 = 112, VK_F2 = 113, VK_F12 = 123;

} // namespace ui
