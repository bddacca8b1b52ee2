/*
 * Words the outcome of a game or a demonstration and shows it in a small window beside the main
 * one. An EndingText overload makes the text; Say lays it out, asks EndingPlace for a spot that
 * leaves the main window uncovered, then shows and announces it. Where there is no such spot the
 * window is hidden, but the text is still announced, so a screen reader's user loses nothing.
 */
#include "coach/Ending.h"

#include "coach/DemoTexts.h"
#include "coach/Format.h"
#include "learn/Bounds.h"
#include "learn/Strategy.h"
#include "ui/Accessible.h"
#include "ui/Layout.h"
#include "ui/Screen.h"
#include "ui/Translate.h"

#include <algorithm>

namespace coach {

using namespace ui;

namespace {
constexpr int Margin = 8, NarrowestText = 300;
// Room for a frame the window does not have before it is first shown.
constexpr int FrameWidth = 16, FrameHeight = 40;
} // namespace

std::string EndingText(const Knowledge& k) {
    const std::optional<Check> c = k.Checked();
    if (!c) return {};
    // Order is tested before proof, so the praise for a proof is given only to a row that passed
    // the check.
    const std::string verdict =
        !c->inOrder
            ? ui::Substitute(ui::Translate("Ending", "The row is not in order: %1 pairs are the wrong "
                                                     "way round."),
                             {Number(c->pairsOutOfOrder)})
        : k.ProvenInOrder()
            ? ui::Translate("Ending", "In order, and proven without looking: your answers alone showed it.")
            : ui::Translate("Ending", "The row is in order.");
    std::string text =
        verdict + " " +
        ui::Substitute(ui::Translate("Ending",
                                     "Comparisons: %1 (for %2 cards the best way always manages with "
                                     "%3). Swaps: %4 (this row needed at least %5)."),
                       {Number(k.Comparisons()), Number(k.Cards()), Number(k.FewestComparisons()),
                        Number(k.Swaps()), Number(c->fewestSwaps)});
    // Moves by hand are not among the swaps counted above, so they get a sentence of their own,
    // left out at zero.
    if (c->handMoves > 0)
        text +=
            " " + ui::Substitute(ui::Translate("Ending", "Cards moved by hand: %1."), {Number(c->handMoves)});
    return text;
}

std::string EndingText(const DemoResult& r) {
    const std::string name = StrategyName(r.kind);
    // Above MaxBoundCards the second sentence speaks of the largest row with bounds, and names
    // that number.
    const int n = std::clamp(r.cards, 0, learn::MaxBoundCards);
    return ui::Substitute(r.finished
                              ? ui::Translate("Ending", "%1 sorted the row with %2 comparisons and %3 swaps.")
                              : ui::Translate("Ending", "%1 was stopped after %2 comparisons and %3 swaps."),
                          {name, Number(r.comparisons), Number(r.swaps)}) +
           " " +
           ui::Substitute(ui::Translate("Ending", "For %1 cards the best way always manages with %2 "
                                                  "comparisons; %3 may need %4."),
                          {Number(n), Number(learn::fewestComparisons(n)), name,
                           Number(learn::worstCase(r.kind, n).comparisons)});
}

// Take a main window from 100, 100 to 500, 400, a size of 300 by 150 and an area of 800 by 600:
// 400 + 150 fits, giving 100, 400. With its bottom at 500 neither below nor above fits, but 500 +
// 300 just reaches 800, giving 500, 100.
std::optional<TPoint> EndingPlace(const TRect& main, TSize size, const TRect& area) {
    // An empty area gives nothing to fit into, so the place below is taken unchecked.
    if (area.Width() <= 0 || area.Height() <= 0) return TPoint{main.Left, main.Bottom};
    // The max keeps the upper limit from falling under the lower one, which std::clamp forbids,
    // when the window is wider than the area; it then starts at the left edge.
    auto inside = [&](int x) { return std::clamp(x, area.Left, std::max(area.Left, area.Right - size.cx)); };
    if (main.Bottom + size.cy <= area.Bottom) return TPoint{inside(main.Left), main.Bottom};
    if (main.Top - size.cy >= area.Top) return TPoint{inside(main.Left), main.Top - size.cy};
    // Beside the main window it starts level with its top, moved up as far as needed for its foot
    // to stay in the area.
    const int top = std::clamp(main.Top, area.Top, std::max(area.Top, area.Bottom - size.cy));
    if (main.Right + size.cx <= area.Right) return TPoint{main.Right, top};
    if (main.Left - size.cx >= area.Left) return TPoint{main.Left - size.cx, top};
    return std::nullopt;
}

TEnding::TEnding(TComponent* AOwner) : TForm(AOwner) {
    SetName("Ending");
    SetCaption(ui::Translate("Ending", "How the game ended"));
    SetPassive(true);
    TFont f;
    f.Height = 13;
    SetFont(f);
    LabelText = MakeControl<TLabel>(this, this, "LabelText", Margin, Margin, NarrowestText, 17);
    LabelText->SetWordWrap(true);
}

bool TEnding::Say(const std::string& text, TForm& main) {
    const TRect outer = WindowBounds(main);
    // Leaves room for frame and margins so that both windows end up equally wide: 616 outside
    // gives a label of 584, a client width of 600 and, with the frame, 616 again.
    const int width = std::max(NarrowestText, outer.Width() - FrameWidth - 2 * Margin);
    LabelText->SetBounds(Margin, Margin, width, LabelText->Height());
    LabelText->SetCaption(text);
    LabelText->SetWordWrap(true); // measured at this width
    // Must follow the caption and the wrapping, since the label's height depends on both.
    SetClientSize(width + 2 * Margin, LabelText->Height() + 2 * Margin);
    TSize size{WindowBounds(*this).Width(), WindowBounds(*this).Height()};
    // Before the first showing the bounds have no frame, so an allowance is added; without it the
    // window could be judged to fit where it does not.
    if (!Visible()) size = TSize{Width() + FrameWidth, Height() + FrameHeight};
    const std::optional<TPoint> at = EndingPlace(outer, size, WorkArea(main));
    if (!at) {
        // Takes down a window still showing an earlier ending.
        Clear();
        accessible::Announce(main, text);
        return false;
    }
    SetBounds(at->X, at->Y, Width(), Height());
    Show();
    accessible::Changed(LabelText);
    // Spoken from the window that has the keyboard, as the ending's own never takes it.
    accessible::Announce(main, text);
    return true;
}

void TEnding::Clear() {
    if (Visible()) Hide();
}

} // namespace coach
