/*
 * Shows a replay's progress and passes button presses to it. The window keeps no state of the
 * replay: Refresh reads everything anew from FReplay, which must outlive the form. The form does
 * not attach itself to the replay's OnChange, so its holder has to call Refresh as the replay
 * moves on.
 */
#include "coach/ReplayForm.h"

#include "coach/Format.h"
#include "ui/Layout.h"
#include "ui/Translate.h"

using namespace ui;

namespace coach {

namespace {
constexpr int Margin = 8, Inner = 420, Line = 17, ButtonHeight = 25;

// An attempt stored without a name still gets a readable line, with general words in place of the
// player.
std::string Whose(const records::Attempt& a) {
    const std::string who = a.player.empty() ? ui::Translate("Replay", "an attempt") : a.player;
    const std::string kind = a.kind == records::Kind::Demonstration
                                 ? ui::Translate("Statistics", "demonstration")
                             : a.kind == records::Kind::Devil ? ui::Translate("Statistics", "devil's deal")
                                                              : ui::Translate("ClassResults", "own game");
    return ui::Substitute(ui::Translate("Replay", "Watching %1 (%2) at deal %3, %4 cards"),
                          {who, kind, std::to_string(a.deal), Number(a.cards)});
}
} // namespace

TReplayForm::TReplayForm(TComponent* AOwner, TReplay& replay) : TForm(AOwner), FReplay(replay) {
    SetName("ReplayForm");
    SetCaption(ui::Translate("Replay", "Watch again"));
    TFont f;
    f.Height = 13;
    SetFont(f);
    LabelWhat = MakeControl<TLabel>(this, this, "LabelWhat", Margin, Margin, Inner, Line);
    LabelStep = MakeControl<TLabel>(this, this, "LabelStep", Margin, Margin + Line + 4, Inner, Line);
    // Three equal buttons with gaps of 4: w is 420 / 3 - 4 = 136, and they start at 8, 148 and
    // 288.
    const int y = Margin + 2 * Line + 12, w = Inner / 3 - 4;
    ButtonPause = MakeControl<TButton>(this, this, "ButtonPause", Margin, y, w, ButtonHeight);
    ButtonPause->OnClick = [this](TObject*) { FReplay.SetPaused(!FReplay.Paused()); };
    ButtonStep = MakeControl<TButton>(this, this, "ButtonStep", Margin + Inner / 3, y, w, ButtonHeight);
    ButtonStep->SetCaption(ui::Translate("Replay", "S&tep"));
    ButtonStep->OnClick = [this](TObject*) {
        // Pausing comes first, so that the timer does not carry on by itself after the single
        // step.
        FReplay.SetPaused(true);
        FReplay.Step();
    };
    ButtonStop = MakeControl<TButton>(this, this, "ButtonStop", Margin + 2 * Inner / 3, y, w, ButtonHeight);
    ButtonStop->SetCaption(ui::Translate("Replay", "St&op"));
    ButtonStop->OnClick = [this](TObject*) { FReplay.Stop(); };
    SetClientSize(Inner + 2 * Margin, y + ButtonHeight + Margin);
    Refresh();
}

// Three cases for the step line: running, cut short with its reason, or ended with the count
// reached. The buttons go dead in the last two, as there is nothing left to pause, step or stop.
void TReplayForm::Refresh() {
    LabelWhat->SetCaption(Whose(FReplay.Watched()));
    std::string step;
    if (FReplay.Running())
        step = ui::Substitute(ui::Translate("Replay", "Step %1 of %2"),
                              {Number(long(FReplay.Done())), Number(long(FReplay.Total()))});
    else if (!FReplay.Cut().empty())
        step = FReplay.Cut();
    else
        step = ui::Substitute(ui::Translate("Replay", "Ended after %1 of %2 steps"),
                              {Number(long(FReplay.Done())), Number(long(FReplay.Total()))});
    LabelStep->SetCaption(step);
    ButtonPause->SetCaption(FReplay.Paused() ? ui::Translate("Replay", "&Go on")
                                             : ui::Translate("Replay", "&Pause"));
    for (TButton* b : {ButtonPause, ButtonStep, ButtonStop})
        b->SetEnabled(FReplay.Running());
}

} // namespace coach
