#pragma once
// What the player has learned about the row in play, kept from the main window's reports: the facts by card
// (a card keeps them wherever it moves), the counts beside the game's own, and, once the cards are face up,
// the attempt checked against their values.
#include "game/PlayEvents.h"
#include "game/Row.h"
#include "learn/Facts.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace coach {

// One comparison as the coach lists it.
struct Comparison {
    play::CardId left = play::NoCard, right = play::NoCard;
    int leftSlot = -1, rightSlot = -1; // where the two cards lay, 0 the leftmost slot
    play::Answer answer = play::Answer::Equal;
    double bits = 0.0;
    bool wasted = false; // the facts already gave the answer
    bool free = false;   // the deal's own: the arrows it lit as the cards landed, on no counter
};

// The attempt measured against the values; only while the cards are face up.
struct Check {
    bool inOrder = false;
    int pairsOutOfOrder = 0;
    int fewestSwaps = 0; // for the row as it lay when the counts began
    int handMoves = 0;   // cards moved by hand since then: the swaps alone did not sort the row
};

class Knowledge : public play::Listener {
  public:
    // The value of a card while it lies face up, nothing otherwise.
    using FaceUpValue = std::function<std::optional<int>(play::CardId)>;
    // The row is the game's, told of play before this is; neither is owned.
    Knowledge(const play::Row& row, FaceUpValue faceUp);

    void NewGame() override;
    void DealCompleted(const std::vector<play::CardId>& row) override;
    void Placed(play::Mark mark, int slot) override;
    void Compared(play::CardId left, play::CardId right, play::Answer answer) override;
    void CardMoved(play::CardId card, play::Place from, play::Place to, play::Move why) override;
    void Swapped(int slotA, int slotB) override;
    void CardsShown(bool shown) override;
    void CountersReset() override;

    // Raised after every report that changed something.
    std::function<void()> OnChange;

    // The row in play by slot, left to right; NoCard where a slot is empty. Empty while a deal lands.
    // Card identities are the engine's own ids.
    const std::vector<play::CardId>& Row() const { return FRow.Slots(); }
    bool Dealing() const { return FRow.Dealing(); }
    // A new game whose cards are still going back to the deck: no card of its deal has landed yet.
    bool Gathering() const { return Dealing() && !FDealLanding; }
    bool Shown() const { return FShown; }

    int Cards() const;
    int Placements() const { return FPlacements; }
    int Comparisons() const { return FComparisons; }
    int Wasted() const { return FWasted; }
    // Comparisons the deal itself made as its cards landed, learned for free: on no counter, but learned.
    int Free() const { return FFree; }
    int Swaps() const { return FSwaps; }
    // Answers that contradicted the facts: none, unless a card was taken for another.
    int Contradictions() const { return FContradictions; }

    double BitsLearned() const { return Figures().bitsLearned; }
    double BitsInAll() const; // log2 n!
    int CeilLog2Factorial() const;
    int FewestComparisons() const;
    std::uint64_t OrdersLeft() const { return Figures().ordersLeft; }
    bool ProvenInOrder() const { return Figures().provenInOrder; }

    // The latest comparisons, newest first.
    const std::deque<Comparison>& Recent() const { return FRecent; }
    static constexpr std::size_t RecentKept = 5;

    // Set only while the cards are face up and the row is dealt; every value the coach shows comes
    // through these two.
    std::optional<Check> Checked() const;
    // The row's values by slot, 0 for an empty slot.
    std::optional<std::vector<int>> ShownValues() const;

    // A card's slot in the row now, or -1.
    int SlotOf(play::CardId card) const { return FRow.SlotOf(card); }

    const learn::Facts& Facts() const { return FFacts; }

  private:
    int ValueOf(play::CardId card) const;
    void Changed();

    struct Derived {
        double bitsLearned = 0.0;
        std::uint64_t ordersLeft = 1;
        bool provenInOrder = true;
    };
    const Derived& Figures() const;

    const play::Row& FRow;
    FaceUpValue FFaceUp;
    learn::Facts FFacts;
    std::vector<play::CardId> FStartRow; // the row when the counts began
    std::deque<Comparison> FRecent;
    bool FShown = false;
    bool FDealsOwn = false;    // from a deal's completion until its counters start
    bool FDealLanding = false; // a card of the new game's deal has landed
    int FPlacements = 0, FComparisons = 0, FWasted = 0, FSwaps = 0, FHandMoves = 0, FContradictions = 0,
        FFree = 0;
    mutable std::optional<Derived> FDerived;
};

} // namespace coach
