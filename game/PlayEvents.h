#pragma once
// What happens in play, as the main window reports it to listeners outside the rules (the coach, the
// records). A card is reported by its identity, which it keeps wherever it lies and whatever face it shows.
#include "learn/Answer.h"

#include <cstdint>
#include <vector>

namespace play {

// A card's identity: its place in the deck as the deck made it, 0 to 51. Never a value.
using CardId = int;
inline constexpr CardId NoCard = -1;

// Which arrow the two pointed cards light: the one on the side of the smaller card, or neither. One type
// for play, the engine and the records.
using Answer = learn::Answer;

enum class Mark : std::uint8_t { Red, Yellow };

struct Place {
    enum Kind : std::uint8_t { Deck, Slot, SwapSlot, Waste, Elsewhere };
    Kind kind = Elsewhere;
    int slot = -1; // for a table slot: its place from the left, 0 first
    bool operator==(const Place&) const = default;
};

// Why a card moved, as far as the rules can tell.
enum class Move : std::uint8_t { Deal, Gather, Swap, Hand };

class Listener {
  public:
    virtual ~Listener() = default;
    // A new game starts: the cards are gathered and dealt again (or dealt, when all are in the deck).
    virtual void NewGame() {}
    // The last card of a deal landed; the table's shown slots from the left, NoCard where one is empty.
    virtual void DealCompleted(const std::vector<CardId>& row) { (void)row; }
    // A pointer mark was put down; slot is -1 when the mark lies under no slot.
    virtual void Placed(Mark mark, int slot) { (void)mark, (void)slot; }
    // A placement compared two different cards; left is the card under the left-hand pointer.
    virtual void Compared(CardId left, CardId right, Answer answer) { (void)left, (void)right, (void)answer; }
    virtual void CardMoved(CardId card, Place from, Place to, Move why) {
        (void)card, (void)from, (void)to, (void)why;
    }
    // The swap's last glide landed: the cards of the two slots have changed places.
    virtual void Swapped(int slotA, int slotB) { (void)slotA, (void)slotB; }
    virtual void CardsShown(bool shown) { (void)shown; }
    virtual void CountersReset() {}
};

} // namespace play
