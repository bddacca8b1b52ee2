#pragma once
// The main window's "&Learn" menu and what hangs on it: the coach, fed by the window's reports of play, and
// How to play.
#include "coach/ClassResultsForm.h"
#include "coach/CoachForm.h"
#include "coach/DealDialog.h"
#include "coach/Demonstration.h"
#include "coach/Devil.h"
#include "coach/Ending.h"
#include "coach/HowToPlay.h"
#include "coach/Knowledge.h"
#include "coach/Recorder.h"
#include "coach/Replay.h"
#include "coach/ReplayForm.h"
#include "coach/StatisticsForm.h"
#include "learn/Hint.h"
#include "ui/Menus.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace coach {

class TLearnMenu : public ui::TComponent, public play::Listener {
  public:
    // Owned by the game's window, and listening to the game until either goes; the dealer is the same
    // game's. With a history, every attempt is stored in it and the statistics read it.
    TLearnMenu(play::Game& game, play::Dealer& dealer, records::Records* history = nullptr);
    ~TLearnMenu() override;

    ui::TMenuItem *Learn1, *Coach1, *HowToPlay1;
    // The windows are built when first asked for: most games never open them, and building them would
    // delay the main window's first frame.
    TCoachForm* CoachForm();
    THowToPlay* HowToPlay();
    const Knowledge& Learned() const { return FKnowledge; }
    ui::TMenuItem* Statistics1;
    TStatisticsForm* StatisticsForm();
    // "Class &results…": a folder of the class's files, opened on the class folder when there is one.
    ui::TMenuItem* ClassResults1;
    TClassResultsForm* ClassResultsForm();
    // Who plays, and the class folder each attempt also goes to.
    Recorder& Recording() { return *FRecorder; }
    // A recorded attempt watched again on the game, from the statistics or the class results; the
    // devil's deal is turned off for it. Its controls open beside the game.
    TReplay* Replay;
    TReplayForm* ReplayForm();
    void WatchAgain(const records::Attempt& attempt);

    // "&Demonstrate" with an item per strategy (in learn::AllStrategies' order) and "&Stop"; "&Hint"; the
    // pace of demonstrations.
    ui::TMenuItem *Demonstrate1, *Stop1, *Hint1, *Slow1, *Normal1, *Fast1;
    std::vector<ui::TMenuItem*> StrategyItems;
    TDemonstration* Demonstration;
    // Line i of those added below the coach's own: a demonstration's result, a hint or why neither came.
    ui::TLabel* LabelNote(std::size_t i);
    // "De&vil's deal", checked: from the next new game the devil answers; its line in the coach.
    ui::TMenuItem* Devil1;
    TDevil* Devil = nullptr;
    ui::TLabel* LabelDevil();
    // The slots of the hint shown in the coach's picture, if any.
    const std::optional<learn::Hint>& HintShown() const { return FHint; }

    // "Play this deal &again" (the same number and count, counters from 0) and "Deal n&umber…".
    ui::TMenuItem *Again1, *DealNumber1;
    // "Say how a game &ends", checked: "Näytä" and a demonstration's end are said in a window of their own.
    ui::TMenuItem* Ending1;
    TEnding* Ending();
    // The deal-number dialog while it is open.
    TDealDialog* OpenDealDialog() const { return FDealDialog; }

    // A new game: the last one's notes, hint and ending go.
    void NewGame() override;
    void Placed(play::Mark mark, int slot) override;
    void CardsShown(bool shown) override;
    // The first start on this account (no game in the records yet): How to play opens beside the game.
    void FirstStart();

    void StrategyClick(ui::TObject* Sender);
    void Hint1Click(ui::TObject* Sender);
    void PaceClick(ui::TObject* Sender);

    void Coach1Click(ui::TObject* Sender);
    void HowToPlay1Click(ui::TObject* Sender);
    void Statistics1Click(ui::TObject* Sender);
    void ClassResults1Click(ui::TObject* Sender);
    void DealNumber1Click(ui::TObject* Sender);

  private:
    void ShowBeside(ui::TForm* f, bool stepAside = true);
    void BuildCoach();
    void ShowDevil();
    void ShowRecordLines();
    void SetNotes(const std::vector<std::string>& lines);
    void ShowHint();
    play::Game& FGame;
    Knowledge FKnowledge;
    std::unique_ptr<Recorder> FRecorder;
    std::optional<learn::Hint> FHint;
    TCoachForm* FCoach = nullptr;
    THowToPlay* FHowToPlay = nullptr;
    TStatisticsForm* FStatistics = nullptr;
    TClassResultsForm* FClassResults = nullptr;
    TReplayForm* FReplayForm = nullptr;
    TEnding* FEnding = nullptr;
    TDealDialog* FDealDialog = nullptr;
    bool FDemoSaid = true; // the demonstration's end has been said, or there is none to say
    records::Records* FHistory;
    // What the coach shows below its own lines, kept until it is built.
    std::vector<std::string> FNotes;
};

// Loads the new texts' translations (for the desktop's language unless one is given), adds "&Learn"
// between "&Options" and "&Help", and starts listening.
TLearnMenu* Attach(play::Game& game, play::Dealer& dealer, const std::string& language = "",
                   records::Records* history = nullptr);

} // namespace coach
