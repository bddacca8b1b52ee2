/*
 * Plays a sorting strategy on the game's own row, at most one placement or swap per timer tick.
 * Start makes the strategy and turns the timer on; Tick asks for a step, brings the marks to its
 * pair, then hands back the lit arrow as the answer or presses it to swap. After a press the timer
 * stays off until Swapped reports the landing. The game's listener calls fill in the comparison
 * and swap counts of FResult, which outlives the strategy. Finish ends a run by dropping the
 * strategy, whose presence is what Running tests.
 */
#include "coach/Demonstration.h"

#include "ui/Translate.h"

#include <algorithm>

using namespace ui;

namespace coach {

TDemonstration::TDemonstration(TComponent* AOwner, play::Game& game) : TComponent(AOwner), FGame(game) {
    SetName("Demonstration");
    Timer = new TTimer(this);
    Timer->SetEnabled(false);
    Timer->SetInterval(FPause);
    Timer->OnTimer = [this](TObject* s) { Tick(s); };
    game.PlayerInput().Add(*this, [this](TObject*) { Stop(); });
    game.AddListener(this);
}

TDemonstration::~TDemonstration() {
    FGame.RemoveListener(this);
}

void TDemonstration::SetPause(unsigned ms) {
    FPause = ms;
    Timer->SetInterval(ms);
}

bool TDemonstration::RowReady() const {
    if (FGame.Dealing()) return false;
    for (int i = 0; i < FGame.ShownSlots(); ++i)
        if (FGame.CardIn(i) == play::NoCard) return false;
    return true;
}

std::string TDemonstration::Start(learn::StrategyKind kind) {
    // A run under way ends here even when the new one is then refused.
    Stop();
    if (FGame.Dealing())
        return ui::Translate("Demonstration", "The cards are still being dealt: try again once they lie.");
    if (!RowReady())
        return ui::Translate("Demonstration", "A slot of the row is empty: put a card in it first.");
    const int n = FGame.ShownSlots();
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
    // The test protects the last result: a Stop after a completed run, as from NewGame, would
    // otherwise turn its finished back to false.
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

void TDemonstration::Place(play::Mark mark, int slot) {
    ++FResult->placements;
    FGame.PlaceHand(mark, slot);
}

// With red on 0, yellow on 1 and the pair 3 and 4, the first call puts red on 3 and the next, a
// tick later, yellow on 4; only then does FFresh become true. A comparison of 3 with 1 on the way
// counts as extra.
void TDemonstration::MoveTowards(int i, int j) {
    const int red = FGame.HandSlot(play::Mark::Red), yellow = FGame.HandSlot(play::Mark::Yellow);
    const auto other = [&](int s) { return s == i ? j : i; };
    const bool redOn = red == i || red == j, yellowOn = yellow == i || yellow == j;
    if (redOn && yellowOn && red != yellow)
        Place(play::Mark::Red,
              red); // both stand there: the same comparison again, so the player sees it made
    else if (redOn)
        Place(play::Mark::Yellow, other(red));
    else if (yellowOn)
        Place(play::Mark::Red, other(yellow));
    else
        Place(play::Mark::Red, i);
    const int r = FGame.HandSlot(play::Mark::Red), y = FGame.HandSlot(play::Mark::Yellow);
    FFresh = r != y && (r == i || r == j) && (y == i || y == j);
}

void TDemonstration::Tick(TObject*) {
    // Each tick is a single shot: the timer goes on again at the end of this method or in Swapped,
    // so the early returns leave it off.
    Timer->SetEnabled(false);
    if (!Running() || FSwapping) return;
    if (!RowReady()) return Finish(false);
    // A Swap is asked once: the strategy takes it as made when asked again.
    if (!FStep) FStep = FStrategy->next();
    const learn::Step s = *FStep;
    if (s.kind == learn::StepKind::Done) return Finish(true);
    if (s.kind == learn::StepKind::Compare) {
        if (!FFresh) MoveTowards(s.i, s.j);
        // Not an else: when the placement just made completes the pair, its answer is taken in the
        // same tick.
        if (FFresh) {
            // Slot i is the left one of the pair, so the left arrow lights when its card is the smaller.
            FStrategy->answer(FGame.LitArrow());
            FStep.reset();
            ++FResult->compares;
            FFresh = false;
        }
    } else {
        const int r = FGame.HandSlot(play::Mark::Red), y = FGame.HandSlot(play::Mark::Yellow);
        if (r == y || (r != s.i && r != s.j) || (y != s.i && y != s.j)) {
            MoveTowards(s.i, s.j); // and the swap after a pause, once the viewer has seen the marks
            // A true left here would let a later Compare step take its answer from a pair it never
            // asked about.
            FFresh = false;
        } else {
            if (FGame.LitArrow() == play::Answer::Equal)
                return Finish(false); // equal cards: no strategy swaps them
            // The flag is set and the step dropped before the press, so that Swapped finds them
            // ready even if it is called from within it.
            FSwapping = true;
            FFresh = false;
            FStep.reset();
            FGame.PressLitArrow();
            Changed();
            return;
        }
    }
    Changed();
    // OnChange may have stopped the run, so Running is asked again.
    if (Running()) Timer->SetEnabled(true);
}

void TDemonstration::Compared(play::CardId left, play::CardId right, play::Answer) {
    if (!Running() || FSwapping) return;
    ++FResult->comparisons;
    // The strategy's own when it compares the pair asked; anything else the hands compared on their way.
    const int a = FGame.DealtRow().SlotOf(left), b = FGame.DealtRow().SlotOf(right);
    // The pairs are compared without regard to side: cards in slots 4 and 2 match a step for 2 and
    // 4. While a Swap step is pending, every comparison counts as extra.
    const bool asked = FStep && FStep->kind == learn::StepKind::Compare &&
                       std::minmax(a, b) == std::minmax(FStep->i, FStep->j);
    ++(asked ? FResult->own : FResult->extra);
}

void TDemonstration::Swapped(int, int) {
    // Finish clears the flag, so a swap that lands after a stop is neither counted nor restarts
    // the timer.
    if (!FSwapping) return;
    FSwapping = false;
    ++FResult->swaps;
    Changed();
    if (Running()) Timer->SetEnabled(true);
}

} // namespace coach
