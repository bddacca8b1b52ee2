#pragma once
// The statistics window: per card count, how the player's games went next to what sorting needs at least,
// and a plot of comparisons per game over time for one card count. Demonstrations and the devil's deals
// are left out unless asked for.
#include "records/Attempt.h"
#include "records/Statistics.h"
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace records {
class Records;
}

namespace coach {

class Recorder;

class TStatisticsForm : public ui::TForm {
  public:
    // The history is not owned and may be null (nothing recorded).
    TStatisticsForm(ui::TComponent* AOwner, records::Records* history);

    ui::TLabel* LabelTitle;
    ui::TPaintBox* Table;
    ui::TLabel* LabelPlot;
    ui::TPaintBox* Plot;
    ui::TButton* ButtonOthers;
    ui::TLabel* LabelNote;
    // Who plays, and the class folder's line when there is one.
    ui::TLabel* LabelPlayer;
    ui::TButton* ButtonPlayer;
    ui::TLabel* LabelClass;
    // Watches the latest game of the plotted card count again, through OnWatch.
    ui::TButton* ButtonWatch;
    std::function<void(const records::Attempt&)> OnWatch;
    void WatchLast();

    // The recorder whose player the window names and changes, the name kept in `playerFile` for the next
    // runs. Not owned.
    void SetRecording(Recorder* recorder, std::filesystem::path playerFile);
    // The attempts from now on are kept under this name (the account's when empty), here and in later runs.
    void ChangePlayer(const std::string& name);
    void ButtonPlayerClick(ui::TObject* Sender);

    // Reads the history again. A window opening shows the card count of the latest game; an open one keeps
    // the chosen count while it has games.
    void Reload();
    // Whether demonstrations and the devil's deals are counted too.
    bool AllKinds() const { return FCounted == records::Counted::AllKinds; }
    void ShowAllKinds(bool all);
    // The card count the plot shows; 0 while there is none.
    int PlotCards() const { return FPlotCards; }
    void ChoosePlotCards(int cards);
    // The table as drawn, the heading first.
    std::vector<std::vector<std::string>> Cells() const;
    const std::vector<records::PlotPoint>& Series() const { return FSeries; }

    // Lays the window out for a screen's work area (the one it is on when empty); at most as tall as it.
    void FitTo(const ui::TRect& area);
    // The rows of figures the table shows at a time, from the first shown.
    std::size_t FirstRowShown() const { return FTop; }
    std::size_t RowsShown() const { return FVisible; }

    void TablePaint(ui::TObject* Sender);
    void PlotPaint(ui::TObject* Sender);
    // A press on a row of the table plots that card count.
    void TableMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);

  private:
    void Arrange();
    void ShowPlayer();
    records::Records* FHistory;
    Recorder* FRecorder = nullptr;
    std::filesystem::path FPlayerFile;
    std::string FPlayerNote;  // why the name could not be kept
    std::size_t FTop = 0;     // the first row of figures the table shows
    std::size_t FVisible = 0; // how many it shows
    ui::TRect FArea;
    std::vector<records::CardCountStats> FStats;
    std::vector<records::PlotPoint> FSeries;
    int FPlotCards = 0;
    records::Counted FCounted = records::Counted::OwnGames;
};

} // namespace coach
