#include "game/Row.h"

#include <algorithm>

namespace play {

CardId Row::At(int slot) const {
    return slot >= 0 && slot < int(FSlots.size()) ? FSlots[std::size_t(slot)] : NoCard;
}

int Row::SlotOf(CardId card) const {
    auto it = std::find(FSlots.begin(), FSlots.end(), card);
    return card == NoCard || it == FSlots.end() ? -1 : int(it - FSlots.begin());
}

int Row::Cards() const {
    return int(std::count_if(FSlots.begin(), FSlots.end(), [](CardId c) { return c != NoCard; }));
}

void Row::NewGame() {
    FSlots.clear();
    FWaiting = NoCard;
    FDealing = true;
}

void Row::DealCompleted(const std::vector<CardId>& row) {
    FSlots = row;
    // Completed again in mid-swap (a card dropped on a slot still counting arrivals): the card in the swap
    // slot still belongs where it was.
    if (FWaiting != NoCard && At(FWaitingSlot) == NoCard && SlotOf(FWaiting) < 0)
        FSlots[std::size_t(FWaitingSlot)] = FWaiting;
    FDealing = false;
}

void Row::Put(CardId card, int slot) {
    std::replace(FSlots.begin(), FSlots.end(), card, NoCard);
    if (slot < 0) return;
    if (slot >= int(FSlots.size())) FSlots.resize(std::size_t(slot) + 1, NoCard);
    FSlots[std::size_t(slot)] = card;
}

void Row::CardMoved(CardId card, Place from, Place to, Move why) {
    // The gathering of a new game empties the row at its start.
    if (FDealing || why == Move::Gather) return;
    if (why == Move::Swap && from.kind == Place::Slot && to.kind == Place::SwapSlot) {
        FWaiting = card;
        FWaitingSlot = from.slot;
        return;
    }
    if (card == FWaiting) FWaiting = NoCard;
    if (from.kind == Place::Slot && At(from.slot) == card) FSlots[std::size_t(from.slot)] = NoCard;
    Put(card, to.kind == Place::Slot ? to.slot : -1);
    // The other card of a swap takes the slot this one left, and the waiting card is on its way there.
    if (why == Move::Swap && FWaiting != NoCard && from.kind == Place::Slot && to.kind == Place::Slot)
        Put(FWaiting, from.slot);
}

void Row::Swapped(int, int) {
    FWaiting = NoCard;
}

void Row::SwapStopped() {
    if (FWaiting != NoCard) Put(FWaiting, -1);
    FWaiting = NoCard;
}

void Row::Reshown(const std::vector<CardId>& lyingNow) {
    if (FDealing) return;
    const std::size_t kept = std::min(FSlots.size(), lyingNow.size());
    FSlots.resize(lyingNow.size(), NoCard);
    for (std::size_t i = kept; i < lyingNow.size(); ++i)
        FSlots[i] = lyingNow[i];
}

} // namespace play
