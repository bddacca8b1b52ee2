#pragma once
// The coach window: what the player has learned about the row in play, beside the game.
#include "coach/Gauge.h"
#include "coach/Knowledge.h"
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

    ui::TLabel *LabelCards, *LabelComparisons, *LabelMoves, *LabelBits;
    ui::TPaintBox* Gauge;
    ui::TLabel *LabelProof, *LabelCheckTitle;
    std::vector<ui::TLabel*> LabelCheck;
    ui::TLabel* LabelOrders;
    ui::TPaintBox* Picture;
    ui::TLabel* LabelRecentTitle;
    std::vector<ui::TLabel*> LabelRecent;
    // The number that deals this row again, and why records are off when they are.
    ui::TLabel *LabelDeal, *LabelRecords;
    // Lines below the coach's own: a demonstration's result, a hint or why neither came; then the devil's.
    std::vector<ui::TLabel*> LabelNotes;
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

    void GaugePaint(ui::TObject* Sender);
    void PicturePaint(ui::TObject* Sender);

  private:
    // Places the controls top to bottom, the check's lines only when there is a check; returns the bottom.
    int Arrange(bool check);
    const Knowledge& FKnowledge;
    GaugeFigures FGauge;
    std::optional<std::pair<int, int>> FHint;
};

} // namespace coach
