// The main window's reports of play to its listeners; the rules stay in vortmain.cpp.
#include "game/vortmain.h"

#include <algorithm>

void TFormVort::AddListener(play::Listener* l) {
    if (l && std::find(FListeners.begin(), FListeners.end(), l) == FListeners.end()) FListeners.push_back(l);
}

void TFormVort::RemoveListener(play::Listener* l) {
    std::erase(FListeners, l);
}

std::vector<TPakka*> TFormVort::Paikat() const {
    std::vector<TPakka*> slots;
    Poyta->ForEveryPakka([&](TPakka* p) { slots.push_back(p); });
    std::stable_sort(slots.begin(), slots.end(), [](TPakka* a, TPakka* b) { return a->Left() < b->Left(); });
    return slots;
}

std::vector<TPakka*> TFormVort::NakyvatPaikat() const {
    std::vector<TPakka*> shown = Paikat();
    std::erase_if(shown, [](TPakka* p) { return !p->Visible(); });
    return shown;
}

int TFormVort::PaikanNumero(const TPakka* p) const {
    std::vector<TPakka*> slots = Paikat();
    auto it = std::find(slots.begin(), slots.end(), p);
    return it == slots.end() ? -1 : int(it - slots.begin());
}

play::Place TFormVort::Paikka(const TPakka* p) const {
    if (p == Pakka) return {play::Place::Deck};
    if (p == Varasto) return {play::Place::SwapSlot};
    if (p == Roskis) return {play::Place::Waste};
    int slot = PaikanNumero(p);
    return slot >= 0 ? play::Place{play::Place::Slot, slot} : play::Place{};
}

void TFormVort::WatchPiles() {
    auto watch = [this](TPakka* pile, TKortti* k, bool joined) { Watch(pile, k, joined); };
    for (TPakka* p : Paikat())
        p->OnWatch = watch;
    for (TPakka* p :
         {static_cast<TPakka*>(Pakka), static_cast<TPakka*>(Varasto), static_cast<TPakka*>(Roskis)})
        p->OnWatch = watch;
}

// A card leaves one pile and joins another later, after its glide; the move is reported when it lands.
void TFormVort::Watch(TPakka* pile, TKortti* k, bool joined) {
    auto it = std::find_if(FLahdot.begin(), FLahdot.end(), [k](const auto& e) { return e.first == k; });
    if (!joined) {
        if (it != FLahdot.end())
            it->second = Paikka(pile);
        else
            FLahdot.emplace_back(k, Paikka(pile));
        return;
    }
    if (it == FLahdot.end()) return; // a card joining its first pile
    play::Place from = it->second, to = Paikka(pile);
    FLahdot.erase(it);
    play::Move why =
        to.kind == play::Place::Deck     ? play::Move::Gather
        : from.kind == play::Place::Deck ? play::Move::Deal
        : FVaihtoKesken && (from.kind == play::Place::SwapSlot || to.kind == play::Place::SwapSlot ||
                            (from.slot == PaikanNumero(p2) && to.slot == PaikanNumero(p1)))
            ? play::Move::Swap
            : play::Move::Hand;
    Report([&](play::Listener& l) { l.CardMoved(k, from, to, why); });
}

void TFormVort::ReportComparison() {
    auto* a = dynamic_cast<TPakka*>(Ptr1->FocusControl());
    auto* b = dynamic_cast<TPakka*>(Ptr2->FocusControl());
    if (!a || !b || !p1 || !p2 || p1->kortteja() == 0 || p2->kortteja() == 0) return;
    TKortti* left = p1->kortit()[0];
    TKortti* right = p2->kortit()[0];
    if (left == right) return;
    play::Answer answer = ButtonLeft->Enabled()    ? play::Answer::LeftSmaller
                          : ButtonRight->Enabled() ? play::Answer::RightSmaller
                                                   : play::Answer::Equal;
    Report([&](play::Listener& l) { l.Compared(left, right, answer); });
}
