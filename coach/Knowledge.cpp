/*
 * Turns the game's reports into counts, facts about the cards and figures drawn from them. Each
 * report ends in Changed, which drops the cached figures and raises OnChange; Figures works them
 * out again when next asked. Comparisons between DealCompleted and CountersReset are the deal's
 * own: they teach facts but stay off the counters. CountersReset ends that stretch, zeroes the
 * counts and keeps the row as the start of the attempt.
 */
#include "coach/Knowledge.h"

#include "learn/Bounds.h"
#include "learn/FewestSwaps.h"
#include "learn/PairsOutOfOrder.h"

#include <algorithm>
#include <cmath>

namespace coach {

namespace {
int Bounded(int n) {
    // The bounds are asked for 0 to MaxBoundCards cards only; a longer row gets the figure for
    // MaxBoundCards.
    return std::clamp(n, 0, learn::MaxBoundCards);
}
} // namespace

Knowledge::Knowledge(const play::Row& row, FaceUpValue faceUp) : FRow(row), FFaceUp(std::move(faceUp)) {}

void Knowledge::NewGame() {
    FFacts.clear();
    FStartRow.clear();
    FRecent.clear();
    FContradictions = 0;
    FFree = 0;
    FDealLanding = false;
    // The counts go on, as the game's own counters do, until the deal completes and resets them.
    Changed();
}

void Knowledge::DealCompleted(const std::vector<play::CardId>&) {
    FDealsOwn = true;
    Changed();
}

void Knowledge::Placed(play::Mark, int) {
    ++FPlacements;
    Changed();
}

void Knowledge::Compared(play::CardId left, play::CardId right, play::Answer answer) {
    learn::Recorded r = FFacts.record(left, right, answer, Row());
    if (FDealsOwn) {
        // The deal snaps both hands, comparing one pair once or twice: learned once, counted nowhere.
        if (r.consistent && !r.wasted) {
            ++FFree;
            FRecent.push_front({left, right, SlotOf(left), SlotOf(right), answer, r.bits, false, true});
            if (FRecent.size() > RecentKept) FRecent.pop_back();
        }
        return Changed();
    }
    ++FComparisons;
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

void Knowledge::CardMoved(play::CardId, play::Place, play::Place, play::Move why) {
    if (why == play::Move::Hand) ++FHandMoves;
    if (why == play::Move::Deal) FDealLanding = true;
    Changed();
}

void Knowledge::Swapped(int, int) {
    ++FSwaps;
    Changed();
}

void Knowledge::CardsShown(bool shown) {
    FShown = shown;
    Changed();
}

void Knowledge::CountersReset() {
    FDealsOwn = false;
    FPlacements = FComparisons = FWasted = FSwaps = FHandMoves = 0;
    FStartRow = Row();
    Changed();
}

int Knowledge::Cards() const {
    return FRow.Cards();
}

double Knowledge::BitsInAll() const {
    double bits = 0.0;
    // Starts at 2 since log2 1 adds nothing. Four cards give 1 + 1.585 + 2 = 4.585, the log2 of
    // 24.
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
    // Several figures read between two reports cost one computation. The reference returned holds
    // only until the next Changed.
    if (!FDerived) {
        const std::vector<int>& ids = Row();
        FDerived = Derived{FFacts.bitsLearned(ids), FFacts.ordersLeft(ids), FFacts.provenInOrder(ids)};
    }
    return *FDerived;
}

int Knowledge::ValueOf(play::CardId card) const {
    // An empty slot and a card lying face down both come out as 0.
    return card == play::NoCard ? 0 : FFaceUp(card).value_or(0);
}

std::optional<std::vector<int>> Knowledge::ShownValues() const {
    if (!FShown || Dealing()) return std::nullopt;
    std::vector<int> v;
    for (play::CardId k : Row())
        v.push_back(ValueOf(k));
    return v;
}

std::optional<Check> Knowledge::Checked() const {
    if (!FShown || Dealing()) return std::nullopt;
    // Empty slots are left out here, though ShownValues keeps them as 0: in 3, empty, 5 a 0 would
    // count as a pair out of order.
    auto values = [&](const std::vector<play::CardId>& row) {
        std::vector<int> v;
        for (play::CardId k : row)
            if (k != play::NoCard) v.push_back(ValueOf(k));
        return v;
    };
    const std::vector<int> now = values(Row());
    Check c;
    c.pairsOutOfOrder = learn::pairsOutOfOrder(now);
    c.inOrder = c.pairsOutOfOrder == 0;
    c.fewestSwaps = int(learn::fewestSwaps(values(FStartRow)).size());
    c.handMoves = FHandMoves;
    return c;
}

void Knowledge::Changed() {
    // The cache goes before OnChange is raised, so a window that refreshes in it reads figures
    // that include this report.
    FDerived.reset();
    if (OnChange) OnChange();
}

} // namespace coach
