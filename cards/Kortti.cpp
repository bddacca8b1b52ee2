/*
 * Holds a card's value and face state and draws it, either as a number in a rectangle or from a
 * list of two pictures. A change of value, suit or back goes through the virtual Lataa, which in
 * picture cards rebuilds the list and asks the virtual Tiedosto for the face's name. A change of
 * face loads nothing and only picks the other picture at the next paint.
 */
#include "cards/Kortti.h"

#include "ui/SysUtils.h"
#include "ui/Translate.h"

// ---- TKortti ----

TKortti::TKortti(ui::TComponent* AOwner, int i, TLataaMyohemmin)
    : ui::TPaintBox(AOwner), FArvo(i), FNakyy(Piilossa) {
    // Matches the starting face Piilossa: SetNakyy returns early on an unchanged face, so it would
    // not hide a new card by itself.
    SetVisible(false);
    SetBounds(Left(), Top(), 50, 100);
}

TKortti::TKortti(ui::TComponent* AOwner, int i) : TKortti(AOwner, i, TLataaMyohemmin{}) {
    Lataa();
}

void TKortti::SetArvo(int i) {
    if (i == FArvo) return;
    FArvo = i;
    Lataa();
}

void TKortti::SetNakyy(TNakyy n) {
    if (n == FNakyy) return;
    FNakyy = n;
    SetVisible(n != Piilossa);
    Invalidate();
    // Raised last, so a handler finds the new face and visibility already set.
    ui::Raise(OnFlip, this, n);
}

void TKortti::Lataa() {
    Invalidate();
}

int TKortti::SortValue() const {
    return FArvo;
}

void TKortti::Paint() {
    ui::TPaintBox::Paint();
    std::string teksti = ui::IntToStr(FArvo);
    ui::TSize koko = Canvas().TextExtent(teksti);
    Canvas().Brush.Color = Color();
    Canvas().Pen.Style = ui::psSolid;
    Canvas().Rectangle(0, 0, Width(), Height());
    if (FNakyy == Kuva) Canvas().TextOut((Width() - koko.cx) / 2, (Height() - koko.cy) / 2, teksti);
}

// ---- TKuvaKortti ----

TKuvaKortti::TKuvaKortti(ui::TComponent* AOwner, int i, TLataaMyohemmin, const std::string& tausta)
    : TKortti(AOwner, i, TLataaMyohemmin{}), FTausta(tausta.empty() ? "ktausta.bmp" : tausta),
      FImageList(new ui::TImageList(this)) {}

TKuvaKortti::TKuvaKortti(ui::TComponent* AOwner, int i) : TKuvaKortti(AOwner, i, TLataaMyohemmin{}) {
    Lataa();
}

void TKuvaKortti::SetTausta(const std::string& name) {
    FTausta = name;
    Lataa();
}

void TKuvaKortti::Lataa() {
    FImageList->Clear();
    ui::TBitmap bmp;
    LoadBmp(bmp, FTausta);
    // Two-colour faces must keep their table's colours instead of drawing black and white.
    bmp.SetMonochrome(false);
    // The back's picture sets the size of the card and then of the list, so it has to load before
    // the face.
    SetBounds(Left(), Top(), bmp.Width(), bmp.Height());
    FImageList->SetWidth(Width());
    FImageList->SetHeight(Height());
    FImageList->Add(bmp);
    LoadBmp(bmp, Tiedosto());
    bmp.SetMonochrome(false);
    FImageList->Add(bmp);
    Invalidate();
}

void TKuvaKortti::LoadBmp(ui::TBitmap& bmp, const std::string& name) {
    std::string iso = ui::UpperCase(name);
    // The upper-case copy serves this test and the resource lookup; a file is opened under the
    // name as given, since case can matter there.
    if (ui::Pos(".BMP", iso) > 0)
        bmp.LoadFromFile(name);
    else
        bmp.LoadFromResourceName(iso);
}

namespace {
// Appending in place: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string&&.
std::string KaksiNumeroa(const char* alku, int arvo, const char* loppu) {
    // With "card", 7 and ".bmp" this gives "card07.bmp"; 12 needs no padding and gives
    // "card12.bmp".
    std::string s = alku;
    if (arvo < 10) s += '0';
    s += ui::IntToStr(arvo);
    s += loppu;
    return s;
}
} // namespace

std::string TKuvaKortti::Tiedosto() const {
    return KaksiNumeroa("card", FArvo, ".bmp");
}

void TKuvaKortti::Paint() {
    FImageList->Draw(Canvas(), 0, 0, FNakyy == Kuva ? 1 : 0);
}

bool TKuvaKortti::Opaque() const {
    // The face is picture 1 and needs two in the list, the back only one; right after Clear in
    // Lataa the answer is false.
    return FImageList->Count() > (FNakyy == Kuva ? 1 : 0) && FImageList->Width() >= Width() &&
           FImageList->Height() >= Height();
}

// ---- TPeliKortti ----

TPeliKortti::TPeliKortti(ui::TComponent* AOwner, int i, TMaa maa, TLataaMyohemmin)
    : TKuvaKortti(AOwner, i, TLataaMyohemmin{}, "ktausta"), FMaa(maa) {}

TPeliKortti::TPeliKortti(ui::TComponent* AOwner, int i, TMaa maa)
    : TPeliKortti(AOwner, i, maa, TLataaMyohemmin{}) {
    Lataa();
}

void TPeliKortti::SetArvo(int i) {
    if (i == FArvo || i < 1 || i > 13) return;
    FArvo = i;
    Lataa();
}

void TPeliKortti::SetMaa(TMaa m) {
    if (m == FMaa) return;
    FMaa = m;
    Lataa();
}

int TPeliKortti::SortValue() const {
    // Each suit takes a block of 13: the five of Hertta gives 1 * 13 + 5 - 1 = 17, and the whole
    // deck fills 0 to 51 without overlap.
    return int(FMaa) * 13 + FArvo - 1;
}

std::string TPeliKortti::Tiedosto() const {
    const char* kirjain = FMaa == Ruutu ? "d" : FMaa == Hertta ? "h" : FMaa == Risti ? "c" : "s";
    // Without an extension LoadBmp looks for a resource: the five of Hertta becomes "h05", looked
    // up as "H05".
    return KaksiNumeroa(kirjain, FArvo, "");
}

namespace {
std::string ArvonNimi(int arvo) {
    using ui::TranslateLater;
    static const char* const nimet[] = {TranslateLater("Access", "ace"),   TranslateLater("Access", "two"),
                                        TranslateLater("Access", "three"), TranslateLater("Access", "four"),
                                        TranslateLater("Access", "five"),  TranslateLater("Access", "six"),
                                        TranslateLater("Access", "seven"), TranslateLater("Access", "eight"),
                                        TranslateLater("Access", "nine"),  TranslateLater("Access", "ten"),
                                        TranslateLater("Access", "jack"),  TranslateLater("Access", "queen"),
                                        TranslateLater("Access", "king")};
    // The table starts at the ace, hence arvo - 1; a plain card may hold a value outside 1 to 13,
    // which is then said in digits.
    return arvo >= 1 && arvo <= 13 ? ui::Translate("Access", nimet[arvo - 1]) : std::to_string(arvo);
}
} // namespace

std::string TKortti::AccessibleName() const {
    return FNakyy == Kuva ? ArvonNimi(FArvo) : ui::Translate("Access", "face down");
}

std::string TPeliKortti::AccessibleName() const {
    if (FNakyy != Kuva) return TKortti::AccessibleName();
    using ui::TranslateLater;
    // In the order of TMaa, whose value is the index.
    static const char* const maat[] = {TranslateLater("Access", "diamonds"),
                                       TranslateLater("Access", "hearts"), TranslateLater("Access", "clubs"),
                                       TranslateLater("Access", "spades")};
    return ui::Substitute(ui::Translate("Access", "%1 of %2"),
                          {ArvonNimi(FArvo), ui::Translate("Access", maat[std::size_t(FMaa) % 4])});
}
