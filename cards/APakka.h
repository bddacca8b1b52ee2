#pragma once
// Piles whose incoming cards glide across the window and join on arrival.
#include "cards/Pakka.h"

namespace ui {
class TControl;
}

// The part both gliding piles share, whatever pile they build on.
template <class Base> class TGliding : public Base {
  public:
    using Base::Base;

    int Speed() const { return FSpeed; }
    void SetSpeed(int v) { FSpeed = v; }

    // A card shown elsewhere on the window glides here first; a new or own card joins at once.
    void lisaa_paikkaan(int i, TKortti* kortti) override;
    // Where a glide ends: the card joins the list at the index asked for at its start.
    virtual void Arrive(ui::TControl* o, int i);

  private:
    int FSpeed = 0;
};

class TAPakka : public TGliding<TPakka> {
  public:
    using TGliding<TPakka>::TGliding;
};

class TAJakoPakka : public TGliding<TJakoPakka> {
  public:
    using TGliding<TJakoPakka>::TGliding;
};

extern template class TGliding<TPakka>;
extern template class TGliding<TJakoPakka>;
