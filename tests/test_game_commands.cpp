// The way into the game from outside: a whole game played through the commands alone, its counters and
// events those of a player's game, and the questions telling no more than the table shows.
#include "tests/support/OpenGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ui;

namespace {
struct Counted : play::Listener {
    int placed = 0, compared = 0, swapped = 0, dealt = 0;
    void DealCompleted(const std::vector<play::CardId>&) override { ++dealt; }
    void Placed(play::Mark, int) override { ++placed; }
    void Compared(play::CardId, play::CardId, play::Answer) override { ++compared; }
    void Swapped(int, int) override { ++swapped; }
};

struct Commands : ::testing::Test {
    TFormVort* f = nullptr;
    Counted events;
    void SetUp() override {
        f = OpenGame(7);
        play::Game& game = *f;
        game.NewGame(5, 4242);
        test::Settle();
        f->AddListener(&events);
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
};
} // namespace

TEST_F(Commands, AWholeGamePlayedThroughThemCountsAsAPlayersGame) {
    play::Game& game = *f;
    ASSERT_FALSE(game.Dealing());
    ASSERT_EQ(game.ShownSlots(), 5);
    ASSERT_EQ(game.DealNumber(), 4242u);
    ASSERT_TRUE(game.FaceDownStart());
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(game.CardIn(i), play::NoCard);
        EXPECT_FALSE(game.FaceUp(game.CardIn(i))) << "slot " << i << " face down tells nothing";
    }
    // Selection sort from the answers alone: the lit arrow says which of the pointed cards is smaller.
    int placements = 0, swaps = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 5; ++j) {
            game.PlaceHand(play::Mark::Red, i);
            game.PlaceHand(play::Mark::Yellow, j);
            placements += 2;
            EXPECT_EQ(game.HandSlot(play::Mark::Red), i);
            EXPECT_EQ(game.HandSlot(play::Mark::Yellow), j);
            if (game.LitArrow() != play::Answer::RightSmaller) continue;
            ASSERT_TRUE(game.PressLitArrow());
            ++swaps;
            EXPECT_TRUE(game.Swapping());
            EXPECT_EQ(game.DealtRow().Cards(), 5) << "a card on the swap's way still counts";
            test::Settle();
            EXPECT_FALSE(game.Swapping());
        }
    EXPECT_EQ(game.Placements(), placements);
    EXPECT_EQ(game.Swaps(), swaps);
    EXPECT_EQ(events.placed, placements);
    EXPECT_EQ(events.swapped, swaps);
    // Each placement after the first of a pair compares two cards; after a swap the first one does too.
    EXPECT_GE(events.compared, placements / 2);
    EXPECT_EQ(game.LitArrow() == play::Answer::Equal,
              !f->ButtonLeft->Enabled() && !f->ButtonRight->Enabled());

    game.ShowRow(true);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) {
        auto face = game.FaceUp(game.CardIn(i));
        ASSERT_TRUE(face);
        values.push_back(face->value);
        EXPECT_EQ(game.DealtRow().At(i), game.CardIn(i));
    }
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(Commands, TheSameDealNumberDealsTheSameRowAndAnArrowWithNothingLitPressesNothing) {
    play::Game& game = *f;
    std::vector<play::CardId> first;
    for (int i = 0; i < game.ShownSlots(); ++i)
        first.push_back(game.CardIn(i));
    game.NewGame(8, 99);
    test::Settle();
    EXPECT_EQ(game.ShownSlots(), 8);
    EXPECT_EQ(game.CardCount(), 8);
    game.NewGame(5, 4242);
    test::Settle();
    std::vector<play::CardId> again;
    for (int i = 0; i < game.ShownSlots(); ++i)
        again.push_back(game.CardIn(i));
    EXPECT_EQ(again, first);
    EXPECT_EQ(events.dealt, 2);

    game.PlaceHand(play::Mark::Red, 2);
    game.PlaceHand(play::Mark::Yellow, 2); // one card against itself: nothing lights
    EXPECT_EQ(game.LitArrow(), play::Answer::Equal);
    EXPECT_FALSE(game.PressLitArrow());
    EXPECT_EQ(game.Swaps(), 0);
    game.PlaceHand(play::Mark::Red, 9); // no such shown slot: nothing happens, nothing counts
    EXPECT_EQ(game.Placements(), 2);
    EXPECT_EQ(game.CardIn(-1), play::NoCard);
}
