#include "coach/Devil.h"

#include "cards/Kortti.h"
#include "coach/Format.h"
#include "coach/Knowledge.h"
#include "game/Paholainen.h"
#include "game/vortmain.h"
#include "learn/Devil.h"
#include "ui/Translate.h"

#include <algorithm>
#include <set>

namespace coach {

namespace {
// Values 1 to 13: more cards cannot all differ.
constexpr int MostCards = 13;

learn::Answer AsItLies(int left, int right) {
    return left < right ? learn::Answer::LeftSmaller : learn::Answer::RightSmaller;
}
} // namespace

TDevil::TDevil(ui::TComponent* AOwner, TFormVort& form) : TComponent(AOwner), FForm(form) {
    SetName("Devil");
    FFormCompare = form.OnVertailu;
    form.OnVertailu = [this](TPakka* a, TPakka* b) {
        if (FFormCompare) FFormCompare(a, b);
        Compare(a, b);
    };
    form.AddListener(this);
}

TDevil::~TDevil() {
    FForm.RemoveListener(this);
    FForm.OnVertailu = FFormCompare;
}

void TDevil::Changed() {
    if (OnChange) OnChange();
}

void TDevil::NewGame() {
    FFacts.clear();
    FCards.clear();
    FEarly.clear();
    FExchanges = 0;
    FNote.clear();
    FState = State::Off;
    if (FWanted && FForm.Hidden1->Checked())
        FState = State::Waiting;
    else if (FWanted)
        FNote = ui::Translate("Devil", "The devil's deal has no meaning with the cards face up: this deal is "
                                       "an ordinary one.");
    Changed();
}

void TDevil::DealCompleted(const std::vector<TKortti*>& row) {
    if (FState == State::Playing)
        return End(ui::Translate("Devil", "Cards came from the deck: the devil's "
                                          "deal ended."));
    if (FState != State::Waiting) return;
    if (row.size() > std::size_t(MostCards) || std::find(row.begin(), row.end(), nullptr) != row.end()) {
        FState = State::Off;
        FNote = ui::Translate("Devil", "The devil needs at most 13 cards, all different: this deal is an "
                                       "ordinary one.");
        return Changed();
    }
    // Cards of equal value trade faces with cards of the deck whose values no card of the row has.
    std::set<int> used;
    std::vector<std::pair<TKortti*, TKortti*>> traded;
    for (TKortti* k : row) {
        if (used.insert(k->Arvo()).second) continue;
        for (TKortti* d : FForm.Pakka->kortit())
            if (!used.count(d->Arvo()) && VaihdaKasvot(k, d)) {
                traded.emplace_back(k, d);
                break;
            }
        used.insert(k->Arvo());
    }
    FCards = row;
    // Answers the arrows gave while the cards landed must hold still, and bind the devil from now on.
    bool kept = true;
    for (const Early& e : FEarly) {
        const int a = IdOf(e.smaller), b = IdOf(e.larger);
        kept = kept && a >= 0 && b >= 0 && !e.equal && e.smaller->Arvo() < e.larger->Arvo();
        if (kept) FFacts.add(a, b, learn::Answer::LeftSmaller);
    }
    if (!kept) {
        for (auto it = traded.rbegin(); it != traded.rend(); ++it)
            VaihdaKasvot(it->first, it->second);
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
    if (shown && (FState == State::Playing || FState == State::Waiting))
        End(ui::Translate("Devil", "The cards were shown: the devil has no choice left."));
}

void TDevil::End(std::string why) {
    FState = State::Ended;
    FNote = std::move(why);
    Changed();
}

int TDevil::IdOf(const TKortti* card) const {
    auto it = std::find(FCards.begin(), FCards.end(), card);
    return it == FCards.end() ? -1 : int(it - FCards.begin());
}

void TDevil::Compare(TPakka* left, TPakka* right) {
    if (left->kortteja() == 0 || right->kortteja() == 0) return;
    TKortti* a = left->kortit()[0];
    TKortti* b = right->kortit()[0];
    if (a == b) return;
    if (FState == State::Waiting) {
        if (a->Arvo() > b->Arvo()) std::swap(a, b);
        FEarly.push_back({a, b, a->Arvo() == b->Arvo()});
        return;
    }
    if (FState != State::Playing) return;
    const int ia = IdOf(a), ib = IdOf(b);
    if (ia < 0 || ib < 0)
        return End(ui::Translate("Devil", "A card from outside the deal was compared: the "
                                          "devil's deal ended."));
    // The orders are counted over the row the player sorts, as the coach counts them.
    std::vector<int> row;
    for (TPakka* p : FForm.NakyvatPaikat())
        row.push_back(p->kortteja() > 0 ? IdOf(p->kortit()[0]) : learn::NoCard);
    const learn::Answer answer = learn::devilsAnswer(FFacts, row, ia, ib, AsItLies(a->Arvo(), b->Arvo()));
    if (FFacts.add(ia, ib, answer) != learn::Added::New) return;

    std::vector<int> ids, values;
    for (std::size_t k = 0; k < FCards.size(); ++k) {
        ids.push_back(int(k));
        values.push_back(FCards[k]->Arvo());
    }
    const std::vector<int> wanted = learn::agreeingValues(FFacts, ids, values);
    // Trade faces until every card holds its wanted value: each trade puts one card right.
    for (std::size_t k = 0; k < FCards.size(); ++k) {
        if (FCards[k]->Arvo() == wanted[k]) continue;
        for (std::size_t m = k + 1; m < FCards.size(); ++m)
            if (FCards[m]->Arvo() == wanted[k]) {
                if (VaihdaKasvot(FCards[k], FCards[m])) ++FExchanges;
                break;
            }
    }
}

std::string DevilLine(const TDevil& devil, const Knowledge& learned) {
    using State = TDevil::State;
    const bool played = devil.Status() == State::Playing || devil.Status() == State::Ended;
    if (played && !learned.Dealing() && learned.Cards() > 0 && learned.OrdersLeft() == 1)
        return Fill(
            ui::Translate("Devil", "Devil's deal: %1 comparisons, at least ⌈log₂ %2!⌉ = %3"),
            {Number(learned.Comparisons()), Number(learned.Cards()), Number(learned.CeilLog2Factorial())});
    if (!devil.Note().empty()) return devil.Note();
    if (played || devil.Status() == State::Waiting)
        return ui::Translate("Devil", "Devil's deal: every answer leaves as many orders as it can.");
    if (devil.Wanted())
        return ui::Translate("Devil", "Devil's deal: from the next new game dealt face down.");
    return {};
}

} // namespace coach
