#pragma once
// The class's results: a folder of players' files (or of exports) read whole, a table of players by deal
// next to what sorting the deal needs at least, a plot of one deal's attempts by player, and the summary
// exported as CSV or as one PDF page. Files that are not the class's are named with the reason.
#include "records/ClassResults.h"
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace coach {

class TClassResultsForm : public ui::TForm {
  public:
    TClassResultsForm(ui::TComponent* AOwner);

    ui::TLabel* LabelFolder;
    ui::TButton *ButtonOpen, *ButtonCsv, *ButtonPdf, *ButtonWatch;
    ui::TPaintBox* Table;
    ui::TLabel* LabelPlot;
    ui::TPaintBox* Plot;
    std::vector<ui::TLabel*> LabelsSkipped;
    ui::TLabel* LabelNote;

    // Reads the folder again (another game may have written since) and shows it; the folder offered first
    // is the class folder, when there is one.
    void Open(const std::filesystem::path& dir);
    const std::filesystem::path& Folder() const { return FDir; }
    void SetFirstFolder(std::filesystem::path dir) { FFirst = std::move(dir); }
    const records::ClassResults& Results() const { return FResults; }

    // The deal the plot shows.
    void ChooseDeal(std::uint64_t deal, int cards);
    // The line chosen in the table (into Results().rows), whose latest attempt "Watch again" shows
    // through OnWatch.
    std::size_t ChosenRow() const { return FChosen; }
    void ChooseRow(std::size_t row);
    std::function<void(const records::Attempt&)> OnWatch;
    void WatchChosen();
    std::uint64_t PlotDeal() const { return FDeal; }
    int PlotCards() const { return FCards; }

    // The table as drawn: a line per deal (its number, cards and bounds) followed by a line per player.
    std::vector<std::vector<std::string>> Cells() const;
    // Returns what went wrong, in one line, or an empty string.
    std::string ExportCsv(const std::filesystem::path& file);
    std::string ExportPdf(const std::filesystem::path& file);
    // The page the PDF holds, as it is drawn: title, table and plot.
    ui::TSize PageSize() const;
    void PaintPage(ui::TCanvas& c) const;

    void TablePaint(ui::TObject* Sender);
    void PlotPaint(ui::TObject* Sender);
    void TableMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void ButtonOpenClick(ui::TObject* Sender);
    void ButtonCsvClick(ui::TObject* Sender);
    void ButtonPdfClick(ui::TObject* Sender);

  private:
    struct Line {
        bool deal = false; // a deal's heading
        std::size_t row = 0;
    };
    void Arrange();
    void Note(const std::string& text);
    std::vector<Line> Lines() const;
    void PaintTable(ui::TCanvas& c, int width, std::size_t first, std::size_t count) const;

    std::filesystem::path FDir, FFirst;
    records::ClassResults FResults;
    std::uint64_t FDeal = 0;
    int FCards = 0;
    std::size_t FTop = 0;     // the first line the table shows
    std::size_t FVisible = 0; // how many it shows
    std::size_t FChosen = 0;
};

} // namespace coach
