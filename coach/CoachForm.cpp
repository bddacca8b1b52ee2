/*
 * Keeps a window of wrapped labels, a gauge and a picture in step with a Knowledge object it does
 * not own. Refresh turns the knowledge into captions through TextsOf, and the setters fill the
 * lines that come from elsewhere. A change of text ends in Arrange, which has Place stack the
 * controls, chooses one column or two and sizes the window. Painting is separate: the gauge draws
 * the figures stored by the last Refresh, while the picture reads the knowledge as it paints.
 */
#include "coach/CoachForm.h"

#include "coach/CoachTexts.h"
#include "coach/Format.h"
#include "coach/OrderPicture.h"
#include "ui/Layout.h"
#include "ui/Screen.h"
#include "ui/Translate.h"

#include <algorithm>

using namespace ui;

namespace coach {

namespace {
constexpr int Margin = 8, Inner = 364, Line = 17, RecentLines = int(Knowledge::RecentKept), CheckLines = 4,
              PlainLines = 2, NoteLines = 4, ColumnGap = 16, NarrowestColumn = 250, PictureHeight = 170,
              LowestPicture = 100, ButtonWidth = 140, ButtonHeight = 25;
// Room for a window manager's frame and title bar, which the window does not have before it is first shown.
constexpr int FrameWidth = 16, FrameHeight = 40;

// An unchanged caption is left alone, so calling Refresh often costs little.
void Set(TLabel* l, const std::string& text) {
    if (l->Caption() != text) l->SetCaption(text);
}

// Values run from 1, the ace, to 13, the king; anything else gives an empty name instead of
// reading outside the table.
std::string CardName(int value) {
    static const char* names[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return value >= 1 && value <= 13 ? names[value] : "";
}

// The closure owns its copy of the text, so a caller may pass a temporary.
void Tip(TControl* c, std::string text) {
    c->OnToolTip = [text = std::move(text)] { return text; };
}
} // namespace

// The knowledge is kept by reference and read by the paint and screen reader callbacks too, so it
// must outlive the form. The constructor builds the controls, attaches the tips, and then lays out
// and fills the window.
TCoachForm::TCoachForm(TComponent* AOwner, const Knowledge& knowledge)
    : TForm(AOwner), FKnowledge(knowledge) {
    SetName("CoachForm");
    SetCaption(ui::Translate("Coach", "Coach"));
    TFont f;
    f.Height = 13;
    SetFont(f);

    // Every line wraps at its column's width rather than run past the window's edge.
    auto label = [&](const char* name) {
        // The top of 0 is provisional: Place gives each control its real position.
        auto* l = MakeControl<TLabel>(this, this, name, Margin, 0, Inner, Line);
        l->SetWordWrap(true);
        return l;
    };
    TFont bold = f;
    bold.Style = fsBold;
    LabelCards = label("LabelCards");
    for (int i = 0; i < PlainLines; ++i)
        LabelPlain.push_back(label(("LabelPlain" + std::to_string(i + 1)).c_str()));
    LabelProof = label("LabelProof");
    LabelProof->SetFont(bold);
    ButtonDetails = MakeControl<TButton>(this, this, "ButtonDetails", Margin, 0, ButtonWidth, ButtonHeight);
    // The handler passes the opposite of the present state, and ShowDetails stores it and renames
    // the button.
    ButtonDetails->OnClick = [this](TObject*) { ShowDetails(!FDetails); };
    Picture = MakeControl<TPaintBox>(this, this, "Picture", Margin, 0, Inner, PictureHeight);
    Picture->OnPaint = [this](TObject* s) { PicturePaint(s); };
    for (int i = 0; i < NoteLines; ++i)
        LabelNotes.push_back(label(("LabelNote" + std::to_string(i + 1)).c_str()));

    LabelComparisons = label("LabelComparisons");
    LabelMoves = label("LabelMoves");
    LabelBits = label("LabelBits");
    Gauge = MakeControl<TPaintBox>(this, this, "Gauge", Margin, 0, Inner, 78);
    Gauge->OnPaint = [this](TObject* s) { GaugePaint(s); };
    LabelOrders = label("LabelOrders");
    LabelCheckTitle = label("LabelCheckTitle");
    LabelCheckTitle->SetFont(bold);
    for (int i = 0; i < CheckLines; ++i)
        LabelCheck.push_back(label(("LabelCheck" + std::to_string(i + 1)).c_str()));
    LabelRecentTitle = label("LabelRecentTitle");
    for (int i = 0; i < RecentLines; ++i)
        LabelRecent.push_back(label(("LabelRecent" + std::to_string(i + 1)).c_str()));
    LabelDeal = label("LabelDeal");
    LabelRecords = label("LabelRecords");
    LabelDevil = label("LabelDevil");

    // The two figures in words, for a screen reader.
    Gauge->SetAccessibleRole(TAccessibleRole::Graphic);
    // The figures are worked out anew at each request instead of taken from FGauge, so the spoken
    // text does not wait for a Refresh.
    Gauge->OnAccessibleName = [this] {
        const GaugeFigures g = GaugeOf(FKnowledge);
        return ui::Substitute(
            ui::Translate("Coach", "Gauge: %1 of %2 bits learned, %3 comparisons, %4 of them wasted; "
                                   "at least %5 needed, %6 proven enough"),
            {Decimal(g.bitsLearned, 1), Decimal(g.bitsInAll, 1), std::to_string(g.comparisons),
             std::to_string(g.wasted), std::to_string(g.ceilLog2), std::to_string(g.fewest)});
    };
    Picture->SetAccessibleRole(TAccessibleRole::Graphic);
    Picture->OnAccessibleName = [this] {
        // During a deal the row is not laid out at all, as in PicturePaint.
        if (FKnowledge.Dealing()) return ui::Translate("Coach", "Known order: nothing yet");
        const OrderLayout l =
            LayOutOrder(FKnowledge.Facts(), FKnowledge.Row(), Picture->Width(), Picture->Height());
        std::string facts;
        // Slots count from 0 inside and from 1 in speech: the pair (0, 2) with " < " becomes "slot
        // 1 < slot 3". The comma goes before every fact but the first.
        auto add = [&](int a, int b, const char* sign) {
            facts += (facts.empty() ? "" : ", ") +
                     ui::Substitute(ui::Translate("Coach", "slot %1"), {std::to_string(a + 1)}) + sign +
                     ui::Substitute(ui::Translate("Coach", "slot %1"), {std::to_string(b + 1)});
        };
        for (auto [a, b] : l.covers)
            add(a, b, " < ");
        for (auto [a, b] : l.equal)
            add(a, b, " = ");
        return ui::Substitute(ui::Translate("Coach", "Known order: %1"),
                              {facts.empty() ? ui::Translate("Coach", "nothing yet") : facts});
    };

    // One sentence on each figure, where the pointer rests.
    Tip(LabelPlain[0],
        ui::Translate("Coach", "One comparison answers one yes/no question at best, and telling "
                               "apart every order the cards could lie in takes at least this "
                               "many answers (⌈log₂ n!⌉)."));
    Tip(LabelPlain[1],
        ui::Translate("Coach", "A comparison tells nothing new when the earlier answers already "
                               "showed which of the two cards is smaller."));
    Tip(LabelProof,
        ui::Translate("Coach", "Proven means the answers alone, without looking at the cards, show "
                               "that every card lies in its place."));
    Tip(LabelComparisons, ui::Translate("Coach", "Every placement that points at two different cards is a "
                                                 "comparison; a wasted one asked what was already known."));
    Tip(LabelMoves, ui::Translate("Coach", "Placements are the hands put down (\"Osoituksia\"), swaps the "
                                           "exchanges through \"Vaihto\" (\"Vaihtoja\")."));
    const std::string bits =
        ui::Translate("Coach", "A bit is one yes/no answer's worth: n cards can lie in n! "
                               "orders, and log₂ n! bits tell one of them from the rest.");
    Tip(LabelBits, bits);
    Tip(Gauge, bits);
    Tip(LabelOrders, ui::Translate("Coach", "The orders of the row's cards that agree with every answer so "
                                            "far; when one is left, the order is known."));
    Tip(Picture, ui::Translate("Coach", "Larger cards higher: a line joins two cards whose order is known."));
    Tip(LabelRecentTitle,
        ui::Translate("Coach", "Slots are counted from the left; the bits say how much each "
                               "answer narrowed the orders still possible."));
    // The tips go by position: TextsOf puts the comparisons with their bounds second and the swaps
    // third. A line added before them there would shift the tips onto the wrong text.
    Tip(LabelCheck[1],
        ui::Translate("Coach", "No method can always sort with fewer than ⌈log₂ n!⌉ comparisons; "
                               "the fewest that always suffice are proven for this many cards."));
    Tip(LabelCheck[2], ui::Translate("Coach", "The fewest swaps that would have put the starting row in "
                                              "order."));
    Tip(LabelDeal,
        ui::Translate("Coach", "The same number deals the same cards in the same row again: Learn, "
                               "Deal number…"));
    // Place takes a single space, like an empty caption, as nothing to show.
    for (TLabel* l : LabelCheck)
        l->SetCaption(" ");
    // The order matters: ShowDetails captions the button and makes a first layout with no screen
    // area known, Arrange then takes the area and forgets that first height, and Refresh fills in
    // the texts and lays out again with their real heights.
    ShowDetails(true);
    Arrange(WorkArea(*this));
    Refresh();
}

// Lines beyond the four labels are dropped, and labels beyond the given lines are emptied, which
// hides them. An empty list therefore clears the notes.
void TCoachForm::SetNotes(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < LabelNotes.size(); ++i)
        Set(LabelNotes[i], i < lines.size() ? lines[i] : "");
    Picture->Invalidate();
    Arrange();
}

void TCoachForm::SetDevilLine(const std::string& line) {
    Set(LabelDevil, line);
    Arrange();
}

// An outline takes no room in the layout, so a repaint is enough, and the same hint again does not
// cause one.
void TCoachForm::SetHint(std::optional<std::pair<int, int>> slots) {
    if (FHint == slots) return;
    FHint = slots;
    Picture->Invalidate();
}

void TCoachForm::ShowDetails(bool shown) {
    FDetails = shown;
    ButtonDetails->SetCaption(shown ? ui::Translate("Coach", "Hide the &figures")
                                    : ui::Translate("Coach", "Show the &figures"));
    // Forgetting the tallest height lets the window shrink when the figures are hidden. FTwo is
    // kept, so figures that had a column of their own return to it.
    FTallest = 0;
    Arrange();
}

// A new area starts the choice afresh, from one column and with no remembered height.
void TCoachForm::Arrange(const TRect& area) {
    FArea = area;
    FTwo = false;
    FTallest = 0;
    Arrange();
}

// First tries the full picture height, then a second column, then a lower picture. With no area
// known the room is about a million pixels and narrow is 0, so neither fallback is taken.
void TCoachForm::Arrange() {
    const bool known = FArea.Width() > 0 && FArea.Height() > 0;
    const int room = known ? FArea.Height() - FrameHeight : 1 << 20;
    // Half of what is left after the frame, the margins and the gap, up to Inner: a 600 pixel
    // screen gives (600 - 48) / 2 = 276. Below 548 pixels the result is under NarrowestColumn and
    // the figures stay below the picture.
    const int narrow = known ? std::min(Inner, (FArea.Width() - FrameWidth - 2 * Margin - ColumnGap) / 2) : 0;
    // Hidden figures need no second column, whatever was chosen earlier.
    const bool two = FDetails && FTwo;
    int bottom = Place(two ? narrow : Inner, two, PictureHeight);
    if (!two && FDetails && bottom + Margin > room && narrow >= NarrowestColumn) {
        // A column of their own for the figures, as wide as the screen lets two be; kept from then on, so
        // that the window does not change its shape in mid-game.
        FTwo = true;
        // This recurs once at most: with FTwo set and the details shown, the next pass has two
        // columns and skips this branch.
        return Arrange();
    }
    const int column = two ? narrow : Inner;
    // The picture gives up what is too much: 30 pixels over make it 140 high. At 90 over it stops
    // at LowestPicture, and the window is then taller than the room.
    if (bottom + Margin > room)
        bottom = Place(column, two, std::max(LowestPicture, PictureHeight - (bottom + Margin - room)));
    // It grows with what it has to say and does not shrink back while a game goes on.
    FTallest = std::max(FTallest, bottom + Margin);
    const int width = (two ? 2 * column + ColumnGap : column) + 2 * Margin;
    // The size is set when it differs, not at every Refresh. One full column makes a width of 364
    // + 16 = 380, two make 760.
    if (ClientWidth() != width || ClientHeight() != FTallest) SetClientSize(width, FTallest);
}

// Runs down the window with y as the next free pixel, so the order of the calls is the order on
// screen. The result leaves out the bottom margin, which Arrange adds.
int TCoachForm::Place(int column, bool twoColumns, int pictureHeight) {
    auto put = [](TControl* c, int x, int& y, int w, int gap) {
        y += gap;
        auto* l = dynamic_cast<TLabel*>(c);
        // A label's height depends on its width, so a new width has it measured again before its
        // height is added to y. At an unchanged width it is just moved.
        if (l && l->Width() != w) {
            l->SetBounds(x, y, w, l->Height());
            l->SetWordWrap(true); // measured again at the new width
        } else if (c->Left() != x || c->Top() != y || c->Width() != w) {
            c->SetBounds(x, y, w, c->Height());
        }
        y += c->Height();
    };
    // Lines with nothing to say take no room.
    auto line = [&](TLabel* l, int x, int& y, int w, int gap, bool wanted = true) {
        // A hidden line adds neither its height nor its gap, so the lines below close up.
        l->SetVisible(wanted && !l->Caption().empty());
        if (l->Visible()) put(l, x, y, w, gap);
    };
    const int across = twoColumns ? 2 * column + ColumnGap : column;
    int y = Margin;
    line(LabelCards, Margin, y, across, 0);
    for (TLabel* l : LabelPlain)
        line(l, Margin, y, across, 0);
    line(LabelProof, Margin, y, across, 0);

    put(ButtonDetails, Margin, y, ButtonWidth, 6);
    // The height must be right before put, which adds it to y for the notes below.
    if (Picture->Height() != pictureHeight) Picture->SetHeight(pictureHeight);
    put(Picture, Margin, y, column, 6);
    for (std::size_t i = 0; i < LabelNotes.size(); ++i)
        line(LabelNotes[i], Margin, y, column, i == 0 ? 6 : 0);
    const bool d = FDetails;
    // Records that are off, or an attempt kept for later, are said with the figures hidden too.
    if (!d) line(LabelRecords, Margin, y, column, 6);
    const int left = y;

    // The figures: below, or in the right-hand column from under the plain lines.
    const int x = twoColumns ? Margin + column + ColumnGap : Margin;
    // The gap of 6 before the first figure is taken off beforehand, so that it starts level with
    // the button: a top of 80 gives 74, and 74 + 6 is 80 again.
    if (twoColumns) y = ButtonDetails->Top() - 6;
    line(LabelComparisons, x, y, column, 6, d);
    line(LabelMoves, x, y, column, 0, d);
    line(LabelBits, x, y, column, 6, d);
    Gauge->SetVisible(d);
    // Unlike line, put does not look at visibility, so a hidden gauge would still take up its
    // height.
    if (d) put(Gauge, x, y, column, 0);
    line(LabelOrders, x, y, column, 4, d);
    // The check's title stands for the whole block: while it is empty, its lines are hidden too.
    const bool check = !LabelCheckTitle->Caption().empty();
    line(LabelCheckTitle, x, y, column, 6, d && check);
    for (TLabel* l : LabelCheck)
        line(l, x, y, column, 0, d && check && l->Caption() != " ");
    line(LabelRecentTitle, x, y, column, 6, d);
    for (TLabel* l : LabelRecent)
        line(l, x, y, column, 0, d);
    line(LabelDeal, x, y, column, 6, d);
    // LabelRecords has two possible places. Passing d to line here, as its neighbours do, would
    // hide the label that was just placed under the notes when the figures are off.
    if (d) line(LabelRecords, x, y, column, 0);
    line(LabelDevil, x, y, column, 6, d);
    // In one column y has run on from left and is the result; in two, the longer side decides.
    return std::max(left, y);
}

// Labels without a text this time are emptied, so nothing stays from the last row. Arrange follows
// once all captions are set, as the heights depend on them.
void TCoachForm::Refresh() {
    const CoachTexts t = TextsOf(FKnowledge);
    Set(LabelCards, t.cards);
    for (std::size_t i = 0; i < LabelPlain.size(); ++i)
        Set(LabelPlain[i], i < t.plain.size() ? t.plain[i] : "");
    Set(LabelComparisons, t.comparisons);
    Set(LabelMoves, t.moves);
    Set(LabelBits, t.bits);
    Set(LabelOrders, t.orders);
    Set(LabelProof, t.proof);
    Set(LabelRecentTitle, t.recentTitle);
    for (std::size_t i = 0; i < LabelRecent.size(); ++i)
        Set(LabelRecent[i], i < t.recent.size() ? t.recent[i] : "");
    Set(LabelCheckTitle, t.checkTitle);
    for (std::size_t i = 0; i < LabelCheck.size(); ++i)
        Set(LabelCheck[i], i < t.check.size() ? t.check[i] : "");
    Arrange();
    // The gauge is repainted when its figures differ from those last stored; the picture is
    // repainted every time.
    if (GaugeFigures g = GaugeOf(FKnowledge); g != FGauge) {
        FGauge = g;
        Gauge->Invalidate();
    }
    Picture->Invalidate();
}

// The test is whether there is a number, not its value, so deal 0 is shown like any other. Without
// a number the line is empty and takes no room.
void TCoachForm::SetRecordLines(std::optional<std::uint64_t> deal, const std::string& recordsOff,
                                bool devils) {
    const std::string number = deal ? std::to_string(*deal) : "";
    Set(LabelDeal,
        !deal ? ""
        : devils
            ? ui::Substitute(ui::Translate("Coach", "Deal number: %1 (the devil changed its faces: "
                                                    "the number alone does not deal this row again)"),
                             {number})
            : ui::Substitute(ui::Translate("Coach", "Deal number: %1 (vorttula --deal %1 deals it again)"),
                             {number}));
    Set(LabelRecords, recordsOff);
    Arrange();
}

// Labels alone are gathered; the button's caption is not among them.
std::vector<std::string> TCoachForm::Texts() const {
    std::vector<std::string> all;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Controls(i))) all.push_back(l->Caption());
    return all;
}

void TCoachForm::GaugePaint(TObject*) {
    PaintGauge(Gauge->Canvas(), Gauge->Width(), Gauge->Height(), FGauge);
}

void TCoachForm::PicturePaint(TObject*) {
    // Laid out at each paint for the box's present size, since Arrange may have changed it. During
    // a deal the layout is empty and the hint is skipped further down.
    const OrderLayout layout = FKnowledge.Dealing() ? OrderLayout{}
                                                    : LayOutOrder(FKnowledge.Facts(), FKnowledge.Row(),
                                                                  Picture->Width(), Picture->Height());
    OrderLook look;
    // Without shown values the labels stay empty, so no card's face reaches the picture.
    if (auto values = FKnowledge.ShownValues())
        for (int v : *values)
            look.labels.push_back(CardName(v));
    if (!FKnowledge.Recent().empty()) {
        // The newest comparison comes first. Its cards are looked up with SlotOf instead of using
        // the slots stored in the comparison.
        look.markedA = FKnowledge.SlotOf(FKnowledge.Recent().front().left);
        look.markedB = FKnowledge.SlotOf(FKnowledge.Recent().front().right);
    }
    look.proven = FKnowledge.ProvenInOrder();
    PaintOrder(Picture->Canvas(), Picture->Width(), Picture->Height(), layout, look);
    // The hint comes after PaintOrder, so its outline lies over the finished picture.
    if (!FHint || FKnowledge.Dealing()) return;
    TCanvas& c = Picture->Canvas();
    c.Brush.Style = bsClear;
    c.Pen.Color = clBlack; // no colour of the gauge's legend, nor a hand's
    c.Pen.Width = 3;
    for (int slot : {FHint->first, FHint->second})
        if (slot >= 0 && std::size_t(slot) < layout.boxes.size()) {
            const TRect r = layout.boxes[std::size_t(slot)].r;
            c.Rectangle(TRect{r.Left - 3, r.Top - 3, r.Right + 3, r.Bottom + 3});
        }
    // The pen width and brush style are set back, so that they do not carry over into later
    // drawing on this canvas.
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
}

} // namespace coach
