/*
 * Exchanges two cards' value and suit through their setters.
 */
#include "game/Paholainen.h"

#include "cards/Kortti.h"

bool VaihdaKasvot(TKortti* a, TKortti* b) {
    auto* x = dynamic_cast<TPeliKortti*>(a);
    auto* y = dynamic_cast<TPeliKortti*>(b);
    // A null pointer fails the cast too, so it is refused here.
    if (!x || !y || x->Nakyy() == Kuva || y->Nakyy() == Kuva) return false;
    const int arvo = x->Arvo();
    const TMaa maa = x->Maa();
    x->SetArvo(y->Arvo());
    x->SetMaa(y->Maa());
    y->SetArvo(arvo);
    y->SetMaa(maa);
    return true;
}
