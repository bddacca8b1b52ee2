#pragma once
// The one way into the game from outside its rules: commands that take the path a player's own action
// takes, and questions that tell no more than the table shows. Keyboard play, the screen reader, the coach,
// demonstrations, the records and tests all come in here; what happens goes out through game/PlayEvents.h.
#include "game/PlayEvents.h"
#include "game/Row.h"
#include "ui/Hook.h"

#include <cstdint>
#include <optional>

namespace ui {
class TObject;
class TForm;
class TMenuItem;
} // namespace ui

namespace play {

// What a face-up card shows.
struct Face {
    int value = 0; // 1 (ace) to 13 (king)
    int suit = 0;  // 0 to 3, in the deck's order
    // The card's place in a sorted deck: suit first, then value.
    int SortValue() const { return suit * 13 + value - 1; }
    bool operator==(const Face&) const = default;
};

class Game {
  public:
    virtual ~Game() = default;

    // A listener is not owned; it hears of play until removed.
    virtual void AddListener(Listener* l) = 0;
    virtual void RemoveListener(Listener* l) = 0;
    // The player's own presses and keys in the main window, before they go anywhere.
    virtual ui::THook<ui::TObject*>& PlayerInput() = 0;
    // The main window as any window: to own what hangs on it and to open others beside it.
    virtual ui::TForm& Window() = 0;
    // A menu of its own on the main window's menu bar, before "&Help".
    virtual void AddMenu(ui::TMenuItem* menu) = 0;

    // Commands.
    // A press on the pointer strip under shown slot `slot` (0 the leftmost), as the left button (red) or the
    // right one (yellow) gives it: one placement, compared and counted as a press is.
    virtual void PlaceHand(Mark mark, int slot) = 0;
    // Presses the lit arrow; false when neither is lit.
    virtual bool PressLitArrow() = 0;
    // "Näytä" (face up) or "Piilota" (face down).
    virtual void ShowRow(bool faceUp) = 0;
    // File, New.
    virtual void NewGame() = 0;
    // A new game of this many cards (0: as many as fit), with this deal number or the next of the game's own.
    virtual void NewGame(int cards, std::optional<std::uint64_t> deal) = 0;
    // An aid's mark: the strip under two shown slots outlined, until ClearMarks (or another pair). Not a
    // control of the window's own: presses pass through it, and without a mark the window is as it was.
    virtual void MarkSlots(int slotA, int slotB) = 0;
    virtual void ClearMarks() = 0;

    // Questions.
    virtual int ShownSlots() const = 0;
    // The card lying in a shown slot now; NoCard when it is empty or out of range.
    virtual CardId CardIn(int slot) const = 0;
    // What the card shows, only while it lies face up.
    virtual std::optional<Face> FaceUp(CardId card) const = 0;
    // The shown slot a hand stands under, or -1.
    virtual int HandSlot(Mark mark) const = 0;
    // LeftSmaller or RightSmaller for the lit arrow, Equal when neither is lit.
    virtual Answer LitArrow() const = 0;
    // A deal whose cards are still landing, and a swap whose glides have not all landed.
    virtual bool Dealing() const = 0;
    virtual bool Swapping() const = 0;
    // Options, Hidden Start; the chosen card count (0: as many as fit).
    virtual bool FaceDownStart() const = 0;
    virtual int CardCount() const = 0;
    // The number of the deal in play, or of the one landing: it deals the same row again.
    virtual std::uint64_t DealNumber() const = 0;
    // The counters "Osoituksia" and "Vaihtoja".
    virtual int Placements() const = 0;
    virtual int Swaps() const = 0;
    // The row in play, a card in a swap's glides still in its slot.
    virtual const Row& DealtRow() const = 0;
};

// The devil's door: what the cards really are and a silent trade of faces. What is shown never comes from
// here.
class Dealer {
  public:
    virtual ~Dealer() = default;
    virtual Face TrueFace(CardId card) const = 0;
    // The cards still in the deck, top first.
    virtual std::vector<CardId> DeckCards() const = 0;
    // Two face-down cards trade suit and value where they lie; nothing moves or is counted. False, and
    // nothing changes, when either is face up.
    virtual bool TradeFaces(CardId a, CardId b) = 0;
    // Raised as the arrows are evaluated, before the pointed cards are read: the left-hand shown slot, then
    // the right-hand one.
    virtual ui::THook<int, int>& BeforeCompare() = 0;
};

} // namespace play
