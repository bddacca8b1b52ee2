#pragma once
// The devil's deal: while the cards lie face down, the devil answers every comparison so that as many orders
// as possible remain, and trades the faces of the cards dealt so that the row agrees with every answer
// given. What it knows is kept by card, as the coach keeps it: the cards never move for it.
#include "game/Game.h"
#include "learn/Facts.h"
#include "ui/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace coach {

class TDevil : public ui::TComponent, public play::Listener {
  public:
    // Listens to the game and answers its comparisons until either goes; the dealer is the same game's.
    TDevil(ui::TComponent* AOwner, play::Game& game, play::Dealer& dealer);
    ~TDevil() override;

    // Wanted from the next new game on; it plays only a game dealt face down.
    void SetWanted(bool wanted) { FWanted = wanted; }
    bool Wanted() const { return FWanted; }

    enum class State { Off, Waiting, Playing, Ended };
    State Status() const { return FState; }
    // Why this game is an ordinary one, or why the devil ended; empty while it plays.
    const std::string& Note() const { return FNote; }
    // Cards of the row dealt to the devil, and the faces it traded since the deal.
    const std::vector<play::CardId>& Cards() const { return FCards; }
    int Exchanges() const { return FExchanges; }

    // Raised whenever its state or note changes.
    std::function<void()> OnChange;

    void NewGame() override;
    void DealCompleted(const std::vector<play::CardId>& row) override;
    void CardsShown(bool shown) override;

  private:
    void Compare(int leftSlot, int rightSlot);
    void End(std::string why);
    int IdOf(play::CardId card) const;
    int ValueOf(play::CardId card) const { return FDealer.TrueFace(card).value; }
    void Changed();

    play::Game& FGame;
    play::Dealer& FDealer;
    bool FWanted = false;
    State FState = State::Off;
    std::string FNote;
    std::vector<play::CardId> FCards;
    learn::Facts FFacts;
    // Pairs compared while the cards were still landing, the smaller first (or equal): they bind the deal.
    struct Early {
        play::CardId smaller, larger;
        bool equal;
    };
    std::vector<Early> FEarly;
    int FExchanges = 0;
};

class Knowledge;
// What the coach says of the devil in one line: empty when it is neither wanted nor playing.
std::string DevilLine(const TDevil& devil, const Knowledge& learned);

} // namespace coach
