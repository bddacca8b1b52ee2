/*
 * Passes each game report on to a row and then to the coach's knowledge built over that row, so a
 * test can play out a deal by calling the listener methods itself, with no window or cards.
 */
#pragma once
// The coach's knowledge fed as the main window feeds it: the row hears each report first.
#include "coach/Knowledge.h"
#include "game/Row.h"

#include <functional>
#include <map>

// The map is captured by reference, so it must outlive every lookup; a card missing from it throws
// std::out_of_range instead of reading as unknown.
struct FedKnowledge : play::Listener {
    // Values by card, given as the face-up cards would show them.
    explicit FedKnowledge(const std::map<play::CardId, int>& values)
        : knowledge(row, [&values](play::CardId c) -> std::optional<int> { return values.at(c); }) {}

    void NewGame() override {
        Both([](play::Listener& l) { l.NewGame(); });
    }
    void DealCompleted(const std::vector<play::CardId>& r) override {
        Both([&](play::Listener& l) { l.DealCompleted(r); });
    }
    void Placed(play::Mark m, int slot) override {
        Both([&](play::Listener& l) { l.Placed(m, slot); });
    }
    void Compared(play::CardId a, play::CardId b, play::Answer answer) override {
        Both([&](play::Listener& l) { l.Compared(a, b, answer); });
    }
    void CardMoved(play::CardId c, play::Place from, play::Place to, play::Move why) override {
        Both([&](play::Listener& l) { l.CardMoved(c, from, to, why); });
    }
    void Swapped(int a, int b) override {
        Both([&](play::Listener& l) { l.Swapped(a, b); });
    }
    void CardsShown(bool shown) override {
        Both([&](play::Listener& l) { l.CardsShown(shown); });
    }
    void CountersReset() override {
        Both([](play::Listener& l) { l.CountersReset(); });
    }

    // Declared before the knowledge, whose constructor takes it: members are built in this order
    // and destroyed in reverse.
    play::Row row;
    coach::Knowledge knowledge;

  private:
    // The calls run one after the other, so on Swapped(0, 2) the row has finished its own handling
    // before the knowledge hears of it.
    template <class F> void Both(F f) {
        f(row);
        f(knowledge);
    }
};
