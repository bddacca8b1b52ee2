#pragma once
// The card controls: a plain value card, a card drawn from two pictures, and the playing card.
#include "ui/Graphics.h"
#include "ui/ImageList.h"
#include "ui/PaintBox.h"

#include <cstdint>
#include <functional>
#include <string>

enum TNakyy : std::uint8_t { Piilossa, Selka, Kuva };
enum TMaa : std::uint8_t { Ruutu, Hertta, Risti, Pata };

using TKorttiMeth = std::function<void(ui::TObject* sender, TNakyy nakyy)>;

class TKortti : public ui::TPaintBox {
  public:
    explicit TKortti(ui::TComponent* AOwner, int i = 1);

    int Arvo() const { return FArvo; }
    virtual void SetArvo(int i);
    TNakyy Nakyy() const { return FNakyy; }
    virtual void SetNakyy(TNakyy n);
    virtual void Lataa();
    virtual int SortValue() const;

    TKorttiMeth OnFlip;
    // The card as a screen reader says it: its value when face up, "face down" otherwise.
    std::string AccessibleName() const override;

  protected:
    // A base constructor cannot reach the derived Lataa, so every class builds its part under this
    // tag and only the public constructor of the class being made does the single load.
    struct TLataaMyohemmin {};
    TKortti(ui::TComponent* AOwner, int i, TLataaMyohemmin);

    void Paint() override;

    int FArvo;
    TNakyy FNakyy;
};

class TKuvaKortti : public TKortti {
  public:
    explicit TKuvaKortti(ui::TComponent* AOwner, int i = 1);

    const std::string& Tausta() const { return FTausta; }
    void SetTausta(const std::string& name);
    void Lataa() override;
    // A name holding ".BMP" in any case is a file; anything else a resource of the program.
    virtual void LoadBmp(ui::TBitmap& bmp, const std::string& name);
    virtual std::string Tiedosto() const;

    // Position 0 the back, position 1 the face.
    const ui::TImageList& ImageList() const { return *FImageList; }
    // The picture drawn fills the card whenever the list holds it at the card's size.
    bool Opaque() const override;

  protected:
    // An empty back name takes the file picture of a plain picture card.
    TKuvaKortti(ui::TComponent* AOwner, int i, TLataaMyohemmin, const std::string& tausta = {});

    void Paint() override;

    std::string FTausta;
    ui::TImageList* FImageList;
};

class TPeliKortti : public TKuvaKortti {
  public:
    explicit TPeliKortti(ui::TComponent* AOwner, int i = 1, TMaa maa = Ruutu);

    TMaa Maa() const { return FMaa; }
    virtual void SetMaa(TMaa m);
    void SetArvo(int i) override;
    int SortValue() const override;
    std::string Tiedosto() const override;
    std::string AccessibleName() const override;

  protected:
    TPeliKortti(ui::TComponent* AOwner, int i, TMaa maa, TLataaMyohemmin);

    TMaa FMaa;
};
