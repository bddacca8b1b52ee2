#pragma once
// An aid's mark on the pointer strip: an outline under each of the shown slots it names. It is no control of
// the window's own layout; presses and drops pass through it to the strip beneath.
#include "ui/Control.h"

#include <vector>

class TSlotMarks : public ui::TGraphicControl {
  public:
    explicit TSlotMarks(ui::TComponent* AOwner);

    // The slots marked (their places from the left) and the columns of the strip outlined for them.
    void SetMarks(std::vector<int> slots, std::vector<ui::TRect> columns);
    const std::vector<int>& Slots() const { return FSlots; }

    void WndProc(ui::TMessage& msg) override;

  protected:
    void Paint() override;

  private:
    std::vector<int> FSlots;
    std::vector<ui::TRect> FColumns;
};
