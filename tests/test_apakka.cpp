// Gliding piles: which cards glide, at what pace, and how an arrival joins the pile.
#include "cards/APakka.h"

#include "tests/support/PileNames.h"
#include "ui/Label.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Gliding : testing::Test {
    ui::TForm* form = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        form = new ui::TForm(ui::Application);
        form->SetClientSize(640, 480);
        form->Show();
    }
    void TearDown() override {
        ui::test::Settle();
        delete form;
    }
    TAPakka* Pile(int left) {
        auto* p = new TAPakka(form);
        p->SetBounds(left, 10, 80, 110);
        p->SetParent(form);
        return p;
    }
    TKortti* Card(const std::string& name) {
        auto* k = new TKortti(form);
        k->SetName(name);
        return k;
    }
    void Record(TPakka* p) {
        p->OnInsert = [this](ui::TObject*, int i, TKortti* k) {
            log.push_back("Insert " + std::to_string(i) + " " + k->Name());
        };
    }
};

} // namespace

TEST_F(Gliding, ACardWithNoParentJoinsAtOnce) {
    TAPakka* p = Pile(300);
    p->SetSpeed(400);
    Record(p);
    TKortti* a = Card("A");
    const int components = form->ComponentCount();
    p->lisaa_kortti(a);
    EXPECT_EQ(Names(p), "A");
    EXPECT_EQ(a->Parent(), p);
    EXPECT_EQ(log, std::vector<std::string>{"Insert 0 A"});
    EXPECT_EQ(form->ComponentCount(), components) << "no glide carrier was made";
}

TEST_F(Gliding, ACardFromElsewhereLandsAtThePilesOwnPace) {
    // Landing times by the glide's timing: 300 points at 400 per second is 750 ms in 20 steps of 37 ms
    // and 100 points 250 ms in 8 steps of the 30 ms floor; 0 is the default second in steps of 50 ms;
    // -500 is 500 ms whatever the distance, in 16 steps of 30 ms. Each glide shows N + 1 positions.
    struct Case {
        int speed, distance;
        std::int64_t lands;
    } cases[] = {{400, 300, 21 * 37},
                 {400, 100, 9 * 30},
                 {0, 300, 21 * 50},
                 {-500, 300, 17 * 30},
                 {-500, 100, 17 * 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " over " << c.distance);
        TAPakka* from = Pile(10);
        TAPakka* to = Pile(10 + c.distance);
        to->SetSpeed(c.speed);
        from->lisaa_kortti(Card("A"));
        to->lisaa_kortti(from->anna_kortti());
        ui::test::Advance(c.lands - 1);
        EXPECT_EQ(to->kortteja(), 0) << "landed early";
        ui::test::Advance(1);
        EXPECT_EQ(to->kortteja(), 1) << "not landed in time";
        ui::test::Settle(); // a late card must not land on a deleted pile
        delete from;
        delete to;
    }
}

TEST_F(Gliding, TheIndexAskedForIsAppliedAgainstTheCountAtArrival) {
    struct Case {
        const char* name;
        int index;
        std::function<void(TAPakka*)> meanwhile; // cards that join at once while C glides
        std::string order;
        std::string inserted;
    } cases[] = {
        // Clamped at the start, -1 would have put C between X and W.
        {"-1 is the bottom at arrival", -1, [&](TAPakka* p) { p->lisaa_loppuun(Card("W")); }, "X W C",
         "Insert 2 C"},
        // Clamped at the start, 2 would have been 1.
        {"beyond one card at the start, within three at arrival", 2,
         [&](TAPakka* p) {
             p->lisaa_kortti(Card("V"));
             p->lisaa_kortti(Card("W"));
         },
         "W V C X", "Insert 2 C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAPakka* from = Pile(10);
        TAPakka* to = Pile(300);
        from->lisaa_kortti(Card("C"));
        to->lisaa_kortti(Card("X"));
        to->lisaa_paikkaan(c.index, from->anna_kortti());
        c.meanwhile(to);
        log.clear();
        Record(to);
        ui::test::Settle();
        EXPECT_EQ(Names(to), c.order);
        EXPECT_EQ(log, std::vector<std::string>{c.inserted});
        delete from;
        delete to;
    }
}

TEST_F(Gliding, AnArrivalOfAControlThatIsNotACardIsIgnored) {
    TAPakka* p = Pile(300);
    p->SetVisible(false); // a card joining an empty pile would show it
    Record(p);
    auto* label = new ui::TLabel(form);
    p->Arrive(label, 0);
    EXPECT_EQ(p->kortteja(), 0);
    EXPECT_EQ(label->Parent(), nullptr);
    EXPECT_FALSE(p->Visible());
    EXPECT_TRUE(log.empty());
}
