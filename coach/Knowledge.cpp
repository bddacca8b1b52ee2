#include "coach/Knowledge.h"

#include "learn/Bounds.h"
#include "learn/FewestSwaps.h"

#include <algorithm>
#include <cmath>

namespace coach {

namespace {
learn::Answer ToLearn(play::Answer a) {
    switch (a) {
    case play::Answer::LeftSmaller:
        return learn::Answer::LeftSmaller;
    case play::Answer::RightSmaller:
        return learn::Answer::RightSmaller;
    case play::Answer::Equal:
        break;
    }
    return learn::Answer::Equal;
}

int Bounded(int n) {
    return std::clamp(n, 0, learn::MaxBoundCards);
}
} // namespace

Knowledge::Knowledge(ValueOf valueOf, ShownRow shownRow)
    : FValueOf(std::move(valueOf)), FShownRow(std::move(shownRow)) {}

void Knowledge::NewGame() {
    FFacts.clear();
    FRow.clear();
    FStartRow.clear();
    FRecent.clear();
    FDealing = true;
    FContradictions = 0;
    // The counts go on, as the game's own counters do, until the deal completes and resets them.
    Changed();
}

void Knowledge::DealCompleted(const std::vector<TKortti*>& row) {
    FRow = row;
    FDealing = false;
    Changed();
}

void Knowledge::Placed(play::Mark, int) {
    ++FPlacements;
    Changed();
}

void Knowledge::Compared(TKortti* left, TKortti* right, play::Answer answer) {
    ++FComparisons;
    learn::Recorded r = FFacts.record(IdOf(left), IdOf(right), ToLearn(answer), RowIds());
    if (!r.consistent) {
        // The values never change, so only a card mistaken for another could get here.
        ++FContradictions;
    } else {
        if (r.wasted) ++FWasted;
        FRecent.push_front({left, right, SlotOf(left), SlotOf(right), answer, r.bits, r.wasted});
        if (FRecent.size() > RecentKept) FRecent.pop_back();
    }
    Changed();
}

void Knowledge::CardMoved(TKortti* card, play::Place from, play::Place to, play::Move why) {
    if (why == play::Move::Hand) ++FHandMoves;
    if (!FDealing) {
        if (from.kind == play::Place::Slot && from.slot >= 0 && from.slot < int(FRow.size()) &&
            FRow[std::size_t(from.slot)] == card)
            FRow[std::size_t(from.slot)] = nullptr;
        if (to.kind == play::Place::Slot && to.slot >= 0) {
            std::replace(FRow.begin(), FRow.end(), card, static_cast<TKortti*>(nullptr));
            if (to.slot >= int(FRow.size())) FRow.resize(std::size_t(to.slot) + 1, nullptr);
            FRow[std::size_t(to.slot)] = card;
        }
    }
    Changed();
}

void Knowledge::Swapped(int, int) {
    ++FSwaps;
    Changed();
}

void Knowledge::CardsShown(bool shown) {
    FShown = shown;
    if (!FDealing && FShownRow) FRow = FShownRow();
    Changed();
}

void Knowledge::CountersReset() {
    FPlacements = FComparisons = FWasted = FSwaps = FHandMoves = 0;
    FStartRow = FRow;
    Changed();
}

int Knowledge::IdOf(const TKortti* card) const {
    auto it = FIds.find(card);
    if (it != FIds.end()) return it->second;
    const int id = int(FIds.size());
    FIds.emplace(card, id);
    return id;
}

int Knowledge::SlotOf(const TKortti* card) const {
    auto it = std::find(FRow.begin(), FRow.end(), card);
    return it == FRow.end() ? -1 : int(it - FRow.begin());
}

std::vector<int> Knowledge::RowIds() const {
    std::vector<int> ids;
    for (const TKortti* k : FRow)
        ids.push_back(k ? IdOf(k) : learn::NoCard);
    return ids;
}

int Knowledge::Cards() const {
    return int(std::count_if(FRow.begin(), FRow.end(), [](auto* k) { return k; }));
}

double Knowledge::BitsInAll() const {
    double bits = 0.0;
    for (int k = 2; k <= Cards(); ++k)
        bits += std::log2(double(k));
    return bits;
}

int Knowledge::CeilLog2Factorial() const {
    return learn::ceilLog2Factorial(Bounded(Cards()));
}
int Knowledge::FewestComparisons() const {
    return learn::fewestComparisons(Bounded(Cards()));
}

const Knowledge::Derived& Knowledge::Figures() const {
    if (!FDerived) {
        const std::vector<int> ids = RowIds();
        FDerived = Derived{FFacts.bitsLearned(ids), FFacts.ordersLeft(ids), FFacts.provenInOrder(ids)};
    }
    return *FDerived;
}

std::optional<std::vector<int>> Knowledge::ShownValues() const {
    if (!FShown || FDealing || !FValueOf) return std::nullopt;
    std::vector<int> v;
    for (const TKortti* k : FRow)
        v.push_back(k ? FValueOf(k) : 0);
    return v;
}

std::optional<Check> Knowledge::Checked() const {
    if (!FShown || FDealing || !FValueOf) return std::nullopt;
    auto values = [&](const std::vector<TKortti*>& row) {
        std::vector<int> v;
        for (const TKortti* k : row)
            if (k) v.push_back(FValueOf(k));
        return v;
    };
    const std::vector<int> now = values(FRow);
    Check c;
    for (std::size_t i = 0; i < now.size(); ++i)
        for (std::size_t j = i + 1; j < now.size(); ++j)
            if (now[i] > now[j]) ++c.pairsOutOfOrder;
    c.inOrder = c.pairsOutOfOrder == 0;
    c.fewestSwaps = int(learn::fewestSwaps(values(FStartRow)).size());
    c.handMoves = FHandMoves;
    return c;
}

void Knowledge::Changed() {
    FDerived.reset();
    if (OnChange) OnChange();
}

} // namespace coach
