#pragma once
// The main window: the table, the pointer strip, the deck, the swap slot, the waste pile and the rules.
#include "cards/APakka.h"
#include "cards/Poyta.h"
#include "cards/Raahausp.h"
#include "game/Game.h"
#include "game/KeyboardPlay.h"
#include "game/SlotMarks.h"
#include "game/laskuri.h"
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menus.h"
#include "ui/Panel.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TFormVort : public ui::TForm, public play::Game, public play::Dealer {
  public:
    explicit TFormVort(ui::TComponent* AOwner);
    // Owned components go while the window is whole: listeners among them take themselves off its list.
    ~TFormVort() override { DestroyComponents(); }

    // The window's components, filled by the layout.
    ui::TPanel* Panel1;
    TPoyta* Poyta;
    TRaahausPakka *Poytap1, *Poytap2, *Poytap3, *Poytap4, *Poytap5, *Poytap6, *Poytap7, *Poytap8, *Poytap9,
        *Poytap10, *Poytap11, *Poytap12;
    ui::TMainMenu* MainMenu1;
    ui::TMenuItem *File1, *New1, *Exit1, *Options1, *Help1;
    TAJakoPakka* Pakka;
    ui::TMenuItem* About1;
    ui::TButton *ButtonPiilota, *ButtonNayta;
    TRaahausPakka* Varasto;
    ui::TMenuItem* Hidden1;
    ui::TPanel* PanelOsoittimet;
    ui::TLabel *Ptr2, *Ptr1;
    ui::TButton *ButtonLeft, *ButtonRight;
    TLaskuri *LaskuriSiirto, *LaskuriVaihto;
    ui::TMenuItem* Nollaa1;
    ui::TLabel *Label1, *Label2;
    ui::TMenuItem *Cards121, *Cards61, *Cards51;
    TRaahausPakka* Roskis;
    ui::TMenuItem *Cards81, *Cards151, *CardsFull1;
    TRaahausPakka *RaahausPakka1, *RaahausPakka2, *RaahausPakka3;
    ui::TImage* Image1;

    // Start-up, options and commands.
    void FormCreate(ui::TObject* Sender);
    void New1Click(ui::TObject* Sender);
    void Nollaa1Click(ui::TObject* Sender);
    void Exit1Click(ui::TObject* Sender);
    void About1Click(ui::TObject* Sender);
    void Hidden1Click(ui::TObject* Sender);
    void Cards51Click(ui::TObject* Sender);
    void ButtonPiilotaClick(ui::TObject* Sender);
    void ButtonNaytaClick(ui::TObject* Sender);
    void Image1Click(ui::TObject* Sender);
    void PakkaFull(ui::TObject* sender, int i, TKortti* k);
    void JakoInsert(ui::TObject* sender, int i, TKortti* k);

    void uusi_peli();
    void keraa_kortit();
    void siivoa_pakka(TPakka* p);
    void siirra_kortit();
    void JaaKortit();
    void AloitaJako();
    void jaa_kortti(TPakka* p);
    void ShowCards(bool show);
    void SetPuoli(TPakka* p, TNakyy face);
    void piilota(TPakka* p);
    void Nayta(TPakka* p);
    void Nollaa();
    // Widens the window so that a chosen count's slots can all be seen, as far as the screen allows.
    void LevennaRiville();
    ui::TSize ContentExtent() const override;

    // Pointers, comparison and swap.
    void Ptr2MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void PanelOsoittimetMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                                  int Y);
    void DragArrive(ui::TControl* o, ui::TControl* wnd, int data);
    void TarkistaPaikka(TPakka* p);
    void TarkistaSuunta();
    void ButtonLeftClick(ui::TObject* Sender);
    void VarastoInsert(ui::TObject* sender, int i, TKortti* k);
    void P1Insert(ui::TObject* sender, int i, TKortti* k);
    void P2Insert(ui::TObject* sender, int i, TKortti* k);

    // Play by keyboard, around the mouse's game (game/KeyboardPlay.h).
    bool KeyDown(int key, ui::TShiftState shift) override;
    TKeyboardPlay* KeyboardPlay = nullptr;

    // The slots of the table from the left, all of them, and those shown now.
    std::vector<TPakka*> Paikat() const;
    std::vector<TPakka*> NakyvatPaikat() const;
    // A slot's place from the left, or -1 for a pile that is not a slot.
    int PaikanNumero(const TPakka* p) const;
    // A card's identity, and the card of one.
    play::CardId Tunnus(const TKortti* k) const;
    TKortti* Kortti(play::CardId id) const;

    // The way in from outside the rules (game/Game.h); vortmain_access.cpp.
    void AddListener(play::Listener* l) override;
    void RemoveListener(play::Listener* l) override;
    ui::THook<ui::TObject*>& PlayerInput() override { return OnInput; }
    ui::TForm& Window() override { return *this; }
    void AddMenu(ui::TMenuItem* menu) override;
    void PlaceHand(play::Mark mark, int slot) override;
    bool PressLitArrow() override;
    void ShowRow(bool faceUp) override;
    void NewGame() override { uusi_peli(); }
    void NewGame(int cards, std::optional<std::uint64_t> deal) override;
    void MarkSlots(int slotA, int slotB) override;
    void ClearMarks() override;
    // The aid's mark on the strip; none until one is first asked for.
    TSlotMarks* SlotMarks() const { return FMerkit; }
    int ShownSlots() const override { return int(NakyvatPaikat().size()); }
    play::CardId CardIn(int slot) const override;
    std::optional<play::Face> FaceUp(play::CardId card) const override;
    int HandSlot(play::Mark mark) const override;
    play::Answer LitArrow() const override;
    bool Dealing() const override { return FSaapuneita < FTavoite; }
    bool Swapping() const override { return FVaihtoKesken; }
    bool FaceDownStart() const override { return Hidden1->Checked(); }
    int CardCount() const override { return FKortteja; }
    std::uint64_t DealNumber() const override { return FJako; }
    int Placements() const override { return LaskuriSiirto->Count(); }
    int Swaps() const override { return LaskuriVaihto->Count(); }
    const play::Row& DealtRow() const override { return FRivi; }
    play::Face TrueFace(play::CardId card) const override;
    std::vector<play::CardId> DeckCards() const override;
    bool TradeFaces(play::CardId a, play::CardId b) override;
    ui::THook<int, int>& BeforeCompare() override { return FVertailuun; }

  private:
    void BuildLayout();
    // Names, roles and values that a screen reader reads for the window's controls.
    void NimeaSaavutettavasti();
    // Binds a method of this window as an event.
    template <class R, class... A> std::function<R(A...)> Bind(R (TFormVort::*m)(A...)) {
        return [this, m](A... a) { return (this->*m)(a...); };
    }

    int FKortteja = 0;
    ui::TLabel* FPtr = nullptr;
    int Fx = 0;
    TPakka* p1 = nullptr;
    TPakka* p2 = nullptr;
    int FSaapuneita = 0;
    int FTavoite = 0;
    std::uint64_t FJako = 0;
    std::optional<std::uint64_t> FSeuraavaJako;

    // The row hears first, so a listener asking for it hears the row as the report leaves it.
    template <class F> void Report(F&& f) {
        f(static_cast<play::Listener&>(FRivi));
        for (play::Listener* l : std::vector<play::Listener*>(FListeners))
            f(*l);
    }
    void WatchPiles();
    void Watch(TPakka* pile, TKortti* k, bool joined);
    play::Place Paikka(const TPakka* p) const;
    void ReportComparison();
    // The cards lying in the shown slots now, NoCard where one is empty.
    std::vector<play::CardId> Lying() const;
    // Whether the swap goes on from the card that just landed there.
    bool VaihtoJatkuu(play::Place landed) const;
    std::vector<play::Listener*> FListeners;
    std::vector<std::pair<TKortti*, play::Place>> FLahdot; // cards on their way, and where they left
    bool FVaihtoKesken = false;
    play::Row FRivi;
    ui::THook<int, int> FVertailuun;
    std::vector<TKortti*> FKortit; // by identity
    TSlotMarks* FMerkit = nullptr;
};

extern TFormVort* FormVort;
