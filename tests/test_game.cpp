// Whole games through the main window: injected mouse input, the manual clock, a fixed shuffle.
#include "game/AboutVort.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace ui;

namespace {
struct Game : ::testing::Test {
    TFormVort* f = nullptr;

    void SetUp() override { Start(12345); }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    void Start(std::uint32_t seed) {
        jako::AsetaEnsimmainen(seed);
        f = new TFormVort(Application);
        f->Show();
        f->DoCreate();
    }
    // The slots the two hands point at, the left-hand one first.
    std::pair<TPakka*, TPakka*> Pointed() const {
        auto* a = dynamic_cast<TPakka*>(f->Ptr1->FocusControl());
        auto* b = dynamic_cast<TPakka*>(f->Ptr2->FocusControl());
        if (f->Ptr2->Left() < f->Ptr1->Left()) std::swap(a, b);
        return {a, b};
    }
    std::vector<TPakka*> Slots() const { // left to right
        std::vector<TPakka*> v;
        f->Poyta->ForEveryPakka([&](TPakka* p) { v.push_back(p); });
        std::sort(v.begin(), v.end(), [](TPakka* a, TPakka* b) { return a->Left() < b->Left(); });
        return v;
    }
    int CardsOnTable() const {
        int n = 0;
        f->Poyta->ForEveryPakka([&](TPakka* p) { n += p->kortteja(); });
        return n;
    }
    // Every card lies in exactly one pile.
    void ExpectAllCardsPlaced() const {
        std::set<TKortti*> seen;
        int total = 0;
        auto count = [&](TPakka* p) {
            for (TKortti* k : p->kortit()) {
                EXPECT_TRUE(seen.insert(k).second);
                EXPECT_EQ(k->Parent(), p);
                ++total;
            }
        };
        f->Poyta->ForEveryPakka(count);
        count(f->Pakka);
        count(f->Varasto);
        count(f->Roskis);
        EXPECT_EQ(total, 52);
    }
    void Press(TControl* c, int x, int y, TMouseButton b = mbLeft) {
        TPoint p = test::OnForm(c, x, y);
        test::MousePress(f, p.X, p.Y, b);
    }
    void Release(TControl* c, int x, int y, TMouseButton b = mbLeft) {
        TPoint p = test::OnForm(c, x, y);
        test::MouseRelease(f, p.X, p.Y, b);
    }
    void Move(TControl* c, int x, int y) {
        TPoint p = test::OnForm(c, x, y);
        test::MouseMove(f, p.X, p.Y);
    }
    void ClickOn(TControl* c, int x = 5, int y = 5, TMouseButton b = mbLeft) {
        Press(c, x, y, b);
        Release(c, x, y, b);
    }
    // Drags whatever lies at (x, y) of `from` to (tx, ty) of `to`.
    void Drag(TControl* from, int x, int y, TControl* to, int tx, int ty) {
        Press(from, x, y);
        Move(to, tx - 1, ty - 1);
        Move(to, tx, ty);
        Release(to, tx, ty);
    }
    // Places a mark with a press on the strip under the slot, right of where a mark on it would stand.
    void Point(TLabel* mark, TPakka* slot) {
        ClickOn(f->PanelOsoittimet, slot->Left() + 60, 50, mark == f->Ptr1 ? mbLeft : mbRight);
    }
};
} // namespace

TEST_F(Game, StartUpDealsEightBacksPointsTheMarksAndZeroesTheCounters) {
    EXPECT_EQ(f->Caption(), "Vorttula, VCL");
    EXPECT_TRUE(f->ButtonNayta->Visible());
    EXPECT_FALSE(f->ButtonPiilota->Visible());
    EXPECT_EQ(CardsOnTable(), 0); // everything is still on its way
    test::Settle();
    auto slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(slots[i]->Name());
        EXPECT_EQ(slots[i]->Visible(), i < 8);
        EXPECT_EQ(slots[i]->kortteja(), i < 8 ? 1 : 0);
        if (i < 8) {
            EXPECT_EQ(slots[i]->kortit()[0]->Nakyy(), Selka);
        }
    }
    EXPECT_EQ(f->Pakka->kortteja(), 44);
    EXPECT_EQ(f->Ptr1->FocusControl(), f->Poytap1);
    EXPECT_EQ(f->Ptr2->FocusControl(), f->Poytap9);
    EXPECT_EQ(f->Ptr1->Left(), 0);
    EXPECT_EQ(f->Ptr2->Left(), 73);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 0);
    EXPECT_EQ(f->LaskuriVaihto->Count(), 0);
    int a = f->Poytap1->anna_arvo(), b = f->Poytap9->anna_arvo();
    EXPECT_EQ(f->ButtonLeft->Enabled(), a < b);
    EXPECT_EQ(f->ButtonRight->Enabled(), a > b);
    ExpectAllCardsPlaced();
}

TEST_F(Game, EveryCardCountDealsThatManyAndTheButtonsTurnTheCards) {
    // Counts chosen one after another: a smaller one must not shift the slots of the next. "Full" comes
    // first: 12 and 15 widen the window, and then more fit.
    test::Settle();
    struct Case {
        TMenuItem* item;
        int dealt;
    } cases[] = {{f->CardsFull1, 8}, {f->Cards51, 5},   {f->Cards61, 6},
                 {f->Cards121, 12},  {f->Cards151, 15}, {f->Cards81, 8}};
    for (auto& c : cases) {
        ASSERT_TRUE(test::ChooseMenu(f, c.item));
        test::Settle();
        EXPECT_EQ(CardsOnTable(), c.dealt) << c.item->Caption();
        EXPECT_EQ(f->Pakka->kortteja(), 52 - c.dealt);
        EXPECT_EQ(f->CardCount(), int(c.item->Tag()));
    }
    ClickOn(f->ButtonNayta);
    EXPECT_TRUE(f->ButtonPiilota->Visible());
    EXPECT_EQ(f->Poytap1->kortit()[0]->Nakyy(), Kuva);
    EXPECT_EQ(f->Varasto->Puoli(), Kuva);
    test::Key(f, 'P', ssAlt);
    EXPECT_TRUE(f->ButtonNayta->Visible());
    EXPECT_EQ(f->Poytap1->kortit()[0]->Nakyy(), Selka);
    ASSERT_TRUE(test::ChooseMenu(f, f->Hidden1));
    EXPECT_FALSE(f->Hidden1->Checked());
    EXPECT_EQ(f->Poytap1->kortit()[0]->Nakyy(), Selka); // only the next game shows faces
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Settle();
    EXPECT_EQ(f->Poytap1->kortit()[0]->Nakyy(), Kuva);
    ExpectAllCardsPlaced();
}

TEST_F(Game, NewGameAfterPlayGathersFirstAndDealsOnlyAfterTheLastCardLands) {
    test::Settle();
    Drag(f->Poytap1, 20, 20, f->Roskis, 30, 30); // some play: a card to the waste pile
    test::Settle();
    EXPECT_EQ(f->Roskis->kortteja(), 1);
    bool deckFilled = false;
    auto full = f->Pakka->OnFull;
    f->Pakka->OnFull = [&](TObject* s, int i, TKortti* k) {
        deckFilled = true;
        full(s, i, k);
    };
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    EXPECT_EQ(CardsOnTable(), 0);
    for (int t = 0; t < 10000 && !deckFilled; t += 10) {
        EXPECT_EQ(CardsOnTable(), 0) << "dealt before the deck was whole, at " << t;
        EXPECT_LT(f->Pakka->kortteja(), 52);
        test::Advance(10);
    }
    EXPECT_TRUE(deckFilled);
    test::Settle();
    EXPECT_EQ(CardsOnTable(), 8);
    EXPECT_EQ(f->Roskis->kortteja(), 0);
    ExpectAllCardsPlaced();
}

TEST_F(Game, PlacementsByDragAndByPressesAreCounted) {
    test::Settle();
    auto slots = Slots();
    Point(f->Ptr1, slots[3]);
    EXPECT_EQ(f->Ptr1->FocusControl(), slots[3]);
    EXPECT_EQ(f->Ptr1->Left(), slots[3]->Left());
    Point(f->Ptr2, slots[5]);
    EXPECT_EQ(f->Ptr2->FocusControl(), slots[5]);
    Point(f->Ptr2, slots[5]);                       // the same place again still counts
    ClickOn(f->PanelOsoittimet, 300, 50, mbMiddle); // moves nothing, counts nothing
    EXPECT_EQ(f->LaskuriSiirto->Count(), 3);
    // A drag of the red mark, dropped over the cards, snaps below the slot under its centre.
    Drag(f->Ptr1, 24, 60, f->Poyta, slots[6]->Left() + 40, 50);
    EXPECT_EQ(f->Ptr1->FocusControl(), slots[6]);
    EXPECT_EQ(f->Ptr1->Parent(), f->PanelOsoittimet);
    EXPECT_EQ(f->Ptr1->Top(), 0);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 4);
    // A right press on a mark itself moves nothing.
    ClickOn(f->Ptr2, 24, 60, mbRight);
    EXPECT_EQ(f->Ptr2->FocusControl(), slots[5]);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 4);
    // Both marks on one slot: neither button.
    Point(f->Ptr1, slots[5]);
    EXPECT_FALSE(f->ButtonLeft->Enabled());
    EXPECT_FALSE(f->ButtonRight->Enabled());
}

TEST_F(Game, ACompleteSwapExchangesTheCardsInThreeGlidesAndCountsOnce) {
    test::Settle();
    auto slots = Slots();
    // Find two neighbours with different values.
    std::size_t i = 0;
    while (slots[i]->anna_arvo() == slots[i + 1]->anna_arvo())
        ++i;
    Point(f->Ptr1, slots[i]);
    Point(f->Ptr2, slots[i + 1]);
    TKortti* left = slots[i]->kortit()[0];
    TKortti* right = slots[i + 1]->kortit()[0];
    TButton* on = f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight;
    TButton* other = on == f->ButtonLeft ? f->ButtonRight : f->ButtonLeft;
    ASSERT_TRUE(on->Enabled());
    ClickOn(on);
    EXPECT_FALSE(on->Enabled());
    std::vector<std::string> steps;
    int lastV = -1, lastL = -1, lastR = -1;
    for (int t = 0; t < 20000 && f->LaskuriVaihto->Count() == 0; t += 10) {
        int v = f->Varasto->kortteja(), l = slots[i]->kortteja(), r = slots[i + 1]->kortteja();
        if (v != lastV || l != lastL || r != lastR)
            steps.push_back(std::to_string(l) + std::to_string(v) + std::to_string(r));
        lastV = v, lastL = l, lastR = r;
        test::Advance(10);
    }
    steps.push_back(std::to_string(slots[i]->kortteja()) + std::to_string(f->Varasto->kortteja()) +
                    std::to_string(slots[i + 1]->kortteja()));
    // Cards held by left, swap and right slot: the left card glides to the swap slot, the right one
    // to the left slot, the swapped one to the right slot; each step starts as the previous one lands.
    EXPECT_EQ(steps, (std::vector<std::string>{"001", "010", "100", "101"}));
    EXPECT_EQ(slots[i]->kortit()[0], right);
    EXPECT_EQ(slots[i + 1]->kortit()[0], left);
    EXPECT_EQ(f->LaskuriVaihto->Count(), 1);
    EXPECT_TRUE(other->Enabled());
    EXPECT_FALSE(f->Varasto->OnInsert);
    EXPECT_FALSE(slots[i]->OnInsert); // the swap took the deal's counter off both slots
    ExpectAllCardsPlaced();
}

TEST_F(Game, SwapsWithAnEmptySlotStopWhereTheyHaveNothingToMove) {
    test::Settle();
    ASSERT_TRUE(test::ChooseMenu(f, f->Cards51));
    test::Settle();
    auto slots = Slots();
    // The empty, hidden slot at visual position 5 counts 0: the button on its side lights.
    Point(f->Ptr1, slots[5]);
    Point(f->Ptr2, slots[1]);
    ASSERT_EQ(Pointed(), std::pair(slots[1], slots[5]));
    ASSERT_TRUE(f->ButtonRight->Enabled());
    ClickOn(f->ButtonRight);
    test::Settle();
    // With the right-hand slot empty, the left card waits in the swap slot.
    EXPECT_EQ(f->Varasto->kortteja(), 1);
    EXPECT_EQ(slots[1]->kortteja(), 0);
    EXPECT_TRUE(slots[1]->OnInsert); // still waiting for a card
    EXPECT_FALSE(f->ButtonLeft->Enabled() || f->ButtonRight->Enabled());
    // Now the other way round: the empty slot on the left.
    Point(f->Ptr1, slots[1]); // empty now
    Point(f->Ptr2, slots[3]);
    ASSERT_TRUE(f->ButtonLeft->Enabled());
    ClickOn(f->ButtonLeft);
    test::Settle();
    EXPECT_EQ(slots[3]->kortteja(), 1); // nothing moved
    EXPECT_TRUE(f->Varasto->OnInsert);
    ExpectAllCardsPlaced();
}

TEST_F(Game, APointerPlacedMidSwapRedirectsTheRemainingSteps) {
    test::Settle();
    auto slots = Slots();
    Point(f->Ptr1, slots[0]);
    Point(f->Ptr2, slots[1]);
    TKortti* a = slots[0]->kortit()[0];
    TKortti* c = slots[2]->kortit()[0];
    f->ButtonLeftClick(f->ButtonLeft); // whichever button: the left card moves first
    test::Advance(50);
    Point(f->Ptr2, slots[2]); // before the first card lands
    test::Settle();
    EXPECT_EQ(slots[0]->kortit()[0], c);
    EXPECT_EQ(slots[2]->kortit()[0], a);
    EXPECT_EQ(slots[1]->kortteja(), 1);
    EXPECT_EQ(f->LaskuriVaihto->Count(), 1);
    ExpectAllCardsPlaced();
}

TEST_F(Game, TheDeckPressedMidDealSendsSecondCardsAndTwoNewGamesRecover) {
    test::Advance(300);        // the cards have left the deck's area, none has landed
    ClickOn(f->Pakka, 10, 10); // reaches Image1 through the disabled deck
    test::Settle();
    EXPECT_EQ(CardsOnTable(), 16);
    EXPECT_EQ(f->Poytap1->kortteja(), 2);
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Settle();
    EXPECT_EQ(f->Pakka->kortteja(), 44); // one card per slot came back: no deal
    EXPECT_EQ(CardsOnTable(), 8);
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Settle();
    EXPECT_EQ(CardsOnTable(), 8);
    EXPECT_EQ(f->Pakka->kortteja(), 44);
    for (auto* s : Slots())
        if (s->Visible()) {
            EXPECT_EQ(s->kortteja(), 1);
        }
    ExpectAllCardsPlaced();
}

TEST_F(Game, ANewGameMidGatheringGathersNothingMoreAndDealsAfterTheLastLanding) {
    test::Settle();
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Advance(100);
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Settle();
    EXPECT_EQ(CardsOnTable(), 8);
    EXPECT_EQ(f->Pakka->kortteja(), 44);
    ExpectAllCardsPlaced();
}

TEST_F(Game, DroppingACardBackOnADealtSlotSnapsThePointersAndZeroesTheCounters) {
    test::Settle();
    auto slots = Slots();
    Point(f->Ptr1, slots[2]);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 1);
    Drag(slots[4], 20, 20, slots[4], 25, 25); // picked up and dropped back where it was
    test::Settle();
    EXPECT_EQ(slots[4]->kortteja(), 1);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 0);
    EXPECT_EQ(f->Ptr1->FocusControl(), slots[2]);
}

// Found by random play: a mark dropped on the table where no slot lies is put down on the table, and
// the next placement takes it off the table while the slots are being walked.
TEST_F(Game, AMarkPutDownOnTheTableIsTakenBackWithoutUpsettingTheSlotWalk) {
    test::Settle();
    f->SetClientSize(1200, 320);
    Drag(f->Ptr1, 24, 60, f->Poyta, 1150, 40);
    ASSERT_EQ(f->Ptr1->Parent(), f->Poyta); // no slot under its centre: it stays where dropped
    EXPECT_EQ(f->LaskuriSiirto->Count(), 1);
    Point(f->Ptr1, f->Poytap2);
    EXPECT_EQ(f->Ptr1->Parent(), f->PanelOsoittimet);
    EXPECT_EQ(f->Ptr1->FocusControl(), f->Poytap2);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 2);
    ExpectAllCardsPlaced();
}

// Counters set before a deal must hold until its last card lands, and only then read 0 with the arrows
// comparing the freshly dealt cards under the marks.
TEST_F(Game, ADealCompletesOnlyAtItsLastArrival) {
    struct Case {
        const char* name;
        TMenuItem* TFormVort::*item; // none: the deal of start-up
        int dealt;
    } cases[] = {{"start-up", nullptr, 8},
                 {"Cards 12", &TFormVort::Cards121, 12},
                 {"Cards 15", &TFormVort::Cards151, 15}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.item) {
            test::Settle();
            auto slots = Slots();
            Point(f->Ptr1, slots[1]);
            Point(f->Ptr2, slots[0]);
            ASSERT_TRUE(test::ChooseMenu(f, f->*c.item));
        }
        f->LaskuriSiirto->SetCount(5);
        f->LaskuriVaihto->SetCount(3);
        f->ButtonLeft->SetEnabled(false);
        f->ButtonRight->SetEnabled(false);
        for (int t = 0; Application->Queue().HasPending() && t < 20000; t += 5) {
            test::Advance(5);
            if (f->LaskuriVaihto->Count() == 0) {
                ASSERT_EQ(CardsOnTable(), c.dealt) << "completed early, at " << t << " ms";
            }
        }
        EXPECT_EQ(CardsOnTable(), c.dealt);
        EXPECT_EQ(f->LaskuriSiirto->Count(), 0);
        EXPECT_EQ(f->LaskuriVaihto->Count(), 0);
        auto slots = Slots();
        EXPECT_EQ(f->Ptr1->FocusControl(), c.item ? slots[1] : f->Poytap1);
        EXPECT_EQ(f->Ptr2->FocusControl(), c.item ? slots[0] : f->Poytap9);
        const auto [p1, p2] = Pointed();
        ASSERT_TRUE(p1 && p2);
        int left = p1->anna_arvo(), right = p2->anna_arvo();
        ASSERT_NE(left, right) << "pick slots whose cards differ";
        EXPECT_EQ(f->ButtonLeft->Enabled(), left < right);
        EXPECT_EQ(f->ButtonRight->Enabled(), left > right);
    }
}

// The press deals one card, but every card outside the deck counts towards the deal's completion.
TEST_F(Game, ADeckPressDuringPlayDoesNotCompleteItsOwnDeal) {
    test::Settle();
    auto slots = Slots();
    Drag(slots[2], 20, 20, f->Roskis, 30, 30);
    test::Settle();
    Point(f->Ptr1, slots[3]);
    ASSERT_EQ(f->LaskuriSiirto->Count(), 1);
    ClickOn(f->Pakka, 10, 10);
    test::Settle();
    EXPECT_EQ(slots[2]->kortteja(), 1);
    EXPECT_EQ(f->Pakka->kortteja(), 43);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 1) << "the deal completed";
    EXPECT_EQ(f->Ptr1->FocusControl(), slots[3]);
}

// With the count 0 the buttons work out again which slots fit; a slot hidden with its card keeps it.
TEST_F(Game, HidingOrShowingAfterAResizeShowsTheSlotsThatFit) {
    test::Settle();
    struct Case {
        int width;
        int shown;
    } cases[] = {{1200, 15}, {400, 5}, {632, 8}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.width);
        f->SetClientSize(c.width, 320);
        ClickOn(f->ButtonNayta->Visible() ? f->ButtonNayta : f->ButtonPiilota, 20, 20);
        auto slots = Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i]->Visible(), int(i) < c.shown) << slots[i]->Name();
            EXPECT_EQ(slots[i]->kortteja(), i < 8 ? 1 : 0) << slots[i]->Name();
        }
    }
    ExpectAllCardsPlaced();
}

// Only the cards that have landed go back; the rest land in their slots and the deck stays short,
// so nothing is dealt until a further new game.
TEST_F(Game, ANewGameWhileADealIsLandingGathersOnlyWhatLanded) {
    for (int landed : {0, 3}) {
        SCOPED_TRACE(landed);
        delete f;
        Start(12345);
        test::Advance(100);
        for (int t = 0; CardsOnTable() < landed && t < 5000; t += 5)
            test::Advance(5);
        const int k = CardsOnTable();
        ASSERT_GE(k, landed);
        ASSERT_LT(k, 8) << "the whole deal has landed";
        ASSERT_TRUE(test::ChooseMenu(f, f->New1));
        test::Settle();
        EXPECT_EQ(CardsOnTable(), 8 - k);
        EXPECT_EQ(f->Pakka->kortteja(), 44 + k);
        ASSERT_TRUE(test::ChooseMenu(f, f->New1));
        test::Settle();
        EXPECT_EQ(f->Pakka->kortteja(), 44);
        for (auto* s : Slots())
            EXPECT_EQ(s->kortteja(), s->Visible() ? 1 : 0) << s->Name();
        ExpectAllCardsPlaced();
    }
}

// Refills empty the deck: the last one fills four of the eight slots, and a further press gives nothing.
TEST_F(Game, AnEmptiedDeckDealsNothing) {
    test::Settle();
    for (int round = 0; round < 6; ++round) {
        for (TPakka* s : Slots())
            if (s->kortteja() > 0) Drag(s, 20, 20, f->Roskis, 30, 30);
        test::Settle();
        ClickOn(f->Pakka, 10, 10);
        test::Settle();
    }
    ASSERT_EQ(f->Pakka->kortteja(), 0);
    ASSERT_EQ(CardsOnTable(), 4);
    ClickOn(f->Pakka, 10, 10);
    test::Settle();
    EXPECT_EQ(CardsOnTable(), 4);
    EXPECT_EQ(f->Roskis->kortteja(), 48);
    ExpectAllCardsPlaced();
}

TEST_F(Game, EqualValuesInDifferentSuitsEnableNeitherArrow) {
    test::Settle();
    auto slots = Slots();
    auto* mine = dynamic_cast<TPeliKortti*>(slots[0]->kortit()[0]);
    ASSERT_NE(mine, nullptr);
    TKortti* twin = nullptr;
    for (TKortti* k : f->Pakka->kortit())
        if (k->Arvo() == mine->Arvo() && static_cast<TPeliKortti*>(k)->Maa() != mine->Maa()) twin = k;
    ASSERT_NE(twin, nullptr);
    f->Pakka->lisaa_kortti(slots[2]->anna_kortti());
    slots[2]->lisaa_kortti(f->Pakka->anna(twin));
    test::Settle();
    ASSERT_EQ(slots[2]->kortit()[0], twin);
    Point(f->Ptr1, slots[0]);
    Point(f->Ptr2, slots[1]);
    ASSERT_NE(slots[0]->anna_arvo(), slots[1]->anna_arvo());
    ASSERT_TRUE(f->ButtonLeft->Enabled() || f->ButtonRight->Enabled());
    Point(f->Ptr2, slots[2]);
    EXPECT_FALSE(f->ButtonLeft->Enabled());
    EXPECT_FALSE(f->ButtonRight->Enabled());
}

TEST_F(Game, ADoubleClickOnTheStripCountsTwice) {
    test::Settle();
    auto slots = Slots();
    struct Case {
        TMouseButton button;
        TLabel* mark;
        TPakka* slot;
    } cases[] = {{mbLeft, f->Ptr1, slots[4]}, {mbRight, f->Ptr2, slots[5]}};
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.button));
        f->LaskuriSiirto->SetCount(0);
        // Right of where the mark will stand, so that the second press too falls on the strip.
        TPoint p = test::OnForm(f->PanelOsoittimet, c.slot->Left() + 60, 50);
        test::MousePress(f, p.X, p.Y, c.button);
        test::MouseRelease(f, p.X, p.Y, c.button);
        test::MouseDouble(f, p.X, p.Y, c.button);
        test::MouseRelease(f, p.X, p.Y, c.button);
        EXPECT_EQ(f->LaskuriSiirto->Count(), 2);
        EXPECT_EQ(c.mark->FocusControl(), c.slot);
    }
}

// The swap took the deal's arrival counter off both slots, so a card dropped there later only lands.
TEST_F(Game, AfterASwapADropOnASwappedSlotNoLongerResetsTheCounters) {
    test::Settle();
    auto slots = Slots();
    std::size_t i = 0;
    while (slots[i]->anna_arvo() == slots[i + 1]->anna_arvo())
        ++i;
    Point(f->Ptr1, slots[i]);
    Point(f->Ptr2, slots[i + 1]);
    ClickOn(f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight);
    test::Settle();
    ASSERT_EQ(f->LaskuriVaihto->Count(), 1);
    const int placements = f->LaskuriSiirto->Count();
    ASSERT_GT(placements, 0);
    for (TPakka* swapped : {slots[i], slots[i + 1]}) {
        SCOPED_TRACE(swapped->Name());
        Drag(swapped, 20, 20, f->Roskis, 30, 30);
        test::Settle();
        Drag(f->Roskis, 20, 20, swapped, 30, 30);
        test::Settle();
        EXPECT_EQ(swapped->kortteja(), 1);
        EXPECT_EQ(f->LaskuriSiirto->Count(), placements);
        EXPECT_EQ(f->LaskuriVaihto->Count(), 1);
    }
}

// Like a new game mid-deal: the gliding card lands where it was going, the deck stays short and deals
// nothing, and a further new game gathers it and deals.
TEST_F(Game, ANewGameWhileASwapGlidesLeavesTheDeckShortUntilTheNext) {
    struct Case {
        const char* name;
        int after;    // ms into the swap
        bool byCount; // a card count chosen rather than New
    };
    for (Case c : {Case{"first glide", 100, false}, Case{"second glide", 700, false},
                   Case{"third glide", 1300, false}, Case{"count while gliding", 700, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        Start(777);
        test::Settle();
        auto slots = Slots();
        std::size_t i = 0;
        while (slots[i]->anna_arvo() == slots[i + 1]->anna_arvo())
            ++i;
        Point(f->Ptr1, slots[i]);
        Point(f->Ptr2, slots[i + 1]);
        ClickOn(f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight);
        test::Advance(c.after);
        ASSERT_TRUE(test::ChooseMenu(f, c.byCount ? f->Cards81 : f->New1));
        test::Settle();
        EXPECT_EQ(f->Pakka->kortteja(), 51);
        EXPECT_EQ(CardsOnTable() + f->Varasto->kortteja(), 1);
        ExpectAllCardsPlaced();
        ASSERT_TRUE(test::ChooseMenu(f, f->New1));
        test::Settle();
        EXPECT_EQ(CardsOnTable(), 8);
        EXPECT_EQ(f->Pakka->kortteja(), 44);
        EXPECT_EQ(f->Varasto->kortteja(), 0);
        ExpectAllCardsPlaced();
    }
}
