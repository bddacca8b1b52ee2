#include "coach/Demonstration.h"

#include "game/vortmain.h"
#include "ui/Translate.h"

using namespace ui;

namespace coach {

TDemonstration::TDemonstration(TComponent* AOwner, TFormVort& form) : TComponent(AOwner), FForm(form) {
    SetName("Demonstration");
    Timer = new TTimer(this);
    Timer->SetEnabled(false);
    Timer->SetInterval(FPause);
    Timer->OnTimer = [this](TObject* s) { Tick(s); };
    FFormInput = form.OnInput;
    form.OnInput = [this](TObject* s) {
        Stop();
        if (FFormInput) FFormInput(s);
    };
    form.AddListener(this);
}

TDemonstration::~TDemonstration() {
    FForm.RemoveListener(this);
    FForm.OnInput = FFormInput;
}

void TDemonstration::SetPause(unsigned ms) {
    FPause = ms;
    Timer->SetInterval(ms);
}

bool TDemonstration::RowReady() const {
    if (FForm.JakoKesken()) return false;
    for (TPakka* p : FForm.NakyvatPaikat())
        if (p->kortteja() == 0) return false;
    return true;
}

std::string TDemonstration::Start(learn::StrategyKind kind) {
    Stop();
    if (FForm.JakoKesken())
        return ui::Translate("Demonstration", "The cards are still being dealt: try again once they lie.");
    if (!RowReady())
        return ui::Translate("Demonstration", "A slot of the row is empty: put a card in it first.");
    const int n = int(FForm.NakyvatPaikat().size());
    FStrategy = learn::makeStrategy(kind, n);
    FStep.reset();
    FResult = DemoResult{kind, n};
    FFresh = false;
    FSwapping = false;
    Timer->SetInterval(FPause);
    Timer->SetEnabled(true);
    Changed();
    return {};
}

void TDemonstration::Stop() {
    if (Running()) Finish(false);
}

void TDemonstration::Finish(bool finished) {
    Timer->SetEnabled(false);
    FStrategy.reset();
    FSwapping = false;
    if (FResult) FResult->finished = finished;
    Changed();
}

void TDemonstration::Changed() {
    if (OnChange) OnChange();
}

int TDemonstration::SlotOf(const TLabel* mark) const {
    const auto row = FForm.NakyvatPaikat();
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == mark->FocusControl()) return int(i);
    return -1;
}

void TDemonstration::Place(bool red, int slot) {
    TPakka* p = FForm.NakyvatPaikat()[std::size_t(slot)];
    ++FResult->placements;
    // A press at the slot's centre, as the player's left (red) or right (yellow) button gives it.
    FForm.PanelOsoittimetMouseDown(FForm.PanelOsoittimet, red ? mbLeft : mbRight, 0,
                                   p->Left() + p->Width() / 2, FForm.PanelOsoittimet->Height() / 2);
}

void TDemonstration::MoveTowards(int i, int j) {
    const int red = SlotOf(FForm.Ptr1), yellow = SlotOf(FForm.Ptr2);
    const auto other = [&](int s) { return s == i ? j : i; };
    const bool redOn = red == i || red == j, yellowOn = yellow == i || yellow == j;
    if (redOn && yellowOn && red != yellow)
        Place(true, red); // both stand there: the same comparison again, so the player sees it made
    else if (redOn)
        Place(false, other(red));
    else if (yellowOn)
        Place(true, other(yellow));
    else
        Place(true, i);
    const int r = SlotOf(FForm.Ptr1), y = SlotOf(FForm.Ptr2);
    FFresh = r != y && (r == i || r == j) && (y == i || y == j);
}

void TDemonstration::Tick(TObject*) {
    Timer->SetEnabled(false);
    if (!Running() || FSwapping) return;
    if (!RowReady()) return Finish(false);
    // A Swap is asked once: the strategy takes it as made when asked again.
    if (!FStep) FStep = FStrategy->next();
    const learn::Step s = *FStep;
    if (s.kind == learn::StepKind::Done) return Finish(true);
    if (s.kind == learn::StepKind::Compare) {
        if (!FFresh) MoveTowards(s.i, s.j);
        if (FFresh) {
            // Slot i is the left one of the pair, so the left arrow lights when its card is the smaller.
            const learn::Answer a = FForm.ButtonLeft->Enabled()    ? learn::Answer::LeftSmaller
                                    : FForm.ButtonRight->Enabled() ? learn::Answer::RightSmaller
                                                                   : learn::Answer::Equal;
            FStrategy->answer(a);
            FStep.reset();
            ++FResult->compares;
            FFresh = false;
        }
    } else {
        const int r = SlotOf(FForm.Ptr1), y = SlotOf(FForm.Ptr2);
        if (r == y || (r != s.i && r != s.j) || (y != s.i && y != s.j)) {
            MoveTowards(s.i, s.j); // and the swap after a pause, once the viewer has seen the marks
            FFresh = false;
        } else {
            TButton* lit = FForm.ButtonLeft->Enabled()    ? FForm.ButtonLeft
                           : FForm.ButtonRight->Enabled() ? FForm.ButtonRight
                                                          : nullptr;
            if (!lit) return Finish(false); // equal cards: no strategy swaps them
            FSwapping = true;
            FFresh = false;
            FStep.reset();
            ++FResult->swaps;
            lit->Click();
            Changed();
            return;
        }
    }
    Changed();
    if (Running()) Timer->SetEnabled(true);
}

void TDemonstration::Compared(TKortti*, TKortti*, play::Answer) {
    if (Running() && !FSwapping) ++FResult->comparisons;
}

void TDemonstration::Swapped(int, int) {
    if (!FSwapping) return;
    FSwapping = false;
    Changed();
    if (Running()) Timer->SetEnabled(true);
}

} // namespace coach
