// One attempt at sorting a deal, as it is recorded: plain data, no storage.
#pragma once

#include "learn/Answer.h"
#include "learn/Strategy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace records {

// Stored as these numbers; the values never change once written to a file.
enum class EventKind : int {
    Placement = 1,  // a = mark (1 red, 2 yellow), b = slot or -1 under none
    Comparison = 2, // a = left card, b = right card, c = Answer
    Swap = 3,       // a, b = the two slots
    HandMove = 4,   // a = card, b = from place, c = to place (a slot or one of place::)
    Shown = 5,
    Hidden = 6,
    Reset = 7,
};

// Places off the table; a table slot is its own number.
namespace place {
constexpr int Deck = -1;
constexpr int SwapSlot = -2;
constexpr int Waste = -3;
constexpr int Elsewhere = -4;
} // namespace place

// The arrows' answer, one type with play and the engine; stored as 1 (left smaller), 2 (right smaller),
// 3 (equal), numbers that never change once written.
using Answer = learn::Answer;
constexpr int storedAnswer(Answer a) {
    return a == Answer::LeftSmaller ? 1 : a == Answer::RightSmaller ? 2 : 3;
}

enum class Ending : int {
    InOrder = 1,    // checked by showing the cards
    NotInOrder = 2, // checked by showing the cards
    NewGame = 3,    // abandoned for a new deal
    Left = 4,       // abandoned by leaving the game
};

// Whose sorting the attempt holds. Stored as these numbers, which never change once written.
enum class Kind : int {
    Played = 1,        // the player's own game
    Demonstration = 2, // the computer sorting the row with one of the strategies
    Devil = 3,         // the player against the devil's deal
};

// A demonstration's strategy as stored: 1 + its place in learn::StrategyKind; 0 stands for none.
constexpr int storedStrategy(learn::StrategyKind s) {
    return 1 + static_cast<int>(s);
}

// Slots count from 0, left to right; a card is suit * 13 + value - 1 (0..51).
struct Event {
    EventKind kind = EventKind::Reset;
    std::int64_t tMs = 0; // since the attempt started
    int a = 0;
    int b = 0;
    int c = 0;

    static Event placement(std::int64_t t, int mark, int slot) {
        return {EventKind::Placement, t, mark, slot, 0};
    }
    static Event comparison(std::int64_t t, int left, int right, Answer answer) {
        return {EventKind::Comparison, t, left, right, storedAnswer(answer)};
    }
    static Event swap(std::int64_t t, int slotA, int slotB) { return {EventKind::Swap, t, slotA, slotB, 0}; }
    static Event handMove(std::int64_t t, int card, int from, int to) {
        return {EventKind::HandMove, t, card, from, to};
    }
    static Event shown(std::int64_t t) { return {EventKind::Shown, t, 0, 0, 0}; }
    static Event hidden(std::int64_t t) { return {EventKind::Hidden, t, 0, 0, 0}; }
    static Event reset(std::int64_t t) { return {EventKind::Reset, t, 0, 0, 0}; }

    bool operator==(const Event&) const = default;
};

// The coach's counts when the attempt ended (for an abandoned one, as far as it went).
struct Figures {
    int comparisons = 0;
    int wasted = 0; // comparisons whose answer was already known
    int placements = 0;
    int swaps = 0;
    int pairsOutOfOrder = 0;

    bool operator==(const Figures&) const = default;
};

struct Attempt {
    std::int64_t startedMs = 0; // Unix time in milliseconds, UTC
    std::uint64_t deal = 0;     // the number that reproduces the deal
    int cards = 0;
    std::vector<int> row; // card ids by slot, as dealt
    std::vector<Event> events;
    Ending ending = Ending::Left;
    Figures figures;
    Kind kind = Kind::Played;
    int strategy = 0;      // for a demonstration, storedStrategy() of the strategy shown; 0 otherwise
    bool hintUsed = false; // a hint was asked for during the attempt
    std::string player;    // who played, as named then; empty when not known (kept before names were)

    bool operator==(const Attempt&) const = default;
};

} // namespace records
