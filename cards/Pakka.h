#pragma once
// Piles of cards and the dealing deck that makes the 52 playing cards.
#include "cards/Kortti.h"
#include "ui/Panel.h"

#include <functional>
#include <vector>

using TPakkaChangeMeth = std::function<void(ui::TObject* sender, int i, TKortti* k)>;

// Index 0 is the top. Only the top card shows, in face Puoli; the cards are not owned.
class TPakka : public ui::TPanel {
  public:
    explicit TPakka(ui::TComponent* AOwner);

    TNakyy Puoli() const { return FPuoli; }
    int MaxKortteja() const { return FMaxKortteja; }
    void SetMaxKortteja(int m) { FMaxKortteja = m; }
    const std::vector<TKortti*>& kortit() const { return Fkortit; }

    TPakkaChangeMeth OnInsert, OnEmpty, OnFull, OnTake;
    // Every card that joins (k in the list) or leaves this pile, for watchers outside the rules; the
    // events above stay the rules' own.
    std::function<void(TPakka* pile, TKortti* k, bool joined)> OnWatch;

    virtual int kortteja() const;
    virtual void lisaa_loppuun(TKortti* kortti);
    virtual void lisaa_paikkaan(int i, TKortti* kortti);
    virtual void lisaa_kortti(TKortti* kortti);
    virtual TKortti* anna_kortti_i(int i);
    virtual TKortti* anna_kortti();
    virtual TKortti* anna(TKortti* k);
    virtual int anna_arvo();
    virtual int anna_arvo_i(int i);
    virtual void siirra(TPakka* p);
    virtual void sekoita();
    virtual void jarjesta();
    virtual void SetPuoli(TNakyy p);
    // The face rule over the whole pile; the control's own visibility setter stays reachable.
    using ui::TControl::SetVisible;
    virtual void SetVisible();
    virtual void aseta(int i, TKortti* kortti);
    virtual void tee_tarkistukset(TKortti* k, int i);
    virtual void sotke();
    virtual bool Kelpaako(TKortti* k);
    virtual bool SaakoOttaa(TKortti* k);

    // A screen reader hears a pile as one control: its caption, then its top card or its card count.
    std::string AccessibleName() const override;
    bool AccessibleChildren() const override { return false; }
    std::string PaallimmainenNimi() const; // the top card's name, or "empty"
    std::string Lukumaara() const;         // "no cards", "1 card", "5 cards"

  protected:
    virtual void PakkaMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                                int Y);
    virtual void PakkaMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    virtual void PakkaMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                              int Y);
    virtual void PakkaClick(ui::TObject* Sender);
    virtual void PakkaDblClick(ui::TObject* Sender);

    std::vector<TKortti*> Fkortit;
    TNakyy FPuoli = Selka;
    int FMaxKortteja = 52;
    bool FDoEvent = true;

  private:
    // Forwards k's mouse events to this pile. A card taken out inside OnInsert stays bound and may
    // outlive the pile, so each forwarding first asks whether the pile still lives.
    void SidoTapahtumat(TKortti* k);
};

// Sort order of piles: sort values ascending.
int compare(const TKortti* item1, const TKortti* item2);

class TJakoPakka : public TPakka {
  public:
    explicit TJakoPakka(ui::TComponent* AOwner);

    virtual TPeliKortti* Uusi(int i, TMaa maa);
    virtual void lisaa_kortit();
    virtual void lisaa_maa(TMaa maa);
};
