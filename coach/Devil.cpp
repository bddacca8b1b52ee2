/*
 * Chooses the answers in a game dealt face down and trades card faces so that the row bears them
 * out. NewGame clears the last game and waits for the deal; DealCompleted trades away duplicate
 * values, takes in comparisons already made and starts play. From then on Compare, hooked to the
 * dealer's BeforeCompare, picks an answer, records it in FFacts and rearranges the faces to suit.
 * Facts are kept by a card's index in FCards, not by slot, so swaps in the row leave them valid.
 * Once the state is Ended or Off, comparisons pass untouched until a new game.
 */
#include "coach/Devil.h"

#include "coach/Format.h"
#include "coach/Knowledge.h"
#include "learn/Devil.h"
#include "ui/Translate.h"

#include <algorithm>
#include <set>

namespace coach {

namespace {
// Values 1 to 13: more cards cannot all differ.
constexpr int MostCards = 13;

// There is no Equal here: duplicates are traded for other values in DealCompleted, before play
// starts.
learn::Answer AsItLies(int left, int right) {
    return left < right ? learn::Answer::LeftSmaller : learn::Answer::RightSmaller;
}
} // namespace

TDevil::TDevil(ui::TComponent* AOwner, play::Game& game, play::Dealer& dealer)
    : TComponent(AOwner), FGame(game), FDealer(dealer) {
    SetName("Devil");
    dealer.BeforeCompare().Add(*this, [this](int left, int right) { Compare(left, right); });
    game.AddListener(this);
}

TDevil::~TDevil() {
    FGame.RemoveListener(this);
}

void TDevil::Changed() {
    if (OnChange) OnChange();
}

// The state follows FWanted only at this point, so a change of the wish in mid-game waits for the
// next one.
void TDevil::NewGame() {
    FFacts.clear();
    FCards.clear();
    FEarly.clear();
    FExchanges = 0;
    FNote.clear();
    FState = State::Off;
    if (FWanted && FGame.FaceDownStart())
        FState = State::Waiting;
    else if (FWanted)
        FNote = ui::Translate("Devil", "The devil's deal has no meaning with the cards face up: this deal is "
                                       "an ordinary one.");
    Changed();
}

void TDevil::DealCompleted(const std::vector<play::CardId>& row) {
    if (FState == State::Playing)
        return End(ui::Translate("Devil", "Cards came from the deck: the devil's "
                                          "deal ended."));
    if (FState != State::Waiting) return;
    // An empty slot rules the devil out just as too many cards do, since FCards must hold real
    // cards throughout.
    if (row.size() > std::size_t(MostCards) || std::find(row.begin(), row.end(), play::NoCard) != row.end()) {
        FState = State::Off;
        FNote = ui::Translate("Devil", "The devil needs at most 13 cards, all different: this deal is an "
                                       "ordinary one.");
        return Changed();
    }
    // Cards of equal value trade faces with cards of the deck whose values no card of the row has.
    std::set<int> used;
    std::vector<std::pair<play::CardId, play::CardId>> traded;
    for (play::CardId k : row) {
        if (used.insert(ValueOf(k)).second) continue;
        for (play::CardId d : FDealer.DeckCards())
            if (!used.count(ValueOf(d)) && FDealer.TradeFaces(k, d)) {
                traded.emplace_back(k, d);
                break;
            }
        // Read again after the trade, so it is the new value that later cards must avoid.
        used.insert(ValueOf(k));
    }
    // Set before the loop below, because IdOf searches it.
    FCards = row;
    // Answers the arrows gave while the cards landed must hold still, and bind the devil from now on.
    bool kept = true;
    for (const Early& e : FEarly) {
        const int a = IdOf(e.smaller), b = IdOf(e.larger);
        // A trade above may have overturned an early answer: if 4 was shown smaller than 5 and the
        // 5 became a 2, the pair no longer holds. An equal pair can't hold either, as the row is
        // to have distinct values.
        kept = kept && a >= 0 && b >= 0 && !e.equal && ValueOf(e.smaller) < ValueOf(e.larger);
        if (kept) FFacts.add(a, b, learn::Answer::LeftSmaller);
    }
    if (!kept) {
        // Trading the same pairs again, last first, gives back the faces as dealt, so the answers
        // already seen stay true.
        for (auto it = traded.rbegin(); it != traded.rend(); ++it)
            FDealer.TradeFaces(it->first, it->second);
        FCards.clear();
        FFacts.clear();
        FState = State::Off;
        FNote =
            ui::Translate("Devil", "Cards were compared as they were dealt: this deal is an ordinary one.");
        return Changed();
    }
    FState = State::Playing;
    Changed();
}

void TDevil::CardsShown(bool shown) {
    // A game in Off or Ended is left alone, which keeps the note saying why.
    if (shown && (FState == State::Playing || FState == State::Waiting))
        End(ui::Translate("Devil", "The cards were shown: the devil has no choice left."));
}

void TDevil::End(std::string why) {
    FState = State::Ended;
    FNote = std::move(why);
    Changed();
}

int TDevil::IdOf(play::CardId card) const {
    auto it = std::find(FCards.begin(), FCards.end(), card);
    return it == FCards.end() ? -1 : int(it - FCards.begin());
}

void TDevil::Compare(int leftSlot, int rightSlot) {
    play::CardId a = FGame.CardIn(leftSlot), b = FGame.CardIn(rightSlot);
    if (a == play::NoCard || b == play::NoCard || a == b) return;
    if (FState == State::Waiting) {
        // Puts the smaller card first, the order in which DealCompleted checks the pair and
        // records it.
        if (ValueOf(a) > ValueOf(b)) std::swap(a, b);
        FEarly.push_back({a, b, ValueOf(a) == ValueOf(b)});
        return;
    }
    if (FState != State::Playing) return;
    const int ia = IdOf(a), ib = IdOf(b);
    if (ia < 0 || ib < 0)
        return End(ui::Translate("Devil", "A card from outside the deal was compared: the "
                                          "devil's deal ended."));
    // The orders are counted over the row the player sorts, as the coach counts them.
    std::vector<int> row;
    // Slots become indexes into FCards, the ids FFacts uses, so the row is passed in its present
    // order while the facts stay with the cards.
    for (play::CardId k : FGame.DealtRow().Slots())
        row.push_back(k == play::NoCard ? learn::NoCard : IdOf(k));
    const learn::Answer answer = learn::devilsAnswer(FFacts, row, ia, ib, AsItLies(ValueOf(a), ValueOf(b)));
    // Without a new fact there is nothing to rearrange: the faces were matched to the facts when
    // the last one was added.
    if (FFacts.add(ia, ib, answer) != learn::Added::New) return;

    std::vector<int> ids, values;
    for (std::size_t k = 0; k < FCards.size(); ++k) {
        ids.push_back(int(k));
        values.push_back(ValueOf(FCards[k]));
    }
    const std::vector<int> wanted = learn::agreeingValues(FFacts, ids, values);
    // Trade faces until every card holds its wanted value: each trade puts one card right.
    for (std::size_t k = 0; k < FCards.size(); ++k) {
        if (ValueOf(FCards[k]) == wanted[k]) continue;
        // Cards before k are already right, so the search starts after it. Values 3, 7, 5 with 7,
        // 5, 3 wanted become 7, 3, 5 and then 7, 5, 3: two trades. This relies on wanted being a
        // rearrangement of the same distinct values.
        for (std::size_t m = k + 1; m < FCards.size(); ++m)
            if (ValueOf(FCards[m]) == wanted[k]) {
                if (FDealer.TradeFaces(FCards[k], FCards[m])) ++FExchanges;
                break;
            }
    }
}

std::string DevilLine(const TDevil& devil, const Knowledge& learned) {
    using State = TDevil::State;
    const bool played = devil.Status() == State::Playing || devil.Status() == State::Ended;
    // The final figures come before any note, so a devil that has ended still shows them once a
    // single order is left.
    if (played && !learned.Dealing() && learned.Cards() > 0 && learned.OrdersLeft() == 1) {
        // The deal's own arrow was an answer too: the bound holds for every answer, free ones included.
        if (learned.Free() > 0)
            return ui::Substitute(
                ui::Translate(
                    "Devil",
                    "Devil's deal: %1 comparisons and %2 free from the deal, at least ⌈log₂ %3!⌉ = %4"),
                {Number(learned.Comparisons()), Number(learned.Free()), Number(learned.Cards()),
                 Number(learned.CeilLog2Factorial())});
        return ui::Substitute(
            ui::Translate("Devil", "Devil's deal: %1 comparisons, at least ⌈log₂ %2!⌉ = %3"),
            {Number(learned.Comparisons()), Number(learned.Cards()), Number(learned.CeilLog2Factorial())});
    }
    if (!devil.Note().empty()) return devil.Note();
    if (played || devil.Status() == State::Waiting)
        return ui::Translate("Devil", "Devil's deal: every answer leaves as many orders as it can.");
    // Reached in state Off without a note, as when the wish was made after the game began.
    if (devil.Wanted())
        return ui::Translate("Devil", "Devil's deal: from the next new game dealt face down.");
    return {};
}

} // namespace coach
