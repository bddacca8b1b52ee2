#include "game/vortmain.h"

#include "game/AboutVort.h"
#include "game/Jako.h"
#include "game/Widening.h"
#include "motion/raahattava.h"
#include "ui/Screen.h"
#include "ui/SysUtils.h"

using namespace ui;

TFormVort* FormVort = nullptr;

TFormVort::TFormVort(TComponent* AOwner) : TForm(AOwner) {
    BuildLayout();
}

// ---- New game and dealing ----

void TFormVort::FormCreate(TObject*) {
    FKortteja = 0;
    Randomize();
    FSeuraavaJako = jako::Ensimmainen();
    uusi_peli();
    SetCaption(Caption() + ", VCL");
}

void TFormVort::uusi_peli() {
    FVaihtoKesken = false;
    Report([](play::Listener& l) { l.NewGame(); });
    ShowCards(!Hidden1->Checked());
    if (Pakka->kortteja() == 52) {
        JaaKortit();
        return;
    }
    keraa_kortit();
    siirra_kortit();
}

void TFormVort::keraa_kortit() {
    Poyta->ForEveryPakka(Bind(&TFormVort::siivoa_pakka));
}

void TFormVort::siivoa_pakka(TPakka* p) {
    if (p->kortteja() > 0) Pakka->lisaa_kortti(p->anna_kortti());
}

void TFormVort::siirra_kortit() {
    Pakka->siirra(Varasto);
    Pakka->siirra(Roskis);
}

void TFormVort::PakkaFull(TObject*, int, TKortti*) {
    JaaKortit();
}

void TFormVort::JaaKortit() {
    // Without a number asked for, the deal takes the generator's state as its number, so the draws go on as
    // the game's own sequence. The deck starts from one order, whatever the last game left, so that the
    // number alone gives the row.
    FJako = FSeuraavaJako ? *std::exchange(FSeuraavaJako, std::nullopt) : std::uint64_t(RandSeed);
    RandSeed = jako::Siemen(FJako);
    Pakka->jarjesta();
    Pakka->sekoita();
    AloitaJako();
}

void TFormVort::AloitaJako() {
    FSaapuneita = 0;
    Poyta->ForEveryPakka(Bind(&TFormVort::jaa_kortti));
    FTavoite = Pakka->MaxKortteja() - Pakka->kortteja();
}

void TFormVort::jaa_kortti(TPakka* p) {
    if (p->kortteja() != 0 || !p->Visible()) return;
    p->OnInsert = Bind(&TFormVort::JakoInsert);
    p->lisaa_kortti(Pakka->anna_kortti());
}

void TFormVort::JakoInsert(TObject*, int, TKortti*) {
    ++FSaapuneita;
    if (FSaapuneita >= FTavoite) {
        const std::vector<play::CardId> row = Lying();
        Report([&](play::Listener& l) { l.DealCompleted(row); });
        DragArrive(Ptr1, nullptr, 0);
        DragArrive(Ptr2, nullptr, 0);
        Nollaa();
    }
}

void TFormVort::Nollaa() {
    LaskuriSiirto->SetCount(0);
    LaskuriVaihto->SetCount(0);
    Report([](play::Listener& l) { l.CountersReset(); });
}

void TFormVort::ShowCards(bool show) {
    // Decide every slot from its own place first: laying out the row after each hidden slot would shift
    // the slots to its right onto places that are not theirs, and a later count would show one too many.
    Poyta->DisableAlign();
    Poyta->ForEveryPakka(show ? Bind(&TFormVort::Nayta) : Bind(&TFormVort::piilota));
    Poyta->EnableAlign();
    bool focused = ButtonPiilota->Focused() || ButtonNayta->Focused();
    ButtonPiilota->SetVisible(show);
    ButtonNayta->SetVisible(!show);
    // The keyboard focus follows the button that took the other's place.
    if (focused) SetActiveControl(show ? ButtonPiilota : ButtonNayta);
    Varasto->SetPuoli(show ? Kuva : Selka);
    Roskis->SetPuoli(show ? Kuva : Selka);
    FRivi.Reshown(Lying());
    Report([&](play::Listener& l) { l.CardsShown(show); });
}

void TFormVort::SetPuoli(TPakka* p, TNakyy face) {
    bool shown = FKortteja > 0 ? p->Left() < FKortteja * p->Width() : p->Left() + p->Width() < Poyta->Width();
    p->SetVisible(shown);
    p->SetPuoli(face);
}

void TFormVort::piilota(TPakka* p) {
    SetPuoli(p, Selka);
}
void TFormVort::Nayta(TPakka* p) {
    SetPuoli(p, Kuva);
}

void TFormVort::New1Click(TObject*) {
    uusi_peli();
}
void TFormVort::Nollaa1Click(TObject*) {
    Nollaa();
}
void TFormVort::Exit1Click(TObject*) {
    Close();
}
void TFormVort::Hidden1Click(TObject*) {
    Hidden1->SetChecked(!Hidden1->Checked());
}

void TFormVort::Cards51Click(TObject* Sender) {
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) FKortteja = int(item->Tag());
    LevennaRiville();
    // The same deal with the new count: a deal number given with a count is one a player can reach.
    FSeuraavaJako = FJako;
    uusi_peli();
}

void TFormVort::LevennaRiville() {
    // Slots dealt where the player can neither see nor press them would be a trap: the window widens just
    // enough, never narrows, and "as many as fit" needs nothing.
    const int more = FKortteja * Poytap1->Width() - Poyta->Width();
    if (FKortteja > 0 && more > 0) {
        const TRect outer = WindowBounds(*this);
        const TRect to = play::Widened(outer, more, WorkArea(*this));
        // A form's Left and Top are its frame's corner, as the window system last placed it.
        SetBounds(to.Left, to.Top, Width() + to.Width() - outer.Width(), Height());
    }
    // What the screen leaves out, the window scrolls to.
    ContentExtentChanged();
}

TSize TFormVort::ContentExtent() const {
    TSize extent = TForm::ContentExtent();
    // The table follows the window's width, so the rest of the window beside it is the same at any width.
    if (FKortteja > 0)
        extent.cx = std::max(extent.cx, FKortteja * Poytap1->Width() + Width() - Poyta->Width());
    return extent;
}

void TFormVort::About1Click(TObject*) {
    // Made when first asked for: most games never open it, and it cost the start a window.
    if (!AboutBox && Application) Application->CreateForm(AboutBox);
    if (AboutBox) AboutBox->ShowModal();
}

void TFormVort::ButtonPiilotaClick(TObject*) {
    ShowCards(false);
}
void TFormVort::ButtonNaytaClick(TObject*) {
    ShowCards(true);
}
void TFormVort::Image1Click(TObject*) {
    AloitaJako();
}

// ---- Pointers, comparison and swap ----

void TFormVort::Ptr2MouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
    if (Button != mbLeft) return;
    if (auto* mark = dynamic_cast<TControl*>(Sender)) RaahaaXY(mark, X, Y, Bind(&TFormVort::DragArrive), 0);
}

void TFormVort::PanelOsoittimetMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int) {
    TLabel* mark = Button == mbLeft ? Ptr1 : Button == mbRight ? Ptr2 : nullptr;
    if (!mark) return;
    mark->SetLeft(X - mark->Width() / 2);
    DragArrive(mark, nullptr, 0);
}

void TFormVort::DragArrive(TControl* o, TControl*, int) {
    FPtr = dynamic_cast<TLabel*>(o);
    if (!FPtr) return;
    TPoint at = ScreenToClient(o->ClientToScreen({0, 0}));
    Fx = at.X + FPtr->Width() / 2;
    Poyta->ForEveryPakka(Bind(&TFormVort::TarkistaPaikka));
    TarkistaSuunta();
    LaskuriSiirto->Inc(1);
    int slot = -1;
    for (TPakka* p : Paikat())
        if (p->Left() <= Fx && Fx < p->Left() + p->Width()) slot = PaikanNumero(p);
    play::Mark mark = FPtr == Ptr1 ? play::Mark::Red : play::Mark::Yellow;
    Report([&](play::Listener& l) { l.Placed(mark, slot); });
    ReportComparison();
}

void TFormVort::TarkistaPaikka(TPakka* p) {
    if (p->Left() <= Fx && Fx < p->Left() + p->Width()) {
        FPtr->SetFocusControl(p);
        FPtr->SetParent(PanelOsoittimet);
        FPtr->SetLeft(p->Left());
        FPtr->SetTop(0);
    }
}

void TFormVort::TarkistaSuunta() {
    auto* a = dynamic_cast<TPakka*>(Ptr1->FocusControl());
    auto* b = dynamic_cast<TPakka*>(Ptr2->FocusControl());
    if (!a || !b) return;
    p1 = a;
    p2 = b;
    if (Ptr2->Left() < Ptr1->Left()) std::swap(p1, p2);
    FVertailuun(PaikanNumero(p1), PaikanNumero(p2));
    ButtonLeft->SetEnabled(false);
    ButtonRight->SetEnabled(false);
    if (p1->anna_arvo() < p2->anna_arvo()) ButtonLeft->SetEnabled(true);
    if (p1->anna_arvo() > p2->anna_arvo()) ButtonRight->SetEnabled(true);
}

void TFormVort::ButtonLeftClick(TObject*) {
    ButtonLeft->SetEnabled(false);
    ButtonRight->SetEnabled(false);
    if (!p1 || !p2) return;
    FVaihtoKesken = true;
    Varasto->OnInsert = Bind(&TFormVort::VarastoInsert);
    Varasto->lisaa_kortti(p1->anna_kortti());
}

void TFormVort::VarastoInsert(TObject*, int, TKortti*) {
    p1->OnInsert = Bind(&TFormVort::P1Insert);
    p1->lisaa_kortti(p2->anna_kortti());
}

void TFormVort::P1Insert(TObject*, int, TKortti*) {
    p2->OnInsert = Bind(&TFormVort::P2Insert);
    p2->lisaa_kortti(Varasto->anna_kortti());
}

void TFormVort::P2Insert(TObject*, int, TKortti*) {
    Varasto->OnInsert = nullptr;
    p1->OnInsert = nullptr;
    p2->OnInsert = nullptr;
    FVaihtoKesken = false;
    TarkistaSuunta();
    LaskuriVaihto->Inc(1);
    int a = PaikanNumero(p1), b = PaikanNumero(p2);
    Report([&](play::Listener& l) { l.Swapped(a, b); });
}
