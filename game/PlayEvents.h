#pragma once
// What happens in play, as the main window reports it to listeners outside the rules (the coach, the
// records). Cards are reported by identity: a card is the same object wherever it lies.
#include <cstdint>
#include <vector>

class TKortti;

namespace play {

// Which arrow the two pointed cards light: the one on the side of the smaller card, or neither.
enum class Answer : std::uint8_t { LeftSmaller, RightSmaller, Equal };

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
    // The last card of a deal landed; the table's shown slots from the left, nullptr where one is empty.
    virtual void DealCompleted(const std::vector<TKortti*>& row) { (void)row; }
    // A pointer mark was put down; slot is -1 when the mark lies under no slot.
    virtual void Placed(Mark mark, int slot) { (void)mark, (void)slot; }
    // A placement compared two different cards; left is the card under the left-hand pointer.
    virtual void Compared(TKortti* left, TKortti* right, Answer answer) {
        (void)left, (void)right, (void)answer;
    }
    virtual void CardMoved(TKortti* card, Place from, Place to, Move why) {
        (void)card, (void)from, (void)to, (void)why;
    }
    // The swap's last glide landed: the cards of the two slots have changed places.
    virtual void Swapped(int slotA, int slotB) { (void)slotA, (void)slotB; }
    virtual void CardsShown(bool shown) { (void)shown; }
    virtual void CountersReset() {}
};

} // namespace play
