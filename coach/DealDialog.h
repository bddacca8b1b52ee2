#pragma once
// "Deal number…": a teacher types the number of a deal to play it again. A number that is not a whole
// number in the range --deal takes gets a line in the dialog, and the dialog stays open.
#include "coach/NumberField.h"
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Label.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace coach {

// The deal number in `text`, or nothing when it is not one: digits only, from 0 to the largest deal.
std::optional<std::uint64_t> ReadDealNumber(std::string_view text);

class TDealDialog : public ui::TForm {
  public:
    // Opens with the number of the deal in play, so that Enter alone deals it again.
    TDealDialog(ui::TComponent* AOwner, std::uint64_t current);

    ui::TLabel *LabelPrompt, *LabelError;
    TNumberField* Field;
    ui::TButton *ButtonOK, *ButtonCancel;

    // The number accepted by OK; nothing before, or after Cancel.
    std::optional<std::uint64_t> Deal() const { return FDeal; }

    void ButtonOKClick(ui::TObject* Sender);

  private:
    std::optional<std::uint64_t> FDeal;
};

} // namespace coach
