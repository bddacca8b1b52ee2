#include "coach/CoachForm.h"

#include "coach/CoachTexts.h"
#include "coach/Format.h"
#include "coach/OrderPicture.h"
#include "ui/Layout.h"
#include "ui/Translate.h"

using namespace ui;

namespace coach {

namespace {
constexpr int Margin = 8, Inner = 364, Line = 17, RecentLines = int(Knowledge::RecentKept), CheckLines = 4;

void Set(TLabel* l, const std::string& text) {
    if (l->Caption() != text) l->SetCaption(text);
}

std::string CardName(int value) {
    static const char* names[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return value >= 1 && value <= 13 ? names[value] : "";
}
} // namespace

TCoachForm::TCoachForm(TComponent* AOwner, const Knowledge& knowledge)
    : TForm(AOwner), FKnowledge(knowledge) {
    SetName("CoachForm");
    SetCaption(ui::Translate("Coach", "Coach"));
    TFont f;
    f.Height = 13;
    SetFont(f);

    auto label = [&](const char* name) {
        return MakeControl<TLabel>(this, this, name, Margin, 0, Inner, Line);
    };
    TFont bold = f;
    bold.Style = fsBold;
    LabelCards = label("LabelCards");
    LabelComparisons = label("LabelComparisons");
    LabelMoves = label("LabelMoves");
    LabelBits = label("LabelBits");
    Gauge = MakeControl<TPaintBox>(this, this, "Gauge", Margin, 0, Inner, 78);
    Gauge->OnPaint = [this](TObject* s) { GaugePaint(s); };
    LabelProof = label("LabelProof");
    LabelProof->SetFont(bold);
    LabelCheckTitle = label("LabelCheckTitle");
    LabelCheckTitle->SetFont(bold);
    for (int i = 0; i < CheckLines; ++i)
        LabelCheck.push_back(label(("LabelCheck" + std::to_string(i + 1)).c_str()));
    LabelOrders = label("LabelOrders");
    Picture = MakeControl<TPaintBox>(this, this, "Picture", Margin, 0, Inner, 170);
    Picture->OnPaint = [this](TObject* s) { PicturePaint(s); };
    // The two figures in words, for a screen reader.
    Gauge->SetAccessibleRole(TAccessibleRole::Graphic);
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
        if (FKnowledge.Dealing()) return ui::Translate("Coach", "Known order: nothing yet");
        const OrderLayout l =
            LayOutOrder(FKnowledge.Facts(), FKnowledge.Row(), Picture->Width(), Picture->Height());
        std::string facts;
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
    LabelRecentTitle = label("LabelRecentTitle");
    for (int i = 0; i < RecentLines; ++i)
        LabelRecent.push_back(label(("LabelRecent" + std::to_string(i + 1)).c_str()));
    LabelDeal = label("LabelDeal");
    LabelRecords = label("LabelRecords");
    // The reason names the file, so it may take two lines; room for them is kept, as the window keeps its
    // size.
    LabelRecords->SetAutoSize(false);
    LabelRecords->SetWordWrap(true);
    LabelRecords->SetBounds(Margin, 0, Inner, 2 * Line);
    LabelRecords->SetCaption(" ");
    // The deal's number is long; the line may wrap rather than run past the window's edge.
    LabelDeal->SetAutoSize(false);
    LabelDeal->SetWordWrap(true);
    LabelDeal->SetBounds(Margin, 0, Inner, 2 * Line);
    for (TLabel* l : LabelCheck)
        l->SetCaption(" ");
    constexpr int NoteLines = 4;
    for (int i = 0; i < NoteLines; ++i)
        LabelNotes.push_back(label(("LabelNote" + std::to_string(i + 1)).c_str()));
    LabelDevil = label("LabelDevil");
    // A hint or a refusal is one long sentence: it wraps instead of running past the edge.
    LabelNotes[0]->SetAutoSize(false);
    LabelNotes[0]->SetWordWrap(true);
    LabelNotes[0]->SetBounds(Margin, 0, Inner, 2 * Line);
    // As tall as the longest state needs; what a shorter one leaves free is at the bottom.
    SetClientSize(Inner + 2 * Margin, Arrange(true) + Margin);
    Refresh();
}

void TCoachForm::SetNotes(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < LabelNotes.size(); ++i)
        Set(LabelNotes[i], i < lines.size() ? lines[i] : "");
    Picture->Invalidate();
}

void TCoachForm::SetDevilLine(const std::string& line) {
    Set(LabelDevil, line);
}

void TCoachForm::SetHint(std::optional<std::pair<int, int>> slots) {
    if (FHint == slots) return;
    FHint = slots;
    Picture->Invalidate();
}

int TCoachForm::Arrange(bool check) {
    // The verdict and the check come first, where a small screen still shows them; without a check, what
    // follows moves up.
    int y = Margin;
    auto place = [&](TControl* c, int gap = 0) {
        y += gap;
        if (c->Top() != y) c->SetTop(y);
        y += dynamic_cast<TLabel*>(c) ? Line : c->Height();
    };
    for (TControl* c : {LabelCards, LabelComparisons, LabelMoves})
        place(c);
    place(LabelBits, 6);
    place(Gauge);
    place(LabelProof, 4);
    LabelCheckTitle->SetVisible(check);
    if (check) place(LabelCheckTitle, 6);
    for (TLabel* l : LabelCheck) {
        l->SetVisible(check && !l->Caption().empty());
        if (l->Visible()) place(l);
    }
    place(LabelOrders, 6);
    place(Picture, 2);
    place(LabelRecentTitle, 6);
    for (TLabel* l : LabelRecent)
        place(l);
    place(LabelDeal, 6);
    y += Line;
    LabelRecords->SetVisible(!LabelRecords->Caption().empty());
    if (LabelRecords->Visible()) {
        place(LabelRecords);
        y += Line;
    }
    y += 6;
    for (TLabel* l : LabelNotes) {
        place(l);
        if (l == LabelNotes[0]) y += Line;
    }
    if (LabelDevil) place(LabelDevil);
    return y;
}

void TCoachForm::Refresh() {
    const CoachTexts t = TextsOf(FKnowledge);
    Set(LabelCards, t.cards);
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
    Arrange(!t.check.empty());
    if (GaugeFigures g = GaugeOf(FKnowledge); g != FGauge) {
        FGauge = g;
        Gauge->Invalidate();
    }
    Picture->Invalidate();
}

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
    Arrange(LabelCheckTitle->Visible());
}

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
    const OrderLayout layout = FKnowledge.Dealing() ? OrderLayout{}
                                                    : LayOutOrder(FKnowledge.Facts(), FKnowledge.Row(),
                                                                  Picture->Width(), Picture->Height());
    OrderLook look;
    if (auto values = FKnowledge.ShownValues())
        for (int v : *values)
            look.labels.push_back(CardName(v));
    if (!FKnowledge.Recent().empty()) {
        look.markedA = FKnowledge.SlotOf(FKnowledge.Recent().front().left);
        look.markedB = FKnowledge.SlotOf(FKnowledge.Recent().front().right);
    }
    look.proven = FKnowledge.ProvenInOrder();
    PaintOrder(Picture->Canvas(), Picture->Width(), Picture->Height(), layout, look);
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
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
}

} // namespace coach
