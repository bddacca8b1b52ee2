#include "coach/Recorder.h"

#include "cards/Kortti.h"
#include "game/vortmain.h"
#include "records/Records.h"
#include "ui/Forms.h"

#include <chrono>

namespace coach {

namespace {
// A card as records know it: suit * 13 + value - 1, which is the deck's own sort value.
int CardId(const TKortti* k) {
    return k ? k->SortValue() : -1;
}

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

records::Answer AnswerOf(play::Answer a) {
    switch (a) {
    case play::Answer::LeftSmaller:
        return records::Answer::LeftSmaller;
    case play::Answer::RightSmaller:
        return records::Answer::RightSmaller;
    case play::Answer::Equal:
        break;
    }
    return records::Answer::Equal;
}

// Pairs of cards whose values stand in the wrong order, empty slots skipped.
int PairsOutOfOrder(const std::vector<int>& ids) {
    int pairs = 0;
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            if (ids[i] >= 0 && ids[j] >= 0 && ids[i] % 13 > ids[j] % 13) ++pairs;
    return pairs;
}

std::int64_t UnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

Recorder::Recorder(const TFormVort& form, const Knowledge& knowledge, records::Records* history,
                   WallClock wall)
    : FForm(form), FKnowledge(knowledge), FHistory(history), FWall(wall ? std::move(wall) : UnixMs) {}

std::string Recorder::WhyOff() const {
    return FHistory ? FHistory->whyOff() : std::string();
}

std::int64_t Recorder::Elapsed() const {
    return ui::Application ? ui::Application->GetClock().NowMs() - FStartMs : 0;
}

void Recorder::Add(const records::Event& e) {
    if (FAttempt) FAttempt->events.push_back(e);
}

void Recorder::End(records::Ending ending) {
    if (!FAttempt) return;
    records::Attempt a = std::move(*FAttempt);
    FAttempt.reset();
    a.ending = ending;
    a.figures = {FKnowledge.Comparisons(), FKnowledge.Wasted(), FKnowledge.Placements(), FKnowledge.Swaps(),
                 PairsOutOfOrder(FRow)};
    if (ending == records::Ending::InOrder || ending == records::Ending::NotInOrder)
        if (auto c = FKnowledge.Checked()) a.figures.pairsOutOfOrder = c->pairsOutOfOrder;
    if (FHistory && FHistory->enabled() && !FHistory->store(a) && OnChange) OnChange();
}

void Recorder::NewGame() {
    End(records::Ending::NewGame);
}

void Recorder::DealCompleted(const std::vector<TKortti*>& row) {
    // Cards dealt into the empty slots of a row in play make a new row: the old attempt is given up.
    End(records::Ending::NewGame);
    FStartMs = ui::Application ? ui::Application->GetClock().NowMs() : 0;
    FRow.clear();
    for (const TKortti* k : row)
        FRow.push_back(CardId(k));
    records::Attempt a;
    a.startedMs = FWall();
    a.deal = FForm.Jako();
    a.row = FRow;
    for (int id : FRow)
        a.cards += id >= 0;
    FAttempt = std::move(a);
    FDeal = FForm.Jako();
    if (OnChange) OnChange();
}

void Recorder::Placed(play::Mark mark, int slot) {
    Add(records::Event::placement(Elapsed(), mark == play::Mark::Red ? 1 : 2, slot));
}

void Recorder::Compared(TKortti* left, TKortti* right, play::Answer answer) {
    Add(records::Event::comparison(Elapsed(), CardId(left), CardId(right), AnswerOf(answer)));
}

void Recorder::CardMoved(TKortti* card, play::Place from, play::Place to, play::Move why) {
    if (!FAttempt || why != play::Move::Hand) return;
    const int id = CardId(card);
    if (from.kind == play::Place::Slot && std::size_t(from.slot) < FRow.size())
        FRow[std::size_t(from.slot)] = -1;
    if (to.kind == play::Place::Slot && std::size_t(to.slot) < FRow.size()) FRow[std::size_t(to.slot)] = id;
    Add(records::Event::handMove(Elapsed(), id, PlaceOf(from), PlaceOf(to)));
}

void Recorder::Swapped(int slotA, int slotB) {
    if (!FAttempt) return;
    if (std::size_t(slotA) < FRow.size() && std::size_t(slotB) < FRow.size())
        std::swap(FRow[std::size_t(slotA)], FRow[std::size_t(slotB)]);
    Add(records::Event::swap(Elapsed(), slotA, slotB));
}

void Recorder::CardsShown(bool shown) {
    if (!FAttempt) return;
    Add(shown ? records::Event::shown(Elapsed()) : records::Event::hidden(Elapsed()));
    if (!shown) return;
    const auto check = FKnowledge.Checked();
    const bool inOrder = check ? check->inOrder : PairsOutOfOrder(FRow) == 0;
    End(inOrder ? records::Ending::InOrder : records::Ending::NotInOrder);
}

void Recorder::CountersReset() {
    Add(records::Event::reset(Elapsed()));
}

void Recorder::Leave() {
    End(records::Ending::Left);
}

} // namespace coach
