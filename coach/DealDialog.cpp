/*
 * Asks for a deal number and accepts it only if the whole text is a number in range. The
 * constructor stacks prompt, field, refusal and buttons from top to bottom, each placed from the
 * height above it. ButtonOKClick passes the field's text to ReadDealNumber, then either shows the
 * refusal and stays open or stores the number and closes.
 */
#include "coach/DealDialog.h"

#include "coach/Format.h"
#include "game/Jako.h"
#include "ui/Layout.h"
#include "ui/Translate.h"

#include <charconv>

namespace coach {

using namespace ui;

namespace {
constexpr int Margin = 8, Inner = 340, Line = 17, FieldHeight = 24, ButtonWidth = 90, ButtonHeight = 25;
} // namespace

std::optional<std::uint64_t> ReadDealNumber(std::string_view text) {
    std::uint64_t n = 0;
    // Emptiness is tested first, as front() needs at least one character. A sign or a space in
    // front is refused here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Parsing stops at the first character that is not a digit, so "12a" yields 12 with the end
    // not reached, and is refused. A number too big for 64 bits comes back as an error. Leading
    // zeros pass: "007" is 7.
    if (ec != std::errc() || at != text.data() + text.size() || n > jako::Suurin) return std::nullopt;
    return n;
}

TDealDialog::TDealDialog(TComponent* AOwner, std::uint64_t current) : TForm(AOwner) {
    SetName("DealDialog");
    SetCaption(ui::Translate("Deal", "Deal number"));
    TFont f;
    f.Height = 13;
    SetFont(f);
    LabelPrompt = MakeControl<TLabel>(this, this, "LabelPrompt", Margin, Margin, Inner, Line);
    LabelPrompt->SetWordWrap(true);
    LabelPrompt->SetBounds(Margin, Margin, Inner, Line); // measured at this width when the text comes
    LabelPrompt->SetCaption(ui::Substitute(
        ui::Translate("Deal", "Type the number of a deal, from 0 to %1. The same number deals the same cards "
                              "in the same row, with the card count chosen now."),
        {std::to_string(jako::Suurin)}));
    // The prompt's height depends on its wrapped text, so it is read after the caption is set.
    int y = LabelPrompt->Top() + LabelPrompt->Height() + 6;
    Field = MakeControl<TNumberField>(this, this, "Field", Margin, y, Inner, FieldHeight);
    Field->SetText(std::to_string(current));
    Field->OnAccessibleDescription = [this] { return LabelPrompt->Caption(); };
    // Attached after the first SetText, because the handler uses LabelError, which is created
    // further down. Any edit takes the old refusal away.
    Field->OnChange = [this](TObject*) {
        if (!LabelError->Caption().empty()) LabelError->SetCaption("");
    };
    y += FieldHeight + 4;
    // Room for the refusal is kept, so that the buttons stay where they are when it comes.
    LabelError = MakeControl<TLabel>(this, this, "LabelError", Margin, y, Inner, 2 * Line);
    // A fixed height of two lines, whatever the text.
    LabelError->SetAutoSize(false);
    LabelError->SetWordWrap(true);
    LabelError->SetBounds(Margin, y, Inner, 2 * Line);
    LabelError->SetFont([&] {
        TFont e = f;
        e.Color = RGBColor(170, 0, 0);
        return e;
    }());
    y += 2 * Line + 6;
    // The buttons are set from the right edge: this one from 160 to 250, Cancel from 258 to 348.
    ButtonOK = MakeControl<TButton>(this, this, "ButtonOK", Margin + Inner - 2 * ButtonWidth - 8, y,
                                    ButtonWidth, ButtonHeight);
    ButtonOK->SetCaption(ui::Translate("Deal", "&Deal"));
    ButtonOK->SetDefault(true);
    ButtonOK->OnClick = [this](TObject* s) { ButtonOKClick(s); };
    ButtonCancel = MakeControl<TButton>(this, this, "ButtonCancel", Margin + Inner - ButtonWidth, y,
                                        ButtonWidth, ButtonHeight);
    ButtonCancel->SetCaption(ui::Translate("Deal", "Cancel"));
    ButtonCancel->SetModalResult(mrCancel);
    SetClientSize(Inner + 2 * Margin, y + ButtonHeight + Margin);
    SetPosition(poScreenCenter);
    SetActiveControl(Field);
}

void TDealDialog::ButtonOKClick(TObject*) {
    const std::optional<std::uint64_t> n = ReadDealNumber(Field->Text());
    if (!n) {
        LabelError->SetCaption(ui::Substitute(
            ui::Translate("Deal", "\"%1\" is not a deal number: type digits only, from 0 to %2."),
            {Field->Text(), std::to_string(jako::Suurin)}));
        // No modal result is set here, so the dialog stays open with the typed text still in the
        // field.
        return;
    }
    // The number is stored before the result that ends the dialog.
    FDeal = n;
    SetModalResult(mrOk);
}

} // namespace coach
