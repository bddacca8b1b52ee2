// Drag piles through real mouse input: which press drags, where a drop lands, and how it is faced.
#include "cards/Raahausp.h"

#include "tests/support/PileNames.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Piles larger than their cards, so that each has a free margin to drop on.
struct DragPiles : testing::Test {
    ui::TForm* form = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        form = new ui::TForm(ui::Application);
        form->SetClientSize(640, 480);
        form->Show();
    }
    // Taking the mouse away ends a drag that a test left open, and settling lets its card finish
    // moving while the form and its piles still exist.
    void TearDown() override {
        ui::test::LoseMouse(form);
        ui::test::Settle();
        delete form;
    }
    // The form owns the pile, but tests that loop over cases delete their piles themselves, so
    // that the next round can build at the same place.
    TRaahausPakka* Pile(int left, int top, int max, TNakyy puoli) {
        auto* p = new TRaahausPakka(form);
        p->SetBounds(left, top, 105, 113);
        p->SetParent(form);
        p->SetMaxKortteja(max);
        p->SetPuoli(puoli);
        p->SetSpeed(400);
        return p;
    }
    // The name is what the log and Names show, so the expected strings in the tests are built from
    // it.
    TKortti* Card(const std::string& name) {
        auto* k = new TKortti(form);
        k->SetName(name);
        return k;
    }
    // Call this after the pile has been filled, or the inserts of the setup land in the log too.
    // An entry reads as event, index and card, for example "Take 0 A".
    void Record(TPakka* p) {
        auto rec = [this](const char* what) {
            return [this, what](ui::TObject*, int i, TKortti* k) {
                log.push_back(std::string(what) + " " + std::to_string(i) + " " + k->Name());
            };
        };
        p->OnTake = rec("Take");
        p->OnEmpty = rec("Empty");
        p->OnInsert = rec("Insert");
    }
    // Presses the top card of `from` and lets go at (x, y) of `over`.
    void DragTo(TPakka* from, ui::TControl* over, int x, int y) {
        // The pile must hold a card, since index 0 is read unchecked. The point is worked out
        // before the press, because the press can take the card off the pile.
        ui::TPoint p = ui::test::OnForm(from->kortit()[0], 10, 10);
        ui::test::MousePress(form, p.X, p.Y);
        ui::TPoint q = ui::test::OnForm(over, x, y);
        ui::test::MouseMove(form, q.X, q.Y);
        // Returns without waiting for the card to arrive, so a test can look at the state right at
        // the drop and call Settle afterwards.
        ui::test::MouseRelease(form, q.X, q.Y);
    }
};

} // namespace

TEST_F(DragPiles, ARightOrMiddlePressIsOnlyForwarded) {
    for (ui::TMouseButton b : {ui::mbRight, ui::mbMiddle}) {
        SCOPED_TRACE(int(b));
        TRaahausPakka* p = Pile(10, 10, 1, Kuva);
        p->lisaa_kortti(Card("A"));
        // The log belongs to the fixture and outlives the round, so the entry of the right button
        // must go before the middle button is tried.
        log.clear();
        Record(p);
        p->OnMouseDown = [&](ui::TObject* s, ui::TMouseButton pressed, ui::TShiftState, int, int) {
            // The sender is expected to be the card and not the pile; the name is read through the
            // cast without a null check.
            log.push_back("Down " + dynamic_cast<TKortti*>(s)->Name() + " " + std::to_string(int(pressed)));
        };
        ui::TPoint at = ui::test::OnForm(p->kortit()[0], 10, 10);
        ui::test::MousePress(form, at.X, at.Y, b);
        // Comparing the whole log also proves that no Take or Empty came with the press.
        EXPECT_EQ(log, std::vector<std::string>{"Down A " + std::to_string(int(b))});
        EXPECT_EQ(Names(p), "A");
        EXPECT_EQ(p->kortit()[0]->Parent(), p) << "nothing carries it";
        ui::test::MouseRelease(form, at.X, at.Y, b);
        ui::test::Settle();
        delete p;
    }
}

TEST_F(DragPiles, PressingTheOnlyCardTakesItAtThePress) {
    TRaahausPakka* swap = Pile(10, 10, 1, Selka);
    swap->lisaa_kortti(Card("A"));
    Record(swap);
    ui::TPoint at = ui::test::OnForm(swap->kortit()[0], 10, 10);
    ui::test::MousePress(form, at.X, at.Y);
    // Checked before any mouse move or release: the press alone takes the card, and Take comes
    // before Empty.
    EXPECT_EQ(log, (std::vector<std::string>{"Take 0 A", "Empty 0 A"}));
    EXPECT_EQ(swap->kortteja(), 0);
    ui::test::MouseRelease(form, at.X, at.Y);
}

TEST_F(DragPiles, ADropGoesToTheDragPileUnderItOrBackHome) {
    struct Case {
        const char* name;
        const char* target; // the pile dropped on
        bool onCard;        // on its top card, else on its free margin
        bool lands;         // the card joins the target, else glides home
    } cases[] = {
        {"the top card of a pile with room", "waste", true, true},
        {"the margin of a pile with room", "waste", false, true},
        {"the card of an occupied slot", "occupied", true, false},
        {"the margin of an occupied slot", "occupied", false, false},
        {"a card of the deck", "deck", true, false},
        {"the deck's free area", "deck", false, false},
    };
    for (const Case& c : cases) {
        // Each case builds its piles anew and deletes them at the end, so no card or changed face
        // carries over to the next.
        SCOPED_TRACE(c.name);
        TRaahausPakka* home = Pile(10, 10, 1, Kuva);
        home->lisaa_kortti(Card("A"));
        TRaahausPakka* waste = Pile(200, 10, 52, Kuva);
        waste->lisaa_kortti(Card("W"));
        TRaahausPakka* occupied = Pile(350, 10, 1, Kuva);
        occupied->lisaa_kortti(Card("O"));
        // As in the game: disabled, with room for a card, yet no drag pile.
        auto* deck = new TAJakoPakka(form);
        deck->SetBounds(10, 200, 105, 113);
        deck->SetParent(form);
        deck->SetEnabled(false);
        // Taking the card at index 51 out and deleting it makes the room, so a refused drop cannot
        // be put down to a full deck.
        delete deck->anna_kortti_i(51);
        // The casts give the branches of the conditional one common type, TPakka*; the three piles
        // are not all of one class.
        TPakka* target = std::string(c.target) == "waste"  ? static_cast<TPakka*>(waste)
                         : std::string(c.target) == "deck" ? static_cast<TPakka*>(deck)
                                                           : occupied;
        // Read before the drag. A waste pile of 1 must end at 2, while a slot already at its limit
        // of 1 must stay at 1.
        const int before = target->kortteja();
        if (c.onCard)
            DragTo(home, target->kortit()[0], 20, 20);
        else
            DragTo(home, target, 90, 90);
        ui::test::Settle();
        EXPECT_EQ(target->kortteja(), c.lands ? before + 1 : before);
        // The other half of the check: the card has either left home for good or is back there
        // after settling, so it can be neither lost nor doubled.
        EXPECT_EQ(Names(home), c.lands ? "" : "A");
        delete home;
        delete waste;
        delete occupied;
        delete deck;
    }
}

// The card comes from a Kuva pile and the target starts as Selka, so a target that kept its own
// face would fail.
TEST_F(DragPiles, TheReceivingPileTakesTheFaceOfTheDroppedCard) {
    struct Case {
        const char* name;
        bool holdsACard;
        const char* order;
    } cases[] = {{"an empty slot", false, "A"}, {"a face-down waste pile", true, "A W"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRaahausPakka* home = Pile(10, 10, 1, Kuva);
        home->lisaa_kortti(Card("A"));
        TRaahausPakka* target = Pile(300, 10, 52, Selka);
        if (c.holdsACard) target->lisaa_kortti(Card("W"));
        DragTo(home, target, 90, 90);
        // Asked before Settle, so the face has to change with the drop itself and not when the
        // moving card arrives.
        EXPECT_EQ(target->Puoli(), Kuva) << "at the drop";
        if (c.holdsACard) {
            EXPECT_EQ(target->kortit()[0]->Nakyy(), Kuva) << "the top card turns at the drop";
        }
        ui::test::Settle();
        // An assertion that stops the test, because the next line reads index 0. The order is top
        // card first: A dropped on W gives "A W".
        ASSERT_EQ(Names(target), c.order);
        EXPECT_EQ(target->kortit()[0]->Nakyy(), Kuva);
        delete home;
        delete target;
    }
}
