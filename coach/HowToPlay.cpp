/*
 * Builds the help window: a painted picture of the table above paragraphs of translated text. The
 * constructor makes the controls at provisional places and then calls Arrange, which gives the
 * labels their real bounds and the window its size. PicturePaint draws the picture whenever the
 * paint box asks, in fixed coordinates of its own.
 */
#include "coach/HowToPlay.h"

#include "ui/Layout.h"
#include "ui/Screen.h"
#include "ui/Translate.h"

#include <algorithm>

using namespace ui;

namespace coach {

namespace {
constexpr int Margin = 8, Inner = 400, Gap = 8, ColumnGap = 16, NarrowestColumn = 200;
// Room for a window manager's frame and title bar, which the window does not have before it is first shown.
constexpr int FrameWidth = 16, FrameHeight = 40;
constexpr TColor Table = RGBColor(0, 159, 0), Slot = RGBColor(0, 128, 0), Back = RGBColor(40, 40, 140),
                 Lit = clBlack, Unlit = RGBColor(150, 150, 150);

TFont Symbol(int height, TColor color) {
    TFont f;
    f.Name = "Wingdings";
    f.Height = height;
    f.Color = color;
    return f;
}
} // namespace

THowToPlay::THowToPlay(TComponent* AOwner) : TForm(AOwner) {
    SetName("HowToPlay");
    SetCaption(ui::Translate("HowToPlay", "How to play"));
    TFont f;
    f.Height = 13;
    SetFont(f);

    Picture = MakeControl<TPaintBox>(this, this, "Picture", Margin, Margin, Inner, 118);
    Picture->OnPaint = [this](TObject* s) { PicturePaint(s); };
    const std::string texts[] = {
        ui::Translate(
            "HowToPlay",
            "The cards lie face down in a row. Put them in order, the smallest on the left, with as few "
            "comparisons and swaps as you can."),
        ui::Translate(
            "HowToPlay",
            "Two hands point at two cards: press the strip under a card with the left mouse button for "
            "the red hand, with the right button for the yellow one, or drag a hand. Each placement "
            "compares the two cards."),
        ui::Translate(
            "HowToPlay",
            "The arrow on the side of the smaller card lights up; for two equal cards neither does. Press "
            "the lit arrow to swap the two cards through the slot \"Vaihto\". An arrow lit right after the "
            "deal is "
            "the deal's own: it compared the two cards under the hands."),
        ui::Translate(
            "HowToPlay",
            "\"Osoituksia\" counts the placements and \"Vaihtoja\" the swaps; File, Reset sets both to 0. "
            "\"Näytä\" turns the cards face up to check the row, \"Piilota\" face down again."),
        ui::Translate(
            "HowToPlay",
            "File, New gathers the cards into the deck and deals again; Options chooses how many. Cards "
            "can also be dragged by hand, to \"Roskis\" for one; pressing the deck fills empty slots."),
        ui::Translate(
            "HowToPlay",
            "Learn, Coach shows what the comparisons have taught, in plain words and figures, and the known "
            "order as a picture, larger cards higher."),
        ui::Translate(
            "HowToPlay",
            "By keyboard: Left and Right choose the red hand's slot, with Shift the yellow's; Down puts "
            "them there, Up presses the lit arrow. Ctrl+N deals anew, F1 opens this window. Tab and Space "
            "work the buttons."),
    };
    int i = 0;
    for (const std::string& text : texts) {
        // Top 0 and height 17 are provisional; Arrange places the label and wrapping sets its
        // height.
        auto* l = MakeControl<TLabel>(this, this, ("Paragraph" + std::to_string(++i)).c_str(), Margin, 0,
                                      Inner, 17);
        l->SetCaption(text);
        Paragraphs.push_back(l);
    }
    Arrange(WorkArea(*this));
}

void THowToPlay::Arrange(const TRect& area) {
    // Both columns start below the picture, which keeps its place whichever layout is chosen.
    const int top = Margin + Picture->Height() + Gap;
    // Wraps every paragraph at `width` and stacks them from `first` on at x; returns the bottom.
    auto stack = [&](std::size_t first, std::size_t end, int x, int width) {
        int y = top;
        for (std::size_t k = first; k < end; ++k) {
            TLabel* l = Paragraphs[k];
            l->SetBounds(x, y, width, l->Height());
            l->SetWordWrap(true); // measures again at the new width
            // The height is read only now, after wrapping, or the next paragraph would be placed
            // by a stale one.
            y += l->Height() + Gap;
        }
        return y;
    };
    // An area without size means the screen is not known; then any height is taken to fit and the
    // single column stays.
    const bool known = area.Width() > 0 && area.Height() > 0;
    auto fits = [&](int height) { return !known || height + FrameHeight <= area.Height(); };

    int height = stack(0, Paragraphs.size(), Margin, Inner);
    int width = Inner + 2 * Margin;
    // Frame, margins and gap come off first: an area 800 wide leaves 752, two columns of 376.
    // Below 448 the columns would be narrower than 200, and the single column stays even if it is
    // too tall.
    const int column = std::min(Inner, (area.Width() - FrameWidth - 2 * Margin - ColumnGap) / 2);
    if (!fits(height) && column >= NarrowestColumn) {
        // Two columns, split where the taller is shortest.
        std::size_t best = 1;
        int bestHeight = 0;
        // Each split is tried by really laying the labels out, since only that tells the wrapped
        // heights. Paragraphs before the split go left, the rest right, and neither column is left
        // empty.
        for (std::size_t split = 1; split < Paragraphs.size(); ++split) {
            const int h = std::max(stack(0, split, Margin, column),
                                   stack(split, Paragraphs.size(), Margin + column + ColumnGap, column));
            // The first split sets the mark; after that only a shorter layout replaces it, so of
            // equal ones the earliest wins.
            if (split == 1 || h < bestHeight) best = split, bestHeight = h;
        }
        // The search left the labels as the last split had them, so the best one is laid out once
        // more.
        height = std::max(stack(0, best, Margin, column),
                          stack(best, Paragraphs.size(), Margin + column + ColumnGap, column));
        width = std::max(width, 2 * column + ColumnGap + 2 * Margin);
    }
    SetClientSize(width, height);
}

void THowToPlay::PicturePaint(TObject*) {
    TCanvas& c = Picture->Canvas();
    c.Pen.Style = psClear;
    c.Brush.Style = bsSolid;
    c.Brush.Color = Table;
    // The fifth card ends at 8 + 4 * 50 + 44 = 252, so 260 leaves the same margin of 8 on the
    // right as on the left.
    c.FillRect(Rect(0, 0, 260, 118));
    // Five cards face down; the hands point at the second and the fourth.
    for (int k = 0; k < 5; ++k) {
        const int x = 8 + k * 50;
        c.Brush.Color = clWhite;
        c.FillRect(Bounds(x, 6, 44, 58));
        c.Brush.Color = Back;
        c.FillRect(Bounds(x + 3, 9, 38, 52));
    }
    c.Brush.Style = bsClear;
    c.Font = Symbol(44, clRed);
    // The second card starts at 58 and the fourth at 158; the hands are drawn 11 further in, just
    // below the card's lower edge at 64.
    c.TextOut(8 + 50 + 11, 68, "G");
    c.Font = Symbol(44, clYellow);
    c.TextOut(8 + 150 + 11, 68, "G");

    // The swap slot, then the arrows: the left one lit, so the left-hand card is the smaller.
    c.Brush.Style = bsSolid;
    c.Brush.Color = Slot;
    c.FillRect(Bounds(272, 6, 56, 64));
    c.Brush.Style = bsClear;
    // Back from the symbol font to the form's own, or "Vaihto" would come out as pictures.
    c.Font = Font();
    c.Font.Height = 11;
    c.Font.Color = clBlack;
    // The slot runs from 272 to 328, so 300 is its middle.
    c.TextOut(300 - c.TextWidth("Vaihto") / 2, 32, "Vaihto");
    for (int k = 0; k < 2; ++k) {
        const int x = 272 + k * 64;
        c.Pen.Style = psSolid;
        c.Pen.Color = RGBColor(120, 120, 120);
        c.Brush.Style = bsSolid;
        c.Brush.Color = RGBColor(240, 240, 240);
        c.Rectangle(Bounds(x, 78, 56, 36));
        c.Brush.Style = bsClear;
        c.Font = Symbol(30, k == 0 ? Lit : Unlit);
        c.TextOut(x + 15, 81, k == 0 ? "\u00EF" : "\u00F0");
    }
}

} // namespace coach
