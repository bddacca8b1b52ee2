#pragma once
// What happens in play, said to a screen reader in one short sentence as it happens: a hand put down and
// what the arrows then say, a swap landed, a deal done, the counters. Only what the table shows: a
// face-down card is never named.
#include "game/Game.h"
#include "ui/Component.h"

#include <string>

class TNarration : public ui::TComponent, public play::Listener {
  public:
    // Owned by the game's window and listening to it until either goes.
    explicit TNarration(play::Game& game);
    ~TNarration() override;

    void NewGame() override;
    void DealCompleted(const std::vector<play::CardId>& row) override;
    void Placed(play::Mark mark, int slot) override;
    void Swapped(int slotA, int slotB) override;
    void CardsShown(bool shown) override;
    void CountersReset() override;

  private:
    void Say(const std::string& sentence);
    // Where the hands are and which arrow is lit.
    std::string Hands() const;
    std::string Arrow() const;
    play::Game& FGame;
    // From a new game until its deal has landed and the counters are set to 0, one sentence says it all.
    bool FDealing = false;
};
