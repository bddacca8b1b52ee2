#pragma once
// The computer plays the row in play with a sorting strategy, using nothing but the player's own operations:
// a press on the strip to put down a mark, a press of the lit arrow to swap. It learns every answer from
// which arrow lights, as a player does, and waits for a swap's glides to land before going on.
#include "game/Game.h"
#include "learn/Strategy.h"
#include "ui/Timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace coach {

struct DemoResult {
    learn::StrategyKind kind = learn::StrategyKind::SelectionSort;
    int cards = 0;
    int compares = 0;    // answers the strategy took
    int own = 0;         // comparisons made for the pair the strategy asked
    int extra = 0;       // comparisons the hands made on their way to it
    int comparisons = 0; // all made while it ran, as the coach counts them: own + extra
    int placements = 0;
    int swaps = 0;         // landed
    bool finished = false; // the strategy reached its end, rather than being stopped
};

class TDemonstration : public ui::TComponent, public play::Listener {
  public:
    // Listens to the game and watches the player's input until either goes.
    TDemonstration(ui::TComponent* AOwner, play::Game& game);
    ~TDemonstration() override;

    // The pause between steps, in milliseconds.
    static constexpr unsigned Slow = 1200, Normal = 600, Fast = 250;
    void SetPause(unsigned ms);
    unsigned Pause() const { return FPause; }

    // Empty when it started; otherwise why not, in a line for the coach.
    std::string Start(learn::StrategyKind kind);
    void Stop();
    bool Running() const { return FStrategy != nullptr; }
    // The demonstration running or the last one.
    const std::optional<DemoResult>& Result() const { return FResult; }

    // Raised when a demonstration starts, takes a step and ends.
    std::function<void()> OnChange;

    void NewGame() override { Stop(); }
    void CountersReset() override { Stop(); }
    void Compared(play::CardId left, play::CardId right, play::Answer answer) override;
    void Swapped(int slotA, int slotB) override;

    ui::TTimer* Timer;

  private:
    void Tick(ui::TObject* Sender);
    void Place(play::Mark mark, int slot);
    // One placement that brings the marks nearer slots i and j.
    void MoveTowards(int i, int j);
    bool RowReady() const;
    void Finish(bool finished);
    void Changed();

    play::Game& FGame;
    std::unique_ptr<learn::Strategy> FStrategy;
    std::optional<learn::Step> FStep; // being carried out
    std::optional<DemoResult> FResult;
    unsigned FPause = Normal;
    bool FFresh = false;    // the marks' pair was compared since the strategy last took an answer
    bool FSwapping = false; // an arrow was pressed; its glides have not all landed
    bool FOwnPress = false; // a placement of ours is under way
};

} // namespace coach
