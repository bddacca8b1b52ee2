#pragma once
// Every attempt at a deal, kept from the main window's reports and stored whole as it ends: checked by
// showing the cards, abandoned for a new deal, or left as the program closes. The coach's counts go with it.
#include "coach/Knowledge.h"
#include "game/Game.h"
#include "learn/Strategy.h"
#include "records/Attempt.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace records {
class ClassFolder;
class Records;
} // namespace records

namespace coach {

class Recorder : public play::Listener {
  public:
    // Unix time in milliseconds, read once as an attempt starts; the times within it follow the
    // application's clock.
    using WallClock = std::function<std::int64_t()>;

    // `history` may be null: the attempts are then followed but kept nowhere. Nothing is owned; the
    // knowledge must be told of play before this is. The records keep the faces as dealt, from the dealer.
    Recorder(const play::Game& game, const play::Dealer& dealer, const Knowledge& knowledge,
             records::Records* history, WallClock wall = nullptr);

    void NewGame() override;
    void DealCompleted(const std::vector<play::CardId>& row) override;
    void Placed(play::Mark mark, int slot) override;
    void Compared(play::CardId left, play::CardId right, play::Answer answer) override;
    void CardMoved(play::CardId card, play::Place from, play::Place to, play::Move why) override;
    void Swapped(int slotA, int slotB) override;
    void CardsShown(bool shown) override;
    void CountersReset() override;

    // The program is closing: the attempt in play ends as left and is stored.
    void Leave();

    // What the attempt in play is, when it is not the player's own game alone.
    void MarkDemonstration(learn::StrategyKind strategy);
    void MarkDevil();
    void MarkHint();
    // The game in play was dealt to watch a recorded attempt again: it is kept nowhere.
    void MarkReplay();

    // Who plays: each attempt is kept under the name set when it ends.
    void SetPlayer(std::string name) { FPlayer = std::move(name); }
    const std::string& Player() const { return FPlayer; }
    // Not owned; may be null. Each attempt ended is added to the player's file there as well.
    void SetClassFolder(records::ClassFolder* folder) { FClass = folder; }
    const records::ClassFolder* ClassFolder() const { return FClass; }

    // Raised when a deal's number is known and when records or the class folder turn off.
    std::function<void()> OnChange;

    // The number of the last completed deal, if any.
    std::optional<std::uint64_t> Deal() const { return FDeal; }
    // Empty while records are on, or with no history.
    std::string WhyOff() const;

  private:
    std::int64_t Elapsed() const;
    void Add(const records::Event& e);
    void End(records::Ending ending);
    // A card as the records know it: its face's place in a sorted deck, as last seen, so a devil's deal is
    // kept with the faces it fixed.
    int Stored(play::CardId card) const;
    // Reads the faces of the row while the game is whole: the attempt may end as the game goes.
    void Look();

    const play::Game& FGame;
    const play::Dealer& FDealer;
    const Knowledge& FKnowledge;
    records::Records* FHistory;
    records::ClassFolder* FClass = nullptr;
    std::string FPlayer;
    WallClock FWall;
    std::optional<records::Attempt> FAttempt;
    std::optional<std::uint64_t> FDeal;
    std::int64_t FStartMs = 0;
    std::unordered_map<play::CardId, int> FFaces;
    int FPairsOutOfOrder = 0;
    bool FReplay = false; // the attempt in play is a recorded one watched again
};

} // namespace coach
