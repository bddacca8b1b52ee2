// The devil's answers and the values it deals out again, played against every strategy and random play with
// no window: no method sorts with fewer than ⌈log₂ n!⌉ comparisons, and the values always agree.
#include "learn/Bounds.h"
#include "learn/Devil.h"
#include "learn/Strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using learn::Answer;

TEST(DevilsAnswer, LeavesTheLargerShareAndKeepsWhatTheFactsSettleOrTheCardsGiveOnATie) {
    // Three cards, 0 < 1 known: 3 orders.
    learn::Facts facts;
    facts.add(0, 1, Answer::LeftSmaller);
    const std::vector<int> row{0, 1, 2};
    struct Case {
        // Of the three orders, 2 0 1, 0 2 1 and 0 1 2, two have 2 before 1 and two have 0 before
        // 2. In the first two rows the cards lie against the wanted answer, so merely passing on
        // how they lie would fail.
        int left, right;
        Answer asItLies, want;
        const char* why;
    } cases[] = {
        {0, 1, Answer::RightSmaller, Answer::LeftSmaller, "settled by the facts"},
        {1, 2, Answer::LeftSmaller, Answer::RightSmaller, "2 < 1 leaves 2 orders, 1 < 2 only 1"},
        {2, 0, Answer::RightSmaller, Answer::RightSmaller, "0 < 2 leaves 2 orders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(learn::devilsAnswer(facts, row, c.left, c.right, c.asItLies), c.want) << c.why;
    learn::Facts none;
    // With nothing known, 0 comes before 2 in three of the six orders, so neither answer leaves
    // more and the cards decide.
    for (Answer a : {Answer::LeftSmaller, Answer::RightSmaller})
        EXPECT_EQ(learn::devilsAnswer(none, row, 0, 2, a), a) << "a tie: as the cards lie";
}

TEST(AgreeingValues, KeepsValuesThatAgreeAndOtherwiseDealsThemOutInAnOrderOfTheFacts) {
    // The ids start at 10, so a mix-up between a card's id and its place in the list would show.
    const std::vector<int> cards{10, 11, 12, 13};
    const std::vector<int> values{7, 2, 9, 4};
    learn::Facts facts;
    facts.add(11, 13, Answer::LeftSmaller); // 2 < 4: agrees
    EXPECT_EQ(learn::agreeingValues(facts, cards, values), values);
    facts.add(12, 10, Answer::LeftSmaller); // 9 < 7: does not
    facts.add(13, 12, Answer::LeftSmaller); // 4 < 9: agrees
    // The facts now form the chain 11 < 13 < 12 < 10, so the values 2, 4, 7 and 9 go to the cards
    // in that order.
    const std::vector<int> got = learn::agreeingValues(facts, cards, values);
    std::vector<int> a = got, b = values;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // The same four values must still be there, only dealt out differently.
    EXPECT_EQ(a, b);
    EXPECT_LT(got[1], got[3]);
    EXPECT_LT(got[3], got[2]);
    EXPECT_LT(got[2], got[0]);
    EXPECT_EQ(got, (std::vector<int>{9, 2, 7, 4})); // the old order wherever the facts leave a choice
}

namespace {
// A row against the devil, with no window: cards are ids 0..n−1, values move between them as it decides.
struct AgainstTheDevil {
    std::vector<int> slotCard, value; // value by card
    learn::Facts facts;
    std::vector<std::pair<int, int>> smaller; // every answer given, as (smaller card, larger card)
    int comparisons = 0;

    // slotCard is declared before value and so is initialised first, which lets it take the size
    // of dealt before the vector is moved away. Swapping the two declarations would break that.
    explicit AgainstTheDevil(std::vector<int> dealt) : slotCard(dealt.size()), value(std::move(dealt)) {
        std::iota(slotCard.begin(), slotCard.end(), 0);
    }
    // Takes slots but works with cards, so facts and answers stay true when cards change places.
    // The devil is asked first, then its answer becomes a fact, and only then are the values dealt
    // out again, so the next comparison sees values that fit all the answers so far.
    Answer Compare(int slotI, int slotJ) {
        const int a = slotCard[std::size_t(slotI)], b = slotCard[std::size_t(slotJ)];
        // There is no case for equal values, as the tests deal each value once.
        const Answer asItLies =
            value[std::size_t(a)] < value[std::size_t(b)] ? Answer::LeftSmaller : Answer::RightSmaller;
        const Answer ans = learn::devilsAnswer(facts, slotCard, a, b, asItLies);
        facts.add(a, b, ans);
        std::vector<int> ids(value.size());
        std::iota(ids.begin(), ids.end(), 0);
        value = learn::agreeingValues(facts, ids, value);
        ans == Answer::LeftSmaller ? smaller.emplace_back(a, b) : smaller.emplace_back(b, a);
        ++comparisons;
        return ans;
    }
    // Empty when the values as they lie agree with every answer.
    std::string Broken() const {
        // Equal values break an answer too, since each answer says that one card is strictly
        // smaller.
        for (auto [s, l] : smaller)
            if (value[std::size_t(s)] >= value[std::size_t(l)]) return "an answer no longer holds";
        return {};
    }
    std::vector<int> Row() const {
        std::vector<int> v;
        for (int c : slotCard)
            v.push_back(value[std::size_t(c)]);
        return v;
    }
};

// The values 1 to n, each once, in an order fixed by the seed, so a failing game can be played
// again.
std::vector<int> Dealt(int n, std::uint32_t seed) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    std::shuffle(v.begin(), v.end(), std::mt19937(seed));
    return v;
}
} // namespace

TEST(AgainstTheDevil, EveryStrategyNeedsAtLeastTheCountingBoundAndTheValuesAlwaysAgree) {
    for (int n : {5, 8, 12}) {
        // 7 comparisons for 5 cards, as 120 orders need more than the 64 that six answers can tell
        // apart; 16 for 8 cards and 29 for 12.
        const int bound = learn::ceilLog2Factorial(n);
        for (learn::StrategyKind kind : learn::AllStrategies) {
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                SCOPED_TRACE(std::string(learn::displayName(kind)) + " on " + std::to_string(n) + ", seed " +
                             std::to_string(seed));
                AgainstTheDevil d(Dealt(n, seed));
                auto s = learn::makeStrategy(kind, n);
                // The strategy is told an answer only after a Compare step. Any other step before
                // Done is carried out as a swap of two slots, which leaves facts and values alone
                // because both belong to cards.
                for (learn::Step st = s->next(); st.kind != learn::StepKind::Done; st = s->next()) {
                    if (st.kind == learn::StepKind::Compare) {
                        s->answer(d.Compare(st.i, st.j));
                        ASSERT_EQ(d.Broken(), "");
                    } else {
                        std::swap(d.slotCard[std::size_t(st.i)], d.slotCard[std::size_t(st.j)]);
                    }
                }
                const std::vector<int> row = d.Row();
                // Sorted by the values as they were dealt out at the end, not by those the game
                // began with.
                EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
                EXPECT_GE(d.comparisons, bound);
                EXPECT_LE(d.comparisons, learn::worstCase(kind, n).comparisons);
                if (kind == learn::StrategyKind::SelectionSort) {
                    // Selection sort makes the same number of comparisons whatever the answers
                    // are, 10 for 5 cards, so here the count can be exact.
                    EXPECT_EQ(d.comparisons, n * (n - 1) / 2);
                }
            }
        }
    }
}

TEST(AgainstTheDevil, RandomComparisonsNeedAtLeastTheCountingBoundToSettleTheOrder) {
    std::mt19937 rng(77);
    for (int n : {5, 8, 12}) {
        for (int game = 0; game < 5; ++game) {
            AgainstTheDevil d(Dealt(n, rng()));
            // Ends once the facts leave a single order. Pairs already settled may be drawn again
            // and still count as comparisons, which can only raise the number above the bound.
            while (d.facts.ordersLeft(d.slotCard) > 1) {
                const int i = int(rng() % unsigned(n)), j = int(rng() % unsigned(n));
                // Comparing a card with itself would record it as smaller than itself, and Broken
                // would then fail at once.
                if (i == j) continue;
                d.Compare(i, j);
                ASSERT_EQ(d.Broken(), "");
            }
            EXPECT_GE(d.comparisons, learn::ceilLog2Factorial(n)) << n << " cards, game " << game;
        }
    }
}
