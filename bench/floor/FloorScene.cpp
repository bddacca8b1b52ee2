/*
 * Computes card places and plans the glides of a new game or a swap as plain data, moving nothing
 * itself. Later glides start at the EndMs of earlier ones, so the timing follows from the plans.
 */
#include "bench/floor/FloorScene.h"

#include "game/GlideSpeeds.h"

#include <algorithm>

namespace floorscene {

namespace {
// The main window's layout: the table's slots one card wide from the left edge, inside the panel's
// one-pixel bevel; the deck and the swap slot below the pointer strip.
constexpr int SlotWidth = 73;
constexpr ui::TPoint TableOrigin{1, 1};
constexpr ui::TPoint Deck{8, 208};
constexpr ui::TPoint SwapSlot{224, 199};

Glide GlideAt(int card, ui::TPoint from, ui::TPoint to, int startMs, int speed) {
    return {card, from, to, startMs,
            glide::PlanFor(from, to, glide::DefaultSteps, glide::DefaultTimeMs, speed, 0)};
}
} // namespace

ui::TPoint SlotCard(int slot) {
    return {TableOrigin.X + SlotWidth * slot, TableOrigin.Y};
}
ui::TPoint DeckCard() {
    return Deck;
}
ui::TPoint SwapSlotCard() {
    return SwapSlot;
}

int SlotAt(int x, int slots) {
    // Division rounds toward zero, so x = 0 would also give slot 0; the test against the origin
    // rejects it. For x = 74 the slot is 73 / 73 = 1.
    const int slot = (x - TableOrigin.X) / SlotWidth;
    return x >= TableOrigin.X && slot < slots ? slot : -1;
}

std::vector<Glide> NewGame(int cards) {
    std::vector<Glide> glides;
    int dealt = 0;
    for (int i = 0; i < cards; ++i) {
        glides.push_back(GlideAt(i, SlotCard(i), DeckCard(), 0, glide::ToDeckSpeed));
        // Keeps the latest landing, so no card is dealt while another is still being gathered.
        dealt = std::max(dealt, glides.back().EndMs());
    }
    for (int i = 0; i < cards; ++i)
        glides.push_back(GlideAt(i, DeckCard(), SlotCard(i), dealt, glide::ToPileSpeed));
    return glides;
}

std::vector<Glide> Swap(int left, int right) {
    std::vector<Glide> glides{GlideAt(left, SlotCard(left), SwapSlotCard(), 0, glide::ToPileSpeed)};
    glides.push_back(
        GlideAt(right, SlotCard(right), SlotCard(left), glides.back().EndMs(), glide::ToPileSpeed));
    // The card is still named by the slot it first left, though this glide starts from the swap
    // slot.
    glides.push_back(
        GlideAt(left, SwapSlotCard(), SlotCard(right), glides.back().EndMs(), glide::ToPileSpeed));
    return glides;
}

} // namespace floorscene
