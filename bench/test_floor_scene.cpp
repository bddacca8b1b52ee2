// The floor program animates what the game animates: at every millisecond of a 15-card new game and of a
// swap, the cards on their way stand where the game's carriers stand, and show the same picture.
#include "bench/floor/FloorScene.h"
#include "motion/Liikkuva.h"
#include "tests/support/OpenGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace ui;

namespace {
using Spots = std::vector<std::tuple<int, int>>;

// The carriers on their way, by place; each must carry a card showing its back, as the floor draws.
Spots GameSpots(TFormVort* f) {
    Spots at;
    for (int i = 0; i < f->ControlCount(); ++i) {
        auto* l = dynamic_cast<TLiikkuva*>(f->Controls(i));
        if (!l || !l->Moving()) continue;
        at.emplace_back(l->Left(), l->Top());
        auto* card = l->ControlCount() == 1 ? dynamic_cast<TKortti*>(l->Controls(0)) : nullptr;
        EXPECT_TRUE(card && card->Nakyy() == Selka)
            << "a card on its way at " << l->Left() << "," << l->Top();
    }
    std::sort(at.begin(), at.end());
    return at;
}

Spots FloorSpots(const std::vector<floorscene::Glide>& glides, int t) {
    Spots at;
    for (const auto& g : glides) {
        if (t < g.startMs || t >= g.EndMs()) continue;
        const int ticks = (t - g.startMs) / g.plan.intervalMs;
        const TPoint p = ticks == 0 ? g.from : glide::At(g.from, g.to, g.plan.steps, ticks - 1);
        at.emplace_back(p.X, p.Y);
    }
    std::sort(at.begin(), at.end());
    return at;
}

// Steps the clock a millisecond at a time from the motion's start to well past its end.
void ExpectSameMotion(TFormVort* f, const std::vector<floorscene::Glide>& glides) {
    int end = 0;
    for (const auto& g : glides)
        end = std::max(end, g.EndMs());
    ASSERT_GT(end, 1000);
    for (int t = 0; t <= end + 100; ++t) {
        ASSERT_EQ(GameSpots(f), FloorSpots(glides, t)) << "at " << t << " ms";
        test::Advance(1);
    }
}

struct FloorScene : ::testing::Test {
    TFormVort* f = nullptr;
    void SetUp() override {
        f = OpenGame(4242);
        f->NewGame(15, 4242);
        test::Settle();
        ASSERT_EQ(f->ShownSlots(), 15);
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
};
} // namespace

TEST_F(FloorScene, ANewGameGlidesAsTheGamesDoes) {
    f->NewGame();
    ExpectSameMotion(f, floorscene::NewGame(15));
}

TEST_F(FloorScene, ASwapGlidesAsTheGamesDoes) {
    f->PlaceHand(play::Mark::Red, 0);
    f->PlaceHand(play::Mark::Yellow, 7);
    ASSERT_TRUE(f->PressLitArrow());
    ExpectSameMotion(f, floorscene::Swap(0, 7));
}
