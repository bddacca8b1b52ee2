/*
 * Keeps an ordered list of cards in which only index 0 shows, and reports joins and departures
 * through events. Adding comes down to lisaa_paikkaan and taking to anna_kortti_i; both set the
 * faces around the changed index first and notify afterwards. Handlers may change the pile in the
 * middle of either, so sizes are read again along the way. The dealing deck fills itself with 13
 * cards of each suit at construction.
 */
#include "cards/Pakka.h"

#include "ui/Input.h"
#include "ui/SysUtils.h"
#include "ui/Translate.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// ---- TPakka ----

TPakka::TPakka(ui::TComponent* AOwner) : ui::TPanel(AOwner) {
    SetCaption(" ");
    SetBevelOuter(ui::bvNone);
    SetParentColor(true);
    SetAccessibleRole(ui::TAccessibleRole::Graphic);
}

int TPakka::kortteja() const {
    return int(Fkortit.size());
}

void TPakka::lisaa_loppuun(TKortti* kortti) {
    lisaa_paikkaan(kortteja(), kortti);
}

void TPakka::lisaa_kortti(TKortti* kortti) {
    lisaa_paikkaan(0, kortti);
}

void TPakka::lisaa_paikkaan(int i, TKortti* kortti) {
    if (i < 0 || i > kortteja()) i = kortteja();
    if (!kortti) return;
    if (kortteja() == 0) Show();
    kortti->SetParent(this);
    // Before the insertion, because aseta hides Fkortit[0] as the old top; afterwards that would
    // be the new card.
    aseta(i, kortti);
    // Turning cards in aseta raises OnFlip, whose handler may shrink the list, so the index is
    // capped once more.
    Fkortit.insert(Fkortit.begin() + std::min<std::ptrdiff_t>(i, std::ptrdiff_t(Fkortit.size())), kortti);
    if (FDoEvent) ui::accessible::Changed(this);
    if (OnWatch && FDoEvent) OnWatch(this, kortti, true);
    if (OnInsert && FDoEvent) ui::Raise(OnInsert, this, i, kortti);
    // The count is read after OnInsert has run: with a maximum of 52 the 52nd card raises OnFull,
    // unless that handler has already taken one away.
    if (kortteja() >= FMaxKortteja && OnFull && FDoEvent) ui::Raise(OnFull, this, i, kortti);
    // Only now: a handler above may already have taken the card away, and it still reaches this pile.
    SidoTapahtumat(kortti);
}

void TPakka::SidoTapahtumat(TKortti* k) {
    ui::TAlive<TPakka> w(this);
    k->OnClick = [w](ui::TObject* s) {
        if (TPakka* p = w.Get()) p->PakkaClick(s);
    };
    k->OnDblClick = [w](ui::TObject* s) {
        if (TPakka* p = w.Get()) p->PakkaDblClick(s);
    };
    k->OnMouseDown = [w](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
        if (TPakka* p = w.Get()) p->PakkaMouseDown(s, b, sh, x, y);
    };
    k->OnMouseUp = [w](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
        if (TPakka* p = w.Get()) p->PakkaMouseUp(s, b, sh, x, y);
    };
    k->OnMouseMove = [w](ui::TObject* s, ui::TShiftState sh, int x, int y) {
        if (TPakka* p = w.Get()) p->PakkaMouseMove(s, sh, x, y);
    };
}

TKortti* TPakka::anna_kortti_i(int i) {
    if (kortteja() == 0) return nullptr;
    if (i < 0 || i > kortteja() - 1) i = kortteja() - 1;
    // A capture held for the leaving card or for this pile ends here, so that the card's press no longer
    // binds the mouse; one that any other control holds (a drag under way elsewhere) stays.
    ui::TControl* kaappaaja = ui::GetCaptureControl();
    if (kaappaaja && (kaappaaja == Fkortit[std::size_t(i)] || kaappaaja == this)) {
        ui::SetCaptureControl(nullptr);
        // A capture that code set, with a button held, gets its release now, and its handler may change
        // this pile.
        if (kortteja() == 0) return nullptr;
        if (i > kortteja() - 1) i = kortteja() - 1;
    }
    TKortti* k = Fkortit[std::size_t(i)];
    k->OnClick = nullptr;
    k->OnDblClick = nullptr;
    k->OnMouseDown = nullptr;
    k->OnMouseUp = nullptr;
    k->OnMouseMove = nullptr;
    Fkortit.erase(Fkortit.begin() + i);
    // Runs after the erase, so when i is 0 the card now at index 0 is the one that lay below, and
    // it is turned to FPuoli.
    tee_tarkistukset(k, i);
    if (FDoEvent) ui::accessible::Changed(this);
    if (OnWatch && FDoEvent) OnWatch(this, k, false);
    if (OnTake && FDoEvent) ui::Raise(OnTake, this, 0, k);
    if (OnEmpty && FDoEvent && kortteja() == 0) ui::Raise(OnEmpty, this, 0, k);
    return k;
}

std::string TPakka::PaallimmainenNimi() const {
    return Fkortit.empty() ? ui::Translate("Access", "empty") : Fkortit[0]->AccessibleName();
}

std::string TPakka::Lukumaara() const {
    if (Fkortit.empty()) return ui::Translate("Access", "no cards");
    if (Fkortit.size() == 1) return ui::Translate("Access", "1 card");
    return ui::Substitute(ui::Translate("Access", "%1 cards"), {std::to_string(Fkortit.size())});
}

std::string TPakka::AccessibleName() const {
    if (OnAccessibleName) return OnAccessibleName();
    // A name of blanks, like the caption set in the constructor, counts as none.
    std::string nimi = ui::Trim(ui::TControl::AccessibleName());
    if (nimi.empty()) return PaallimmainenNimi();
    nimi += ", " + Lukumaara();
    // Face up, the top card shows to the eye: say it too.
    if (!Fkortit.empty() && FPuoli == Kuva) nimi += ", " + Fkortit[0]->AccessibleName();
    return nimi;
}

TKortti* TPakka::anna_kortti() {
    return anna_kortti_i(0);
}

TKortti* TPakka::anna(TKortti* k) {
    int n = kortteja();
    for (int i = 0; i < n; ++i)
        if (Fkortit[std::size_t(i)] == k) return anna_kortti_i(i);
    return nullptr;
}

int TPakka::anna_arvo() {
    return anna_arvo_i(0);
}

int TPakka::anna_arvo_i(int i) {
    if (kortteja() == 0) return 0;
    if (i < 0 || i > kortteja() - 1) i = kortteja() - 1;
    return Fkortit[std::size_t(i)]->Arvo();
}

void TPakka::siirra(TPakka* p) {
    // Moving top to top reverses the order: 1, 2, 3 from p end as 3, 2, 1 when each joins at once.
    // Given itself, the pile would put back each card it took and the loop would not end.
    if (!p || p == this) return;
    while (p->kortteja() > 0)
        lisaa_kortti(p->anna_kortti());
}

void TPakka::sekoita() {
    // Each step takes a card out and puts it back, so with events on a one-card pile would raise
    // OnEmpty and a full one OnFull.
    FDoEvent = false;
    sotke();
    FDoEvent = true;
}

// With three cards the first pick is from 0 to 2, the next from 0 to 1, and the last is 0. A card
// taken out keeps this pile as its parent, so in a gliding pile too it rejoins at once.
void TPakka::sotke() {
    // Each step moves one not yet moved card to the bottom; those left are always at 0 .. n-1.
    for (int n = kortteja(); n >= 1; --n)
        lisaa_loppuun(anna_kortti_i(ui::Random(n)));
}

int compare(const TKortti* item1, const TKortti* item2) {
    // In 64 bits the difference cannot overflow, and clamping keeps its sign: 2,000,000,000
    // against -2,000,000,000 differ by 4,000,000,000, which becomes INT_MAX, where a bare cast to
    // a 32-bit int would turn negative.
    std::int64_t d = std::int64_t(item1->SortValue()) - item2->SortValue();
    return int(std::clamp<std::int64_t>(d, INT_MIN, INT_MAX));
}

void TPakka::jarjesta() {
    std::sort(Fkortit.begin(), Fkortit.end(),
              [](const TKortti* a, const TKortti* b) { return compare(a, b) < 0; });
    SetVisible();
}

void TPakka::SetPuoli(TNakyy p) {
    FPuoli = p;
    SetVisible();
}

void TPakka::SetVisible() {
    for (std::size_t j = 0; j < Fkortit.size(); ++j)
        Fkortit[j]->SetNakyy(j == 0 ? FPuoli : Piilossa);
}

void TPakka::aseta(int i, TKortti* kortti) {
    if (i != 0) {
        kortti->SetNakyy(Piilossa);
        return;
    }
    if (kortteja() > 0) Fkortit[0]->SetNakyy(Piilossa);
    kortti->SetNakyy(FPuoli);
}

void TPakka::tee_tarkistukset(TKortti*, int i) {
    if (kortteja() > 0 && i == 0) Fkortit[0]->SetNakyy(FPuoli);
}

bool TPakka::Kelpaako(TKortti*) {
    return kortteja() < FMaxKortteja;
}

bool TPakka::SaakoOttaa(TKortti*) {
    return true;
}

void TPakka::PakkaMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                            int Y) {
    // Sender stays the card, not the pile, so a handler can tell which card was hit.
    ui::Raise(OnMouseDown, Sender, Button, Shift, X, Y);
}

void TPakka::PakkaMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y) {
    ui::Raise(OnMouseMove, Sender, Shift, X, Y);
}

void TPakka::PakkaMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) {
    ui::Raise(OnMouseUp, Sender, Button, Shift, X, Y);
}

void TPakka::PakkaClick(ui::TObject* Sender) {
    ui::Raise(OnClick, Sender);
}

void TPakka::PakkaDblClick(ui::TObject* Sender) {
    ui::Raise(OnDblClick, Sender);
}

// ---- TJakoPakka ----

TJakoPakka::TJakoPakka(ui::TComponent* AOwner) : TPakka(AOwner) {
    // In a constructor virtual calls stop at this class, so a derived deck's override of Uusi or
    // lisaa_paikkaan takes no part in these insertions.
    lisaa_kortit();
}

TPeliKortti* TJakoPakka::Uusi(int i, TMaa maa) {
    return new TPeliKortti(this, i, maa);
}

void TJakoPakka::lisaa_maa(TMaa maa) {
    for (int i = 1; i <= 13; ++i)
        lisaa_kortti(Uusi(i, maa));
}

// Each card goes on top of the last, so the deck starts with the king of Pata at index 0 and the
// ace of Ruutu at 51.
void TJakoPakka::lisaa_kortit() {
    for (TMaa maa : {Ruutu, Hertta, Risti, Pata})
        lisaa_maa(maa);
}
