#pragma once
// A recorded attempt watched again on the main window, through the game's own commands as a demonstration
// plays: the deal dealt again with the faces it had (a devil's deal with the faces the devil fixed), then
// each placement, swap and showing of the row in order, at the demonstration's paces, with pause and step.
// The coach follows the row as in play, so its figures are as they were at each moment. Any press of the
// player stops it, and the watched game is not recorded.
#include "game/Game.h"
#include "records/Attempt.h"
#include "ui/Timer.h"

#include <functional>
#include <string>

namespace coach {

class Recorder;

class TReplay : public ui::TComponent, public play::Listener {
  public:
    // The recorder, not owned, is told that the game dealt for watching is not the player's.
    TReplay(ui::TComponent* AOwner, play::Game& game, play::Dealer& dealer, Recorder* recorder);
    ~TReplay() override;

    // Empty when it started; otherwise why not, in a line.
    std::string Start(const records::Attempt& attempt);
    void Stop();
    bool Running() const { return FState != State::Idle; }
    // Stopped or paused, a step carries out the next action at once.
    void SetPaused(bool paused);
    bool Paused() const { return FPaused; }
    void Step();
    void SetPause(unsigned ms);
    // Actions (placements, swaps, showing and hiding the row) done and in all.
    std::size_t Done() const { return FDone; }
    std::size_t Total() const { return FTotal; }
    const records::Attempt& Watched() const { return FAttempt; }
    // Why the last one ended before its last action; empty when it went to the end or was stopped.
    const std::string& Cut() const { return FCut; }

    // Raised when it starts, takes a step and ends.
    std::function<void()> OnChange;

    void NewGame() override;
    void DealCompleted(const std::vector<play::CardId>& row) override;
    void Swapped(int slotA, int slotB) override;

    ui::TTimer* Timer;

  private:
    enum class State { Idle, Dealing, Playing, Swapping };
    void Tick(ui::TObject* Sender);
    // The next action, and what follows from it; false at the end.
    bool Act();
    bool RowReady() const;
    bool FixFaces();
    void Finish(const std::string& cut);
    void Changed();

    play::Game& FGame;
    play::Dealer& FDealer;
    Recorder* FRecorder;
    records::Attempt FAttempt;
    State FState = State::Idle;
    std::size_t FNext = 0; // into the events
    std::size_t FDone = 0, FTotal = 0;
    unsigned FPause = 600;
    bool FPaused = false;
    bool FDealing = false; // our own new game is on its way
    std::string FCut;
};

} // namespace coach
