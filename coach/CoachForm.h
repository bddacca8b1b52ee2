#pragma once
// The coach window: what the player has learned about the row in play, beside the game. Plain words first;
// the exact figures below them (or beside them on a low screen), behind a switch that hides them.
#include "coach/Gauge.h"
#include "coach/Knowledge.h"
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coach {

class TCoachForm : public ui::TForm {
  public:
    TCoachForm(ui::TComponent* AOwner, const Knowledge& knowledge);

    // In plain words, across the top: the row's size, what the answers found out, whether it is proven.
    ui::TLabel* LabelCards;
    std::vector<ui::TLabel*> LabelPlain;
    ui::TLabel* LabelProof;
    // Shows or hides the figures.
    ui::TButton* ButtonDetails;
    // The known order as a picture, and below it the lines added to the coach's own: a demonstration's
    // result, a hint or why neither came.
    ui::TPaintBox* Picture;
    std::vector<ui::TLabel*> LabelNotes;
    // The figures.
    ui::TLabel *LabelComparisons, *LabelMoves, *LabelBits;
    ui::TPaintBox* Gauge;
    ui::TLabel* LabelCheckTitle;
    std::vector<ui::TLabel*> LabelCheck;
    ui::TLabel* LabelOrders;
    ui::TLabel* LabelRecentTitle;
    std::vector<ui::TLabel*> LabelRecent;
    // The number that deals this row again, and why records are off when they are; then the devil's line.
    ui::TLabel *LabelDeal, *LabelRecords;
    ui::TLabel* LabelDevil = nullptr;

    // Reads the knowledge again; the window repaints what changed with the next frame.
    void Refresh();
    // A devil's deal is not dealt again by its number: the line says so instead of offering it.
    void SetRecordLines(std::optional<std::uint64_t> deal, const std::string& recordsOff,
                        bool devils = false);
    void SetNotes(const std::vector<std::string>& lines);
    void SetDevilLine(const std::string& line);
    // The two shown slots a hint suggests, outlined in the picture; none to take the outline away.
    void SetHint(std::optional<std::pair<int, int>> slots);
    // Every caption, top to bottom, empty ones included.
    std::vector<std::string> Texts() const;

    bool DetailsShown() const { return FDetails; }
    void ShowDetails(bool shown);
    // Lays the window out for a screen's work area: the figures below the picture while that fits, else in
    // a column of their own; the picture gives up height last.
    void Arrange(const ui::TRect& area);

    void GaugePaint(ui::TObject* Sender);
    void PicturePaint(ui::TObject* Sender);

  private:
    // Places the controls for the columns chosen; returns the bottom of the taller column.
    int Place(int column, bool twoColumns, int pictureHeight);
    void Arrange();
    const Knowledge& FKnowledge;
    GaugeFigures FGauge;
    std::optional<std::pair<int, int>> FHint;
    bool FDetails = true, FTwo = false;
    int FTallest = 0;
    ui::TRect FArea;
};

} // namespace coach
