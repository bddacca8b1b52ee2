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
    // Every card lies in the deck as the deck made it, showing its first face: that face names it for good.
    for (TKortti* k : Pakka->kortit()) {
        const std::size_t id = std::size_t(k->SortValue());
        if (FKortit.size() <= id) FKortit.resize(id + 1, nullptr);
        FKortit[id] = k;
    }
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
    const play::CardId id = Tunnus(k);
    FRivi.CardMoved(id, from, to, why);
    // A swap whose next card was taken away stops here: the row is what lies on the table.
    if (why == play::Move::Swap && !VaihtoJatkuu(to)) FRivi.SwapStopped();
    for (play::Listener* l : std::vector<play::Listener*>(FListeners))
        l->CardMoved(id, from, to, why);
}

void TFormVort::ReportComparison() {
    auto* a = dynamic_cast<TPakka*>(Ptr1->FocusControl());
    auto* b = dynamic_cast<TPakka*>(Ptr2->FocusControl());
    if (!a || !b || !p1 || !p2 || p1->kortteja() == 0 || p2->kortteja() == 0) return;
    const play::CardId left = Tunnus(p1->kortit()[0]), right = Tunnus(p2->kortit()[0]);
    if (left == right) return;
    const play::Answer answer = LitArrow();
    Report([&](play::Listener& l) { l.Compared(left, right, answer); });
}

play::CardId TFormVort::Tunnus(const TKortti* k) const {
    auto it = std::find(FKortit.begin(), FKortit.end(), k);
    return k && it != FKortit.end() ? play::CardId(it - FKortit.begin()) : play::NoCard;
}

TKortti* TFormVort::Kortti(play::CardId id) const {
    return id >= 0 && id < int(FKortit.size()) ? FKortit[std::size_t(id)] : nullptr;
}

bool TFormVort::VaihtoJatkuu(play::Place landed) const {
    // Each landing's handler sends the next card, if there is one to send.
    if (landed.kind == play::Place::SwapSlot) return p2 && p2->kortteja() > 0;
    if (landed.kind == play::Place::Slot && landed.slot == PaikanNumero(p1)) return Varasto->kortteja() > 0;
    return false;
}
