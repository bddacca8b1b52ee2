// Piles, the dealing deck and the table: order, face rule, events, mouse forwarding, lifetimes.
#include "cards/Pakka.h"
#include "cards/Poyta.h"
#include "tests/support/PileNames.h"
#include "ui/Forms.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A null card gives "none", so a failed dynamic_cast to TKortti in a handler shows up as a
// readable log line instead of a crash.
std::string NameOf(const TKortti* k) {
    return k ? k->Name() : "none";
}

// Top card in the pile's face, every other card hidden, all of them the pile's children.
testing::AssertionResult FaceRule(const TPakka* p) {
    const auto& v = p->kortit();
    // An empty pile passes, because the loop body does not run. With Puoli Kuva and three cards
    // the wanted faces are Kuva, Piilossa, Piilossa, and Visible must follow as true, false,
    // false. If Puoli is itself Piilossa, the top card has to be invisible too.
    for (std::size_t j = 0; j < v.size(); ++j) {
        TNakyy want = j == 0 ? p->Puoli() : Piilossa;
        if (v[j]->Nakyy() != want || v[j]->Visible() != (want != Piilossa) || v[j]->Parent() != p)
            return testing::AssertionFailure() << "card " << j << " (" << v[j]->Name() << ") shows "
                                               << int(v[j]->Nakyy()) << ", want " << int(want);
    }
    return testing::AssertionSuccess();
}

bool Bound(const TKortti* k) {
    return k->OnClick && k->OnDblClick && k->OnMouseDown && k->OnMouseUp && k->OnMouseMove;
}
// This is not the negation of Bound: a card with only some of the five handlers set fails both
// checks, so a half-finished bind or unbind is caught either way.
bool Unbound(const TKortti* k) {
    return !k->OnClick && !k->OnDblClick && !k->OnMouseDown && !k->OnMouseUp && !k->OnMouseMove;
}

// Shared fixture: one shown form that owns the piles and cards made by the helpers, and one log
// that the handlers from Record append to. The log is not cleared between the cases of a loop, so
// such tests clear it themselves.
struct Piles : testing::Test {
    ui::TForm* form = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        form = new ui::TForm(ui::Application);
        form->SetClientSize(500, 300);
        form->Show();
    }
    void TearDown() override {
        // Deleting the form also frees the piles and cards it still owns. A test that has deleted
        // the form itself must set the pointer to null, which turns this into a no-op. The mouse
        // capture is global, so it is dropped here to keep one test from leaking into the next.
        delete form;
        ui::SetCaptureControl(nullptr);
    }
    // The form is both owner and parent, yet a test may delete the pile early. The default bounds
    // cover x 10 to 90 and y 10 to 120, so a second pile at left 200 does not overlap the first.
    TPakka* Pile(int left = 10, int top = 10) {
        auto* p = new TPakka(form);
        p->SetBounds(left, top, 80, 110);
        p->SetParent(form);
        return p;
    }
    TKortti* Card(const std::string& name, int arvo = 1) {
        auto* k = new TKortti(form, arvo);
        k->SetName(name);
        return k;
    }
    // Cards put at the bottom one by one, so the first named is the top.
    TPakka* PileOf(const std::vector<std::string>& names, int left = 10) {
        // Values count up from 1 along with the names, so "A", "B", "C" get 1, 2, 3 from top to
        // bottom. The values are distinct, which lets jarjesta bring back one definite order.
        TPakka* p = Pile(left);
        int v = 1;
        for (const auto& n : names)
            p->lisaa_loppuun(Card(n, v++));
        return p;
    }
    // Replaces the four handlers of the pile. Called after PileOf, it leaves the set-up insertions
    // out of the log. A line is tag, event, index and card name: tag "from " with card A taken
    // gives "from Take 0 A".
    void Record(TPakka* p, const std::string& tag) {
        // The tag is captured by value because the handlers outlive this call; the event names are
        // string literals, so keeping a bare pointer to them is enough.
        auto rec = [this, tag](const char* what) {
            return [this, tag, what](ui::TObject*, int i, TKortti* k) {
                log.push_back(tag + what + " " + std::to_string(i) + " " + NameOf(k));
            };
        };
        p->OnInsert = rec("Insert");
        p->OnFull = rec("Full");
        p->OnTake = rec("Take");
        p->OnEmpty = rec("Empty");
    }
};

} // namespace

TEST_F(Piles, NewPileAndTableStartAsDescribed) {
    TPakka* p = Pile();
    EXPECT_EQ(p->Caption(), " ");
    EXPECT_EQ(p->BevelOuter(), ui::bvNone);
    EXPECT_TRUE(p->ParentColor());
    EXPECT_EQ(p->Puoli(), Selka);
    EXPECT_EQ(p->MaxKortteja(), 52);
    EXPECT_EQ(p->kortteja(), 0);
    // Has no owner and lives on the stack, so the end of the scope destroys it and the form plays
    // no part.
    TPoyta t(nullptr);
    EXPECT_EQ(t.Align(), ui::alRight);
    EXPECT_EQ(t.Caption(), " ");
}

TEST_F(Piles, InsertionClampsIndexFacesCardsAndReportsWhereItWent) {
    struct Case {
        int index;
        std::string order;
        std::string event;
    };
    // The pile holds two cards, so valid places are 0 to 2. An index outside that range means the
    // bottom, and that includes -1: it becomes 2, not 0. The event carries the place actually
    // used, not the index asked for.
    const Case cases[] = {
        {-1, "A B X", "Insert 2 X"}, {3, "A B X", "Insert 2 X"}, {99, "A B X", "Insert 2 X"},
        {0, "X A B", "Insert 0 X"},  {1, "A X B", "Insert 1 X"}, {2, "A B X", "Insert 2 X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TPakka* p = PileOf({"A", "B"});
        TKortti* a = p->kortit()[0];
        std::vector<TNakyy> aFlips;
        a->OnFlip = [&](ui::TObject*, TNakyy n) { aFlips.push_back(n); };
        Record(p, "");
        // The log still holds the line of the previous case, since it belongs to the fixture and
        // not to the loop.
        log.clear();
        TKortti* x = Card("X");
        p->lisaa_paikkaan(c.index, x);
        EXPECT_EQ(Names(p), c.order);
        EXPECT_EQ(log, std::vector<std::string>{c.event});
        EXPECT_TRUE(FaceRule(p));
        EXPECT_TRUE(Bound(x));
        // Only an insertion on top touches the old top card.
        EXPECT_EQ(aFlips, c.index == 0 ? std::vector<TNakyy>{Piilossa} : std::vector<TNakyy>{});
        // The pile takes its cards with it, so the OnFlip handler on A is gone before aFlips,
        // which it holds by reference, leaves scope.
        delete p;
    }
}

TEST_F(Piles, FirstCardShowsHiddenPileAndNoCardDoesNothing) {
    TPakka* p = Pile();
    p->SetVisible(false);
    Record(p, "");
    // A null card must leave no trace: a pile that is empty and hidden stays hidden, and no event
    // is raised.
    p->lisaa_kortti(nullptr);
    EXPECT_FALSE(p->Visible());
    EXPECT_TRUE(log.empty());

    p->lisaa_kortti(Card("A"));
    EXPECT_TRUE(p->Visible());
    p->SetVisible(false);
    p->lisaa_kortti(Card("B"));
    EXPECT_FALSE(p->Visible()) << "only an empty pile is shown by an insertion";
    EXPECT_EQ(Names(p), "B A");
}

TEST_F(Piles, FullIsRaisedAfterInsertOnEveryInsertionAtOrOverCapacity) {
    TPakka* p = Pile();
    // With capacity 2, A brings the count to 1 and raises only Insert. B makes it 2 and C makes it
    // 3, so both raise Full as well, right after their Insert and with the same index.
    p->SetMaxKortteja(2);
    Record(p, "");
    p->lisaa_kortti(Card("A"));
    p->lisaa_loppuun(Card("B"));
    p->lisaa_paikkaan(1, Card("C"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"Insert 0 A", "Insert 1 B", "Full 1 B", "Insert 1 C", "Full 1 C"}));
}

TEST_F(Piles, HandlersSeeTheCardInPlaceAndFacedButNotYetBound) {
    TPakka* p = PileOf({"A", "B"});
    // Two cards plus X reach 3, so the one insertion raises both OnInsert and OnFull.
    p->SetMaxKortteja(3);
    TKortti* x = Card("X");
    std::vector<std::string> seen;
    auto look = [&](const char* what) {
        return [&, what](ui::TObject* s, int, TKortti* k) {
            seen.push_back(std::string(what) + (s == p ? " pile" : " ?") + " " + Names(p) +
                           (FaceRule(p) ? " faced" : " unfaced") + (Unbound(k) ? " unbound" : " bound"));
        };
    };
    p->OnInsert = look("Insert");
    p->OnFull = look("Full");
    p->lisaa_kortti(x);
    // Set only now so that the insertion above logs nothing through them. By the time OnTake runs
    // the card is out of the pile and already unbound. Two cards remain, so OnEmpty adds no line.
    p->OnTake = look("Take");
    p->OnEmpty = look("Empty");
    p->anna_kortti();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Insert pile X A B faced unbound", "Full pile X A B faced unbound",
                                        "Take pile A B faced unbound"}));
}

TEST_F(Piles, TakingClampsReportsIndexZeroAndKeepsTheCardsFaceAndParent) {
    struct Case {
        int index;
        const char* taken;
        const char* left;
    };
    // As with insertion, an index out of range means the bottom card: with four cards both 99 and
    // -1 take D, at index 3.
    const Case cases[] = {
        {0, "A", "B C D"}, {2, "C", "A B D"}, {3, "D", "A B C"}, {99, "D", "A B C"}, {-1, "D", "A B C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TPakka* p = PileOf({"A", "B", "C", "D"});
        Record(p, "");
        log.clear();
        TKortti* k = p->anna_kortti_i(c.index);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Name(), c.taken);
        EXPECT_EQ(Names(p), c.left);
        // The event index is 0 wherever the card lay, so a handler has to go by the card and
        // cannot learn its old place from the index.
        EXPECT_EQ(log, std::vector<std::string>{std::string("Take 0 ") + c.taken});
        EXPECT_TRUE(FaceRule(p));
        EXPECT_TRUE(Unbound(k));
        // Taking does not reparent: the card stays a child of the old pile until something else
        // adopts it, and deleting the pile here frees it as well. Its face is kept too, so only
        // the former top card still shows Selka.
        EXPECT_EQ(k->Parent(), p);
        EXPECT_EQ(k->Nakyy(), c.index == 0 ? Selka : Piilossa);
        delete p;
    }
}

TEST_F(Piles, TakingTheLastCardEmptiesAndAnEmptyPileGivesNothing) {
    TPakka* p = PileOf({"A"});
    Record(p, "");
    EXPECT_EQ(p->anna_arvo(), 1);
    EXPECT_EQ(NameOf(p->anna_kortti()), "A");
    EXPECT_EQ(log, (std::vector<std::string>{"Take 0 A", "Empty 0 A"}));
    log.clear();
    // A capture held by the pile is let go when a card is really taken. Here nothing can be taken,
    // so the capture has to survive both calls.
    ui::SetCaptureControl(p);
    EXPECT_EQ(p->anna_kortti(), nullptr);
    EXPECT_EQ(p->anna_kortti_i(3), nullptr);
    EXPECT_EQ(p->anna_arvo(), 0);
    EXPECT_EQ(p->anna_arvo_i(-1), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ui::GetCaptureControl(), p) << "an empty pile lets go of nothing";
}

TEST_F(Piles, ValuesAreReadWithoutTaking) {
    TPakka* p = Pile();
    // Value and sort value differ for this card: the sort value is suit times 13 plus value minus
    // 1, here 3 * 13 + 6 = 45, so reading the wrong one could not give 7.
    auto* seven = new TPeliKortti(form, 7, Pata);
    p->lisaa_kortti(Card("K", 4));
    p->lisaa_kortti(seven);
    EXPECT_EQ(p->anna_arvo(), 7) << "the value, not the sort value";
    EXPECT_EQ(p->anna_arvo_i(1), 4);
    EXPECT_EQ(p->anna_arvo_i(99), 4);
    EXPECT_EQ(p->anna_arvo_i(-3), 4);
    EXPECT_EQ(p->kortteja(), 2);
}

TEST_F(Piles, AnnaTakesOnlyACardOfThisPile) {
    TPakka* p = PileOf({"A", "B", "C"});
    TKortti* stranger = Card("S");
    Record(p, "");
    EXPECT_EQ(p->anna(stranger), nullptr);
    EXPECT_EQ(p->anna(nullptr), nullptr);
    EXPECT_TRUE(log.empty());
    // B lies at index 1, yet the expected event says 0, as for other takes.
    TKortti* b = p->kortit()[1];
    EXPECT_EQ(p->anna(b), b);
    EXPECT_EQ(Names(p), "A C");
    EXPECT_EQ(log, std::vector<std::string>{"Take 0 B"});
}

TEST_F(Piles, SiirraMovesEveryCardInReverseRaisingBothPilesEvents) {
    TPakka* from = PileOf({"A", "B", "C"});
    TPakka* to = Pile(200);
    to->SetPuoli(Kuva);
    Record(from, "from ");
    Record(to, "to ");
    // Moving a pile onto itself has to be a no-op: no card changes place and no event is raised.
    from->siirra(from);
    EXPECT_EQ(Names(from), "A B C");
    EXPECT_TRUE(log.empty());

    // The call is made on the receiving pile. Each card goes from the top of one pile to the top
    // of the other, which reverses the order. A take finishes before the insertion starts, so
    // "from Empty" comes ahead of the last "to Insert", at a moment when C is in neither pile.
    to->siirra(from);
    EXPECT_EQ(Names(from), "");
    EXPECT_EQ(Names(to), "C B A");
    EXPECT_TRUE(FaceRule(to));
    EXPECT_EQ(log,
              (std::vector<std::string>{"from Take 0 A", "to Insert 0 A", "from Take 0 B", "to Insert 0 B",
                                        "from Take 0 C", "from Empty 0 C", "to Insert 0 C"}));
}

TEST_F(Piles, FaceChangesReapplyTheRuleToTheWholePile) {
    TPakka* p = PileOf({"A", "B", "C"});
    // Cards turned by hand are put right again.
    p->kortit()[2]->SetNakyy(Kuva);
    // A new pile starts at Selka, so in this order each step is a real change of face.
    for (TNakyy n : {Kuva, Piilossa, Selka}) {
        p->SetPuoli(n);
        EXPECT_EQ(p->Puoli(), n);
        EXPECT_TRUE(FaceRule(p));
    }
    p->kortit()[0]->SetNakyy(Piilossa);
    // The overload without arguments reapplies the face rule; it does not show or hide the pile
    // itself, which is the job of the bool overload used below.
    p->SetVisible();
    EXPECT_TRUE(FaceRule(p));
    p->SetVisible(false); // the control's own setter is still there
    EXPECT_FALSE(p->Visible());
}

TEST_F(Piles, CapacityIsOnlyAdvisory) {
    TPakka* p = Pile();
    // With capacity 1, Kelpaako accepts a card while the pile is empty and refuses one after that.
    // lisaa_kortti does not consult it, so B still goes in and the caller has to ask first.
    p->SetMaxKortteja(1);
    TKortti* a = Card("A");
    EXPECT_TRUE(p->Kelpaako(a));
    p->lisaa_kortti(a);
    EXPECT_FALSE(p->Kelpaako(Card("B")));
    p->lisaa_kortti(Card("B"));
    EXPECT_EQ(p->kortteja(), 2);
    EXPECT_TRUE(p->SaakoOttaa(a));
}

namespace {
// Logs which operations a call reaches through the virtual table.
class Tracing : public TPakka {
  public:
    using TPakka::TPakka;
    // Overrides append here and then forward to TPakka, so behaviour is unchanged. Indexes are
    // logged as passed in, before the base class clamps them.
    std::vector<std::string> calls;
    void lisaa_paikkaan(int i, TKortti* k) override {
        calls.push_back("lisaa_paikkaan " + std::to_string(i));
        TPakka::lisaa_paikkaan(i, k);
    }
    TKortti* anna_kortti_i(int i) override {
        calls.push_back("anna_kortti_i " + std::to_string(i));
        return TPakka::anna_kortti_i(i);
    }
    // The method is const, so the flag is set through a cast, which is valid because the test
    // creates the object as non-const. A flag is used instead of a log entry so that the tests do
    // not depend on how often the count is read.
    int kortteja() const override {
        const_cast<Tracing*>(this)->counted = true;
        return TPakka::kortteja();
    }
    // Declaring this overload hides the inherited SetVisible(bool) in Tracing, so hiding such a
    // pile needs a call through TPakka.
    void SetVisible() override {
        calls.push_back("SetVisible");
        TPakka::SetVisible();
    }
    void aseta(int i, TKortti* k) override {
        calls.push_back("aseta " + std::to_string(i));
        TPakka::aseta(i, k);
    }
    void tee_tarkistukset(TKortti* k, int i) override {
        calls.push_back("tee_tarkistukset " + std::to_string(i));
        TPakka::tee_tarkistukset(k, i);
    }
    // Lets a test enter sekoita with events already off, to see that it turns them on instead of
    // restoring the earlier state.
    void EventsOff() { FDoEvent = false; }
    bool counted = false;
};
} // namespace

TEST_F(Piles, OperationsReachEachOtherThroughOverrides) {
    auto* t = new Tracing(form);
    t->SetParent(form);
    for (const char* n : {"A", "B", "C"})
        t->lisaa_loppuun(Card(n));
    auto* other = PileOf({"P", "Q"}, 200);
    ui::RandSeed = 7;
    struct Case {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> calls;
        bool counts = true; // reads the count through kortteja
    };
    // The cases run in order on one pile and rely on each other. The count goes 3, 4 (D on top), 5
    // (E at index 4), 4, 3, then 5 after siirra brings P and Q; the shuffle therefore works on
    // five cards. The source of siirra is a plain TPakka, so only the receiving half is logged.
    const Case cases[] = {
        {"lisaa_kortti", [&] { t->lisaa_kortti(Card("D")); }, {"lisaa_paikkaan 0", "aseta 0"}},
        {"lisaa_loppuun", [&] { t->lisaa_loppuun(Card("E")); }, {"lisaa_paikkaan 4", "aseta 4"}},
        {"anna_kortti", [&] { t->anna_kortti(); }, {"anna_kortti_i 0", "tee_tarkistukset 0"}},
        {"anna", [&] { t->anna(t->kortit()[2]); }, {"anna_kortti_i 2", "tee_tarkistukset 2"}},
        {"siirra", [&] { t->siirra(other); }, {"lisaa_paikkaan 0", "aseta 0", "lisaa_paikkaan 0", "aseta 0"}},
        {"jarjesta", [&] { t->jarjesta(); }, {"SetVisible"}, false},
        {"SetPuoli", [&] { t->SetPuoli(Kuva); }, {"SetVisible"}, false},
        {"sotke", [&] { t->sotke(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->calls.clear();
        t->counted = false;
        c.run();
        // The taken index depends on the draws, so only the start of that entry is compared. Each
        // step logs four calls, take, check, insert and place, which makes 20 for five cards.
        // After a take four cards remain, so the append goes to index 4 each time.
        if (std::string(c.what) == "sotke") {
            // One take and one append per card: n steps for n cards.
            ASSERT_EQ(t->calls.size(), 4u * 5u);
            for (std::size_t s = 0; s < 5; ++s) {
                EXPECT_EQ(t->calls[4 * s].rfind("anna_kortti_i ", 0), 0u);
                EXPECT_EQ(t->calls[4 * s + 2], "lisaa_paikkaan 4");
            }
        } else {
            EXPECT_EQ(t->calls, c.calls);
        }
        // A false value means only that reading the count is not required; it does not forbid it.
        if (c.counts) {
            EXPECT_TRUE(t->counted);
        }
    }
}

TEST_F(Piles, SekoitaShufflesSilentlyAndSwitchesEventsBackOn) {
    auto* t = new Tracing(form);
    t->SetParent(form);
    for (int v = 1; v <= 6; ++v)
        t->lisaa_loppuun(Card("c" + std::to_string(v), v));
    // Six cards at capacity 6: each append in a shuffle restores the full count, so sotke raises
    // Full six times.
    t->SetMaxKortteja(6);
    Record(t, "");
    // Compared as a set, because a shuffle may change the order but must keep the same card
    // objects.
    std::set<TKortti*> before(t->kortit().begin(), t->kortit().end());

    ui::RandSeed = 1;
    t->sotke();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("Full", 0) == 0; }), 6)
        << "sotke leaves events as they are";
    log.clear();
    t->EventsOff();
    t->sekoita();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(std::set<TKortti*>(t->kortit().begin(), t->kortit().end()), before);
    EXPECT_TRUE(FaceRule(t));
    // Seven cards at capacity 6, so both events are expected, which proves that sekoita left
    // events on although they were off when it started.
    t->lisaa_kortti(Card("new"));
    EXPECT_EQ(log, (std::vector<std::string>{"Insert 0 new", "Full 0 new"}));
}

TEST_F(Piles, SotkeGivesEveryOrderTheSameChance) {
    TPakka* p = PileOf({"A", "B", "C", "D"});
    std::map<std::string, int> seen;
    ui::RandSeed = 20240601;
    const int rounds = 24000;
    // Every round starts from the same order: chained shuffles would mix away a biased pick.
    for (int r = 0; r < rounds; ++r) {
        p->jarjesta();
        p->sotke();
        ++seen[Names(p)];
    }
    // The sum below runs only over orders that occurred, so a missing one would add nothing to it;
    // this check closes that gap. Each of the 24 orders is expected 1000 times, and one seen 1050
    // times would add 50 * 50 / 1000 = 2.5.
    ASSERT_EQ(seen.size(), 24u);
    double chi = 0, expected = rounds / 24.0;
    for (auto& [order, n] : seen)
        chi += (n - expected) * (n - expected) / expected;
    // 23 degrees of freedom; 80 is far beyond any fair outcome, and a biased pick lands in the thousands.
    EXPECT_LT(chi, 80.0);
    EXPECT_TRUE(FaceRule(p));
}

TEST_F(Piles, SotkeMovesTheDrawnCardOfThoseNotYetMovedToTheBottom) {
    // Worked out by hand from the generator's draws for Random(5), Random(4) .. Random(1):
    // seed 7 draws 1 3 0 1 0: A C D E + B, A C D + B E, C D + B E A, C + B E A D, B E A D C;
    // seed 2024 draws 2 1 0 1 0: A B D E + C, A D E + C B, D E + C B A, D + C B A E, C B A E D.
    struct Case {
        std::uint32_t seed;
        std::vector<int> draws;
        const char* order;
    } cases[] = {{7, {1, 3, 0, 1, 0}, "B E A D C"}, {2024, {2, 1, 0, 1, 0}, "C B A E D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        // The draws are first taken without a pile, so a changed generator fails on its own
        // message and not as a wrong card order. The seed is then set again so that sotke sees the
        // same sequence.
        ui::RandSeed = c.seed;
        std::vector<int> draws;
        for (int n = 5; n >= 1; --n)
            draws.push_back(ui::Random(n));
        ASSERT_EQ(draws, c.draws) << "the generator changed: work the orders out again";
        TPakka* p = PileOf({"A", "B", "C", "D", "E"});
        ui::RandSeed = c.seed;
        p->sotke();
        EXPECT_EQ(Names(p), c.order);
        EXPECT_TRUE(FaceRule(p));
        delete p;
    }
}

TEST_F(Piles, DeckCreatesFiftyTwoCardsAndSortsThemBySuitThenValue) {
    auto* deck = new TJakoPakka(form);
    ASSERT_EQ(deck->kortteja(), 52);
    for (int j = 0; j < 52; ++j) {
        auto* k = dynamic_cast<TPeliKortti*>(deck->kortit()[std::size_t(j)]);
        ASSERT_NE(k, nullptr);
        // A new deck runs from 51 at the top down to 0; jarjesta turns that round to ascending.
        EXPECT_EQ(k->SortValue(), 51 - j) << j;
        EXPECT_EQ(k->Owner(), deck);
        EXPECT_TRUE(Bound(k));
    }
    EXPECT_TRUE(FaceRule(deck));
    auto* top = static_cast<TPeliKortti*>(deck->kortit()[0]);
    EXPECT_EQ(top->Maa(), Pata);
    EXPECT_EQ(top->Arvo(), 13);

    Record(deck, "");
    deck->jarjesta();
    for (int j = 0; j < 52; ++j)
        EXPECT_EQ(deck->kortit()[std::size_t(j)]->SortValue(), j);
    EXPECT_TRUE(FaceRule(deck));
    EXPECT_TRUE(log.empty());

    // Uusi creates a card owned by the deck but puts it in no pile, hence no parent and an
    // unchanged count. Its sort value is 30.
    auto* made = deck->Uusi(5, Risti);
    EXPECT_EQ(made->Owner(), deck);
    EXPECT_EQ(made->Parent(), nullptr);
    EXPECT_EQ(deck->kortteja(), 52);
    EXPECT_EQ(made->SortValue(), 2 * 13 + 4);
}

// The deck holds 52 cards, so with events on, each append would bring it back to capacity and
// raise OnFull.
TEST_F(Piles, DeckShuffleRaisesNothingEvenWhenFull) {
    auto* deck = new TJakoPakka(form);
    deck->SetPuoli(Kuva);
    Record(deck, "");
    std::set<TKortti*> before(deck->kortit().begin(), deck->kortit().end());
    deck->sekoita();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(std::set<TKortti*>(deck->kortit().begin(), deck->kortit().end()), before);
    EXPECT_TRUE(FaceRule(deck));
}

TEST_F(Piles, CardMouseEventsReachThePileWithTheCardAsSender) {
    TPakka* p = PileOf({"A", "B"});
    TKortti* a = p->kortit()[0];
    auto note = [this](const char* what) {
        return [this, what](ui::TObject* s) {
            log.push_back(std::string(what) + " " + NameOf(dynamic_cast<TKortti*>(s)));
        };
    };
    p->OnClick = note("click");
    p->OnDblClick = note("dblclick");
    p->OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState, int x, int y) {
        log.push_back("down " + NameOf(dynamic_cast<TKortti*>(s)) + " " + std::to_string(int(b)) + " " +
                      std::to_string(x) + "," + std::to_string(y));
    };
    p->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton, ui::TShiftState, int x, int y) {
        log.push_back("up " + NameOf(dynamic_cast<TKortti*>(s)) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    };
    p->OnMouseMove = [this](ui::TObject* s, ui::TShiftState, int x, int y) {
        log.push_back("move " + NameOf(dynamic_cast<TKortti*>(s)) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    };
    // Turns a point inside the card into form coordinates. Handlers get it back relative to the
    // card, so a move by 2 and 1 from 5,6 arrives as 7,7. On release the click comes before the up
    // event.
    ui::TPoint at = ui::test::OnForm(a, 5, 6);
    ui::test::MousePress(form, at.X, at.Y);
    ui::test::MouseMove(form, at.X + 2, at.Y + 1);
    ui::test::MouseRelease(form, at.X + 2, at.Y + 1);
    ui::test::MouseDouble(form, at.X, at.Y);
    ui::test::MouseRelease(form, at.X, at.Y);
    EXPECT_EQ(log, (std::vector<std::string>{"down A 0 5,6", "move A 7,7", "click A", "up A 7,7",
                                             "dblclick A", "down A 0 5,6", "up A 5,6"}));

    // A card taken out no longer reaches the pile.
    p->anna(a);
    log.clear();
    // Called on the card directly, so the check rests on the card's own handlers and not on which
    // control lies under the mouse.
    a->MouseDown(ui::mbLeft, 0, 1, 1);
    a->MouseMove(0, 1, 1);
    a->MouseUp(ui::mbLeft, 0, 1, 1);
    a->Click();
    a->DblClick();
    EXPECT_TRUE(log.empty());
}

TEST_F(Piles, CardTakenInsideInsertStaysBoundUntilItEntersAnotherPile) {
    TPakka* p = Pile();
    TPakka* q = Pile(200);
    std::vector<std::string> reached;
    p->OnMouseDown = [&](ui::TObject* s, ui::TMouseButton, ui::TShiftState, int, int) {
        reached.push_back("p " + NameOf(dynamic_cast<TKortti*>(s)));
    };
    q->OnMouseDown = [&](ui::TObject* s, ui::TMouseButton, ui::TShiftState, int, int) {
        reached.push_back("q " + NameOf(dynamic_cast<TKortti*>(s)));
    };
    // The handler takes the card out while the insertion is still running. Binding comes after the
    // events, so the insertion then binds a card that has already left. Entering q replaces that
    // binding, which is why the second press reaches q alone.
    p->OnInsert = [&](ui::TObject*, int, TKortti* k) { p->anna(k); };
    TKortti* x = Card("X");
    p->lisaa_kortti(x);
    EXPECT_EQ(p->kortteja(), 0);
    ASSERT_TRUE(Bound(x));
    x->MouseDown(ui::mbLeft, 0, 1, 1);
    q->lisaa_kortti(x);
    x->MouseDown(ui::mbLeft, 0, 1, 1);
    EXPECT_EQ(reached, (std::vector<std::string>{"p X", "q X"}));
}

TEST_F(Piles, TakingReleasesOnlyACaptureHeldForTheTakenCard) {
    struct Case {
        const char* holder;
        bool released;
    };
    for (const Case& c : {Case{"taken card", true}, Case{"pile", true}, Case{"other card", false},
                          Case{"form", false}, Case{"other pile", false}}) {
        SCOPED_TRACE(c.holder);
        TPakka* p = PileOf({"A", "B"});
        TPakka* other = PileOf({"O"}, 200);
        // Built anew for each case because the piles are new each time. Only the taken card and
        // its own pile should lose the capture.
        std::map<std::string, ui::TControl*> holders{{"taken card", p->kortit()[0]},
                                                     {"pile", p},
                                                     {"other card", p->kortit()[1]},
                                                     {"form", form},
                                                     {"other pile", other}};
        ui::TControl* h = holders.at(c.holder);
        ui::SetCaptureControl(h);
        p->anna_kortti();
        EXPECT_EQ(ui::GetCaptureControl(), c.released ? nullptr : h);
        // Cleared before the deletes, so the global capture does not refer to a control that is
        // about to be freed.
        ui::SetCaptureControl(nullptr);
        delete p;
        delete other;
    }
}

TEST_F(Piles, PressedCardCanBeTakenWhileAnotherDragKeepsItsCapture) {
    TPakka* p = PileOf({"A", "B"});
    TKortti* a = p->kortit()[0];
    // The press captures the card; a handler taking it lets go, so the mouse is free for a drag.
    ui::TControl* during = a;
    p->OnMouseDown = [&](ui::TObject* s, ui::TMouseButton, ui::TShiftState, int, int) {
        p->anna(static_cast<TKortti*>(s));
        during = ui::GetCaptureControl();
    };
    ui::TPoint at = ui::test::OnForm(a, 3, 3);
    ui::test::MousePress(form, at.X, at.Y);
    EXPECT_EQ(during, nullptr);
    ui::test::MouseRelease(form, at.X, at.Y);

    // A drag of the form's own is under way; taking a card elsewhere must not end it.
    int formUps = 0;
    form->OnMouseUp = [&](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { ++formUps; };
    // The point 400,250 lies outside the pile, so the press lands on the form itself.
    ui::test::MousePress(form, 400, 250);
    ui::SetCaptureControl(form);
    p->anna_kortti();
    EXPECT_EQ(ui::GetCaptureControl(), form);
    EXPECT_EQ(formUps, 0);
    ui::test::MouseRelease(form, 410, 260);
    EXPECT_EQ(formUps, 1);
}

TEST_F(Piles, TableVisitsItsPilesInChildOrder) {
    auto* t = new TPoyta(form);
    t->SetParent(form);
    t->SetWidth(400);
    std::vector<TPakka*> made;
    // The positions are out of order on purpose: visiting from left to right would give 0, 150,
    // 300 and not the order of creation. The labels and panels in between must be skipped.
    for (int left : {300, 0, 150}) {
        auto* p = new TPakka(form);
        p->SetLeft(left);
        p->SetVisible(left != 0); // hidden piles are visited too
        p->SetParent(t);
        made.push_back(p);
        auto* label = new ui::TLabel(form);
        label->SetParent(t);
        auto* panel = new ui::TPanel(form);
        panel->SetParent(t);
    }
    // A derived pile counts as a pile too, and as the last child it is visited last.
    auto* deck = new TJakoPakka(form);
    deck->SetParent(t);
    made.push_back(deck);
    std::vector<TPakka*> visited;
    t->ForEveryPakka([&](TPakka* p) { visited.push_back(p); });
    EXPECT_EQ(visited, made);
}

namespace {
enum class Order { DeckFirst, PilesFirst, FormOnly };
struct Teardown : Piles, testing::WithParamInterface<Order> {};
} // namespace

// Cards owned by the deck lie in other piles; whichever goes first, nothing is freed twice.
TEST_P(Teardown, DeckAndPilesGoInAnyOrder) {
    // One pile is created before the deck and one after it, so when the form alone cleans up, the
    // deck has a pile on either side of it in the order of creation.
    auto* a = Pile(100);
    auto* deck = new TJakoPakka(form);
    deck->SetParent(form);
    auto* b = Pile(200);
    // All 52 cards go to a; 20 return to the deck and 10 go to b, which leaves a with 22. The
    // single take below makes it 21, so the piles hold 21 + 20 + 10 = 51.
    a->siirra(deck);
    for (int n = 0; n < 20; ++n)
        deck->lisaa_kortti(a->anna_kortti());
    for (int n = 0; n < 10; ++n)
        b->lisaa_kortti(a->anna_kortti_i(5));
    a->anna_kortti(); // taken out but still a child of a
    EXPECT_EQ(a->kortteja() + deck->kortteja() + b->kortteja(), 51);

    // A card that left its pile inside OnInsert, lies elsewhere and outlives the pile.
    auto* elsewhere = new ui::TPanel(form);
    elsewhere->SetParent(form);
    // The card is taken during its own insertion, so it ends up bound to b without lying in it.
    // With its parent then changed to the panel, its owner, its parent and the pile it reports to
    // are three different objects.
    b->OnInsert = [&](ui::TObject*, int, TKortti* k) { b->anna(k); };
    TKortti* stray = deck->anna_kortti();
    b->lisaa_kortti(stray);
    b->OnInsert = nullptr;
    stray->SetParent(elsewhere);

    // Moving a card between piles changes its parent but not its owner, so the deck still owns all
    // 52.
    const int owned = deck->ComponentCount();
    ASSERT_EQ(owned, 52);
    switch (GetParam()) {
    case Order::DeckFirst:
        // The deck frees the cards it owns wherever they lie, including the one on the panel. The
        // piles must cope with that when the form deletes them later.
        delete deck;
        EXPECT_EQ(elsewhere->ControlCount(), 0);
        break;
    case Order::PilesFirst: {
        // Read before the deletes, since the piles are gone afterwards. a has 22 children,
        // counting the card taken out but not moved, and b has 10, so the deck keeps 52 - 32 = 20:
        // its own 19 and the stray one.
        const int inA = a->ControlCount(), inB = b->ControlCount();
        delete a;
        delete b;
        EXPECT_EQ(deck->ComponentCount(), owned - inA - inB) << "cards lying in a pile go with it";
        int downs = 0;
        form->OnMouseDown = [&](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { ++downs; };
        stray->MouseDown(ui::mbLeft, 0, 0, 0); // bound to b, which is gone: reaches nothing
        EXPECT_EQ(downs, 0);
        delete deck;
        break;
    }
    case Order::FormOnly:
        break;
    }
    delete form;
    // Keeps TearDown from deleting the form a second time.
    form = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Piles, Teardown,
                         testing::Values(Order::DeckFirst, Order::PilesFirst, Order::FormOnly),
                         [](const auto& info) {
                             // Gives the instances readable names; without this they would be
                             // numbered 0 to 2 in the test output.
                             return info.param == Order::DeckFirst    ? std::string("DeckFirst")
                                    : info.param == Order::PilesFirst ? std::string("PilesFirst")
                                                                      : std::string("FormOnly");
                         });
