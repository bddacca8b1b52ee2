// The row as the coach, the records and the devil read it: a card on a swap's way still counts in its
// slot; one taken off the table by hand does not.
#include "game/Row.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using play::Move;
using play::Place;

namespace {
constexpr int No = play::NoCard;
Place Slot(int s) {
    return {Place::Slot, s};
}
const Place Swap{Place::SwapSlot}, Waste{Place::Waste};
} // namespace

// The steps share one row and each starts from what the step before left, so their order matters
// and a new step needs its expected row worked out from there.
TEST(Row, FollowsSwapsAndHandMovesCountingACardOnASwapsWayInItsSlot) {
    struct Step {
        const char* what;
        void (*act)(play::Row&);
        std::vector<int> row;
    } steps[] = {
        {"dealt",
         [](play::Row& r) {
             r.DealCompleted({10, 11, 12, 13});
         },
         {10, 11, 12, 13}},
        {"slot 1's card waits in the swap slot",
         [](play::Row& r) { r.CardMoved(11, Slot(1), Swap, Move::Swap); },
         {10, 11, 12, 13}},
        {"slot 3's card takes its place",
         [](play::Row& r) { r.CardMoved(13, Slot(3), Slot(1), Move::Swap); },
         {10, 13, 12, 11}},
        {"the waiting card lands",
         [](play::Row& r) { r.CardMoved(11, Swap, Slot(3), Move::Swap); },
         {10, 13, 12, 11}},
        {"the swap is counted", [](play::Row& r) { r.Swapped(1, 3); }, {10, 13, 12, 11}},
        {"a card to the waste by hand",
         [](play::Row& r) { r.CardMoved(12, Slot(2), Waste, Move::Hand); },
         {10, 13, No, 11}},
        {"a card from slot 0 to the empty slot by hand",
         [](play::Row& r) { r.CardMoved(10, Slot(0), Slot(2), Move::Hand); },
         {No, 13, 10, 11}},
        {"a swap that stops with its card in the swap slot",
         [](play::Row& r) {
             // Card 13 leaves slot 1 and is still in the swap slot when the swap stops. No slot
             // counts it any longer, so slot 1 reads No and only 10 and 11 remain.
             r.CardMoved(13, Slot(1), Swap, Move::Swap);
             r.SwapStopped();
         },
         {No, No, 10, 11}},
        {"a new game empties the row until the deal completes", [](play::Row& r) { r.NewGame(); }, {}},
    };
    play::Row row;
    for (const Step& s : steps) {
        s.act(row);
        EXPECT_EQ(row.Slots(), s.row) << s.what;
        // The expected count comes from the same table row: {10, 13, No, 11} gives 3, and the
        // empty row after a new game gives 0.
        EXPECT_EQ(row.Cards(), int(std::count_if(s.row.begin(), s.row.end(), [](int c) { return c != No; })))
            << s.what;
    }
    // Holds because the last step is the new game, with no completed deal after it.
    EXPECT_TRUE(row.Dealing());
}

TEST(Row, ADealCompletedAgainInMidSwapKeepsTheWaitingCardInItsSlot) {
    play::Row row;
    row.DealCompleted({20, 21, 22});
    row.CardMoved(20, Slot(0), Swap, Move::Swap);
    // What lies on the table then: slot 0 is empty, its card in the swap slot.
    row.DealCompleted({No, 21, 22});
    // The second deal reports No for slot 0, yet 20 must still be counted there, because its swap
    // is under way.
    EXPECT_EQ(row.Slots(), (std::vector<int>{20, 21, 22}));
    // Card 22 takes slot 0, so the waiting 20 is from then on counted in slot 2, the slot 22 came
    // from. Its landing there changes nothing.
    row.CardMoved(22, Slot(2), Slot(0), Move::Swap);
    row.CardMoved(20, Swap, Slot(2), Move::Swap);
    EXPECT_EQ(row.Slots(), (std::vector<int>{22, 21, 20}));
}
