/*
 * Sends a card that still has another parent on a glide and inserts it on arrival, while a new or
 * own card goes straight into the pile.
 */
#include "cards/APakka.h"

#include "motion/Liikkuva.h"

template <class Base> void TGliding<Base>::lisaa_paikkaan(int i, TKortti* kortti) {
    if (!kortti) return;
    if (!kortti->Parent() || kortti->Parent() == this) {
        // Qualified, the call reaches the plain insertion and does not come back to this override.
        TPakka::lisaa_paikkaan(i, kortti);
        return;
    }
    kortti->SetVisible(true);
    bool started = Kuljeta(
        kortti, this, [this](ui::TControl* o, int data) { Arrive(o, data); }, i, FSpeed);
    // A glide that cannot start must not leave the card outside every pile.
    if (!started && kortti->Parent() != this) {
        kortti->SetParent(nullptr);
        TPakka::lisaa_paikkaan(i, kortti);
    }
}

template <class Base> void TGliding<Base>::Arrive(ui::TControl* o, int i) {
    if (auto* k = dynamic_cast<TKortti*>(o)) TPakka::lisaa_paikkaan(i, k);
}

template class TGliding<TPakka>;
template class TGliding<TJakoPakka>;
