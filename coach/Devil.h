#pragma once
// The devil's deal: while the cards lie face down, the devil answers every comparison so that as many orders
// as possible remain, and trades the faces of the cards dealt so that the row agrees with every answer
// given. What it knows is kept by card, as the coach keeps it: the cards never move for it.
#include "game/PlayEvents.h"
#include "learn/Facts.h"
#include "ui/Component.h"

#include <functional>
#include <string>
#include <vector>

class TFormVort;
class TPakka;

namespace coach {

class TDevil : public ui::TComponent, public play::Listener {
  public:
    // Listens to the form and answers its comparisons until either goes.
    TDevil(ui::TComponent* AOwner, TFormVort& form);
    ~TDevil() override;

    // Wanted from the next new game on; it plays only a game dealt face down.
    void SetWanted(bool wanted) { FWanted = wanted; }
    bool Wanted() const { return FWanted; }

    enum class State { Off, Waiting, Playing, Ended };
    State Status() const { return FState; }
    // Why this game is an ordinary one, or why the devil ended; empty while it plays.
    const std::string& Note() const { return FNote; }
    // Cards of the row dealt to the devil, and the faces it traded since the deal.
    const std::vector<TKortti*>& Cards() const { return FCards; }
    int Exchanges() const { return FExchanges; }

    // Raised whenever its state or note changes.
    std::function<void()> OnChange;

    void NewGame() override;
    void DealCompleted(const std::vector<TKortti*>& row) override;
    void CardsShown(bool shown) override;

  private:
    void Compare(TPakka* left, TPakka* right);
    void End(std::string why);
    int IdOf(const TKortti* card) const;
    void Changed();

    TFormVort& FForm;
    std::function<void(TPakka*, TPakka*)> FFormCompare; // what the form asked before
    bool FWanted = false;
    State FState = State::Off;
    std::string FNote;
    std::vector<TKortti*> FCards;
    learn::Facts FFacts;
    // Pairs compared while the cards were still landing, the smaller first (or equal): they bind the deal.
    struct Early {
        TKortti *smaller, *larger;
        bool equal;
    };
    std::vector<Early> FEarly;
    int FExchanges = 0;
};

class Knowledge;
// What the coach says of the devil in one line: empty when it is neither wanted nor playing.
std::string DevilLine(const TDevil& devil, const Knowledge& learned);

} // namespace coach
