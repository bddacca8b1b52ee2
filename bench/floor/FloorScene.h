#pragma once
// What the floor program animates, in the main window's client coordinates and milliseconds: the cards'
// places as the main window lays them out, and every glide of a new game and of a swap with the game's own
// speeds and tick rule.
#include "motion/GlidePlan.h"
#include "ui/Types.h"

#include <vector>

namespace floorscene {

// Where a card lies in a table slot (0 from the left), in the deck and in the swap slot.
ui::TPoint SlotCard(int slot);
ui::TPoint DeckCard();
ui::TPoint SwapSlotCard();
// The table slot under a client x, or -1.
int SlotAt(int x, int slots);

// One glide: the card that moves (the slot it lay in when the motion began), its path and its ticks.
// Tick k (1 .. steps + 1) comes k intervals after the start and puts the card at step k - 1; the last
// tick lands it.
struct Glide {
    int card = 0;
    ui::TPoint from, to;
    int startMs = 0;
    glide::Plan plan;
    int EndMs() const { return startMs + (plan.steps + 1) * plan.intervalMs; }
};

// A new game over `cards` dealt slots, from its start at 0 ms: every card gathered into the deck at once,
// then, as the last one lands, all dealt at once.
std::vector<Glide> NewGame(int cards);
// A swap of two slots' cards from its start at 0 ms: the left card to the swap slot, the right one to the
// left slot, the first on to the right slot, each glide starting as the one before lands.
std::vector<Glide> Swap(int left, int right);

} // namespace floorscene
