#pragma once
// The row in play, followed from the play events: which card belongs to each shown slot. A card gliding
// through the swap slot still belongs to its slot until the swap lands; one taken away by hand leaves it.
#include "game/PlayEvents.h"

#include <vector>

namespace play {

class Row : public Listener {
  public:
    // By shown slot, left to right; NoCard where a slot is empty. Empty while a deal lands.
    const std::vector<CardId>& Slots() const { return FSlots; }
    CardId At(int slot) const;
    int SlotOf(CardId card) const;
    // Cards in the row, empty slots not counted.
    int Cards() const;
    bool Dealing() const { return FDealing; }

    void NewGame() override;
    void DealCompleted(const std::vector<CardId>& row) override;
    void CardMoved(CardId card, Place from, Place to, Move why) override;
    void Swapped(int slotA, int slotB) override;
    // The shown slots were decided again (cards shown or hidden): slots kept keep their cards, new ones
    // come as they lie.
    void Reshown(const std::vector<CardId>& lyingNow);
    // A swap stopped halfway, its next card taken away: the card in the swap slot leaves the row.
    void SwapStopped();

  private:
    void Put(CardId card, int slot);
    std::vector<CardId> FSlots;
    // The card a swap has put in the swap slot, and the slot it still counts in until it moves on.
    CardId FWaiting = NoCard;
    int FWaitingSlot = -1;
    bool FDealing = false;
};

} // namespace play
