/*
 * Follows one attempt at a time and hands it to the history and the class folder when it ends.
 * DealCompleted opens FAttempt, the game's reports append timed events through Add, and End closes
 * it, swapping card identities for faces and taking the figures from FKnowledge. While FAttempt is
 * empty, reports and marks change nothing, so the Mark methods have to follow DealCompleted.
 */
#include "coach/Recorder.h"

#include "learn/PairsOutOfOrder.h"
#include "records/ClassFolder.h"
#include "records/Records.h"
#include "ui/Forms.h"

#include <chrono>
#include <utility>

namespace coach {

namespace {
int PlaceOf(play::Place p) {
    switch (p.kind) {
    case play::Place::Slot:
        return p.slot;
    case play::Place::Deck:
        return records::place::Deck;
    case play::Place::SwapSlot:
        return records::place::SwapSlot;
    case play::Place::Waste:
        return records::place::Waste;
    case play::Place::Elsewhere:
        break;
    }
    return records::place::Elsewhere;
}

std::int64_t UnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

Recorder::Recorder(const play::Game& game, const play::Dealer& dealer, const Knowledge& knowledge,
                   records::Records* history, WallClock wall)
    : FGame(game), FDealer(dealer), FKnowledge(knowledge), FHistory(history),
      FWall(wall ? std::move(wall) : UnixMs) {}

// An identity never seen, an empty slot's NoCard included, is written as -1.
int Recorder::Stored(play::CardId card) const {
    auto it = FFaces.find(card);
    return it == FFaces.end() ? -1 : it->second;
}

// Runs at the deal and after every event, so FFaces and FPairsOutOfOrder are current whenever End
// needs them. Cards of the starting row are looked up even after leaving the slots, because the
// stored row names them.
void Recorder::Look() {
    if (!FAttempt) return;
    std::vector<int> values;
    auto see = [&](play::CardId k) {
        if (k != play::NoCard) FFaces[k] = FDealer.TrueFace(k).SortValue();
    };
    for (play::CardId k : FAttempt->row)
        see(k);
    for (play::CardId k : FGame.DealtRow().Slots())
        if (k != play::NoCard) {
            see(k);
            values.push_back(FDealer.TrueFace(k).value);
        }
    // Only cards now in slots count here, from left to right with the gaps skipped.
    FPairsOutOfOrder = learn::pairsOutOfOrder(values);
}

std::string Recorder::WhyOff() const {
    if (!FHistory) return {};
    // Off for good, or a passing note (another program holds the file; the attempt is kept).
    return FHistory->whyOff().empty() ? FHistory->note() : FHistory->whyOff();
}

std::int64_t Recorder::Elapsed() const {
    return ui::Application ? ui::Application->GetClock().NowMs() - FStartMs : 0;
}

void Recorder::Add(const records::Event& e) {
    if (!FAttempt) return;
    FAttempt->events.push_back(e);
    Look();
}

void Recorder::End(records::Ending ending) {
    if (!FAttempt) return;
    // The attempt is taken out before anything is stored, so a handler of OnChange finds none
    // running and a second End does nothing.
    records::Attempt a = std::move(*FAttempt);
    FAttempt.reset();
    // A replay is dropped unstored, and its flag is cleared so that the next attempt is recorded
    // again.
    if (std::exchange(FReplay, false)) return;
    a.ending = ending;
    // Cards were followed by identity; now they are written as the faces they show at the end.
    for (int& id : a.row)
        id = Stored(id);
    for (records::Event& e : a.events) {
        if (e.kind == records::EventKind::Comparison) e.a = Stored(e.a), e.b = Stored(e.b);
        if (e.kind == records::EventKind::HandMove) e.a = Stored(e.a);
    }
    a.figures = {FKnowledge.Comparisons(), FKnowledge.Wasted(), FKnowledge.Placements(), FKnowledge.Swaps(),
                 FPairsOutOfOrder};
    // For a checked row, the count that FKnowledge took at the check replaces the one from Look.
    if (ending == records::Ending::InOrder || ending == records::Ending::NotInOrder)
        if (auto c = FKnowledge.Checked()) a.figures.pairsOutOfOrder = c->pairsOutOfOrder;
    a.player = FPlayer;
    bool changed = FHistory && FHistory->enabled() && !FHistory->store(a);
    // The class folder's store stands before "|| changed" on purpose: the other way round, a false
    // from the history's store would skip it.
    changed = (FClass && FClass->on() && !FClass->store(a)) || changed;
    if (changed && OnChange) OnChange();
}

void Recorder::NewGame() {
    End(records::Ending::NewGame);
}

void Recorder::DealCompleted(const std::vector<play::CardId>& row) {
    // Cards dealt into the empty slots of a row in play make a new row: the old attempt is given up.
    End(records::Ending::NewGame);
    // Two clocks: the application's times the events, the wall clock dates the attempt.
    FStartMs = ui::Application ? ui::Application->GetClock().NowMs() : 0;
    records::Attempt a;
    a.startedMs = FWall();
    a.deal = FGame.DealNumber();
    for (play::CardId k : row) {
        // Empty slots are kept in the row so that positions match the slots; only real cards add
        // to the count.
        a.row.push_back(k);
        a.cards += k != play::NoCard;
    }
    FAttempt = std::move(a);
    FDeal = FGame.DealNumber();
    Look();
    if (OnChange) OnChange();
}

void Recorder::Placed(play::Mark mark, int slot) {
    Add(records::Event::placement(Elapsed(), mark == play::Mark::Red ? 1 : 2, slot));
}

void Recorder::Compared(play::CardId left, play::CardId right, play::Answer answer) {
    Add(records::Event::comparison(Elapsed(), left, right, answer));
}

void Recorder::CardMoved(play::CardId card, play::Place from, play::Place to, play::Move why) {
    // Only moves made by hand are recorded here; swaps have a report of their own.
    if (!FAttempt || why != play::Move::Hand) return;
    Add(records::Event::handMove(Elapsed(), card, PlaceOf(from), PlaceOf(to)));
}

void Recorder::Swapped(int slotA, int slotB) {
    Add(records::Event::swap(Elapsed(), slotA, slotB));
}

void Recorder::CardsShown(bool shown) {
    if (!FAttempt) return;
    // The showing is added before End, which empties FAttempt. Hiding the cards is just an event
    // and leaves the attempt open.
    Add(shown ? records::Event::shown(Elapsed()) : records::Event::hidden(Elapsed()));
    if (!shown) return;
    const auto check = FKnowledge.Checked();
    // Without a check from FKnowledge, a row with no pair out of order counts as in order.
    const bool inOrder = check ? check->inOrder : FPairsOutOfOrder == 0;
    End(inOrder ? records::Ending::InOrder : records::Ending::NotInOrder);
}

void Recorder::CountersReset() {
    Add(records::Event::reset(Elapsed()));
}

void Recorder::MarkDemonstration(learn::StrategyKind strategy) {
    if (!FAttempt) return;
    FAttempt->kind = records::Kind::Demonstration;
    FAttempt->strategy = records::storedStrategy(strategy);
}

void Recorder::MarkDevil() {
    // A demonstration stays one even on the devil's deal.
    if (FAttempt && FAttempt->kind == records::Kind::Played) FAttempt->kind = records::Kind::Devil;
}

void Recorder::MarkHint() {
    if (FAttempt) FAttempt->hintUsed = true;
}

void Recorder::MarkReplay() {
    if (FAttempt) FReplay = true;
}

void Recorder::Leave() {
    End(records::Ending::Left);
}

} // namespace coach
