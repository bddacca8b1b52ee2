#pragma once
// Play by keyboard at a mouse player's price. Left and Right choose a slot for the red hand, with Shift for
// the yellow one, without placing it: the choice is framed on the strip and said to a screen reader. Down
// puts each chosen hand there, one placement each, as a press on the strip would; Up presses the lit arrow.
#include "game/PlayEvents.h"
#include "ui/Component.h"
#include "ui/Types.h"

#include <array>
#include <optional>
#include <vector>

class TFormVort;

namespace ui {
class TPaintBox;
class TLabel;
} // namespace ui

class TKeyboardPlay : public ui::TComponent, public play::Listener {
  public:
    explicit TKeyboardPlay(TFormVort& form);
    ~TKeyboardPlay() override;

    // True when the key was the game's.
    bool KeyDown(int key, ui::TShiftState shift);
    // The shown slot chosen for the hand and not yet taken, if any.
    std::optional<int> Choice(play::Mark mark) const { return FChoice[Index(mark)]; }

    void NewGame() override;
    void DealCompleted(const std::vector<play::CardId>& row) override;
    void Placed(play::Mark mark, int slot) override;

  private:
    static std::size_t Index(play::Mark m) { return m == play::Mark::Red ? 0 : 1; }
    void Choose(play::Mark mark, int step);
    void PutDown();
    void Forget(play::Mark mark);
    void ShowChoice(play::Mark mark);
    void PaintChoice(play::Mark mark);
    // The slot a step from the hand's own place goes to, where the hand may lie past the row's end.
    int StepFromHand(play::Mark mark, int step) const;
    ui::TLabel* Hand(play::Mark mark) const;

    TFormVort& F;
    std::array<std::optional<int>, 2> FChoice;
    std::array<ui::TPaintBox*, 2> FFrame{};
    // The hands in the order they were chosen: Down puts them there in that order.
    std::vector<play::Mark> FOrder;
};
