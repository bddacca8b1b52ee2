#pragma once
// Piles whose top card the player drags away and drops on another such pile.
#include "cards/APakka.h"

class TRaahausPakka : public TAPakka {
  public:
    explicit TRaahausPakka(ui::TComponent* AOwner);

    void PakkaMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                        int Y) override;
    // Where the drag ends: the card glides to the drag pile under the drop point, or home.
    void DragArrive(ui::TControl* o, ui::TControl* wnd, int data);
};
