// The main window from outside its rules: keys, the screen reader, commands and questions; the rules stay
// in vortmain.cpp.
#include "game/vortmain.h"

#include "game/Narration.h"

#include "ui/Layout.h"
#include "ui/Translate.h"

#include <algorithm>
#include <functional>

#include <string>

using namespace ui;

// False when there is no KeyboardPlay yet, as well as when it leaves the key alone.
bool TFormVort::KeyDown(int key, TShiftState shift) {
    return KeyboardPlay && KeyboardPlay->KeyDown(key, shift);
}

// ---- Commands ----

void TFormVort::AddMenu(TMenuItem* menu) {
    TMenuItem* bar = MainMenu1->Items();
    // Starting from the end of the bar puts the menu last when Help1 isn't on it. With File1,
    // Options1 and Help1 the loop finds 2, so the new menu takes that place and Help1 moves to 3.
    int help = bar->Count();
    for (int i = 0; i < bar->Count(); ++i)
        if (bar->Items(i) == Help1) help = i;
    bar->Insert(help, menu);
}

// The slot counts from 0 over the visible slots only, left to right; a number outside the row does
// nothing.
void TFormVort::PlaceHand(play::Mark mark, int slot) {
    const std::vector<TPakka*> row = NakyvatPaikat();
    if (slot < 0 || slot >= int(row.size())) return;
    const TPakka* p = row[std::size_t(slot)];
    // A press on the strip under the slot's centre, so that it counts, compares and snaps as a press does.
    const TPoint x = PanelOsoittimet->ScreenToClient(p->ClientToScreen({p->Width() / 2, 0}));
    // The button chooses the hand, left for red and right for yellow, and x is measured from the
    // strip's own edge as in a real press.
    PanelOsoittimetMouseDown(PanelOsoittimet, mark == play::Mark::Red ? mbLeft : mbRight, 0, x.X,
                             PanelOsoittimet->Height() / 2);
}

// At most one arrow is clicked, the left one being tried first. With neither lit, nothing happens
// and the caller gets false.
bool TFormVort::PressLitArrow() {
    TButton* lit = ButtonLeft->Enabled() ? ButtonLeft : ButtonRight->Enabled() ? ButtonRight : nullptr;
    if (lit) lit->Click();
    return lit != nullptr;
}

void TFormVort::ShowRow(bool faceUp) {
    (faceUp ? ButtonNayta : ButtonPiilota)->Click();
}

// A negative count becomes 0, the same number the Cards Full menu item carries as its tag.
void TFormVort::NewGame(int cards, std::optional<std::uint64_t> deal) {
    // As Options, Cards does it, but with the deal asked for instead of the one in play.
    FKortteja = std::max(0, cards);
    // Has to be set before uusi_peli runs, or the request would come too late for this game.
    FSeuraavaJako = deal;
    uusi_peli();
}

// A slot outside the visible row is skipped, so passing -1 for one of them marks the other alone.
void TFormVort::MarkSlots(int slotA, int slotB) {
    // Made on the first call with no size and kept from then on; the bounds are set afresh below
    // because the strip may have changed size between calls.
    if (!FMerkit) FMerkit = MakeControl<TSlotMarks>(this, PanelOsoittimet, "SlotMarks", 0, 0, 0, 0);
    const std::vector<TPakka*> row = NakyvatPaikat();
    std::vector<int> slots;
    std::vector<TRect> columns;
    const int bottom = PanelOsoittimet->ClientHeight() - 3;
    for (int slot : {slotA, slotB}) {
        if (slot < 0 || slot >= int(row.size())) continue;
        const TPakka* p = row[std::size_t(slot)];
        // Slot and strip have different parents, so the edge goes by way of screen coordinates. An
        // edge that comes out at 146 on a slot 73 wide gives a column from 148 to 217.
        const int left = PanelOsoittimet->ScreenToClient(p->ClientToScreen({0, 0})).X;
        slots.push_back(slot);
        columns.push_back(Rect(left + 2, 3, left + p->Width() - 2, bottom));
    }
    FMerkit->SetBounds(0, 0, PanelOsoittimet->ClientWidth(), PanelOsoittimet->ClientHeight());
    // The two lists run in step: a column belongs to the slot at the same index.
    FMerkit->SetMarks(std::move(slots), std::move(columns));
    FMerkit->Show();
}

// Only empties and hides the marks; the control stays for the next MarkSlots.
void TFormVort::ClearMarks() {
    if (!FMerkit || !FMerkit->Visible()) return;
    FMerkit->SetMarks({}, {});
    FMerkit->Hide();
}

// ---- Questions ----

play::CardId TFormVort::CardIn(int slot) const {
    const std::vector<TPakka*> row = NakyvatPaikat();
    // The range is tested before the pile is touched, and an empty slot gives the same NoCard as a
    // slot that doesn't exist.
    if (slot < 0 || slot >= int(row.size()) || row[std::size_t(slot)]->kortteja() == 0) return play::NoCard;
    return Tunnus(row[std::size_t(slot)]->kortit()[0]);
}

// Empty slots keep their entry as NoCard, so an index here is still a slot number.
std::vector<play::CardId> TFormVort::Lying() const {
    std::vector<play::CardId> row;
    for (int i = 0; i < ShownSlots(); ++i)
        row.push_back(CardIn(i));
    return row;
}

// Tells a face only while the card shows it; TrueFace below makes no such check, so callers that
// must not peek come here.
std::optional<play::Face> TFormVort::FaceUp(play::CardId card) const {
    const TKortti* k = Kortti(card);
    if (!k || k->Nakyy() != Kuva) return std::nullopt;
    return TrueFace(card);
}

// A hand's place is stored as its label's FocusControl, the slot it points at. The result is -1
// when that is unset or not a visible slot.
int TFormVort::HandSlot(play::Mark mark) const {
    const TLabel* ptr = mark == play::Mark::Red ? Ptr1 : Ptr2;
    const std::vector<TPakka*> row = NakyvatPaikat();
    auto it = std::find(row.begin(), row.end(), ptr->FocusControl());
    return it == row.end() ? -1 : int(it - row.begin());
}

// Equal also comes out before any comparison, when both arrows are still dark, so a caller must
// know that two cards are being pointed at, as ReportComparison makes sure.
play::Answer TFormVort::LitArrow() const {
    return ButtonLeft->Enabled()    ? play::Answer::LeftSmaller
           : ButtonRight->Enabled() ? play::Answer::RightSmaller
                                    : play::Answer::Equal;
}

// ---- The devil's door ----

play::Face TFormVort::TrueFace(play::CardId card) const {
    // The cast gives null for an unknown id too, and the answer is then a default Face.
    const auto* k = dynamic_cast<const TPeliKortti*>(Kortti(card));
    return k ? play::Face{k->Arvo(), int(k->Maa())} : play::Face{};
}

std::vector<play::CardId> TFormVort::DeckCards() const {
    std::vector<play::CardId> cards;
    for (const TKortti* k : Pakka->kortit())
        cards.push_back(Tunnus(k));
    return cards;
}

// Only value and suit change hands: the cards stay in their piles and keep their ids. Values 4 and
// 9 become 9 and 4. It refuses, changing nothing, if either card is missing or face up, or if both
// are the same card.
bool TFormVort::TradeFaces(play::CardId a, play::CardId b) {
    auto* x = dynamic_cast<TPeliKortti*>(Kortti(a));
    auto* y = dynamic_cast<TPeliKortti*>(Kortti(b));
    if (!x || !y || x == y || x->Nakyy() == Kuva || y->Nakyy() == Kuva) return false;
    const int arvo = x->Arvo();
    const TMaa maa = x->Maa();
    x->SetArvo(y->Arvo());
    x->SetMaa(y->Maa());
    y->SetArvo(arvo);
    y->SetMaa(maa);
    return true;
}

void TFormVort::NimeaSaavutettavasti() {
    // Comes first because the hands' names below call KeyboardPlay without a null test.
    KeyboardPlay = new TKeyboardPlay(*this);
    new TNarration(*this);
    Poyta->OnAccessibleName = [] { return Translate("Access", "table"); };
    for (TPakka* p : Paikat()) {
        p->SetAccessibleRole(TAccessibleRole::ListItem);
        p->OnAccessibleName = [this, p] {
            // Built anew at each request, so the name follows the cards; slots count from 0 in the
            // code and from 1 in speech.
            return Substitute(Translate("Access", "slot %1, %2"),
                              {std::to_string(PaikanNumero(p) + 1), p->PaallimmainenNimi()});
        };
    }
    Pakka->OnAccessibleName = [this] {
        return Substitute(Translate("Access", "deck, %1"), {Pakka->Lukumaara()});
    };

    PanelOsoittimet->SetAccessibleRole(TAccessibleRole::Pane);
    PanelOsoittimet->OnAccessibleName = [] { return Translate("Access", "pointer strip"); };
    // Each text spelled out where it is asked for, so that lupdate finds it.
    auto hand = [this](TLabel* mark, std::function<std::string(int)> name) {
        mark->SetAccessibleRole(TAccessibleRole::Graphic);
        mark->OnAccessibleName = [this, mark, name] {
            const play::Mark m = mark == Ptr1 ? play::Mark::Red : play::Mark::Yellow;
            const std::optional<int> choice = KeyboardPlay->Choice(m);
            // With the red hand at slot 2 and a choice of 4, this reads "red hand under slot 3, to
            // slot 5".
            return name(HandSlot(m)) +
                   (choice ? Substitute(Translate("Access", ", to slot %1"), {std::to_string(*choice + 1)})
                           : "");
        };
    };
    hand(Ptr1, [](int slot) {
        return slot < 0
                   ? Translate("Access", "red hand")
                   : Substitute(Translate("Access", "red hand under slot %1"), {std::to_string(slot + 1)});
    });
    hand(Ptr2, [](int slot) {
        return slot < 0
                   ? Translate("Access", "yellow hand")
                   : Substitute(Translate("Access", "yellow hand under slot %1"), {std::to_string(slot + 1)});
    });

    // The arrows' glyphs say nothing to the ear.
    ButtonLeft->OnAccessibleName = [] { return Translate("Access", "left card is smaller"); };
    ButtonRight->OnAccessibleName = [] { return Translate("Access", "right card is smaller"); };
    // The design's hint is Finnish on every desktop; the ear hears the desktop's language.
    for (TButton* b : {ButtonLeft, ButtonRight})
        b->OnAccessibleDescription = [] {
            return Translate("Access", "Lights on the side of the smaller pointed card");
        };

    // Each counter carries its title; the titles alone would be read twice.
    auto counter = [](TLaskuri* laskuri, TLabel* title) {
        title->SetAccessibleRole(TAccessibleRole::None);
        // A title "Osoituksia" over a count of 12 is read as "Osoituksia 12".
        laskuri->OnAccessibleName = [laskuri, title] {
            return title->Caption() + " " + std::to_string(laskuri->Count());
        };
        laskuri->OnAccessibleValue = [laskuri](int& value) {
            value = laskuri->Count();
            return true;
        };
    };
    counter(LaskuriSiirto, Label1);
    counter(LaskuriVaihto, Label2);
}
