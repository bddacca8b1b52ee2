// Orders left against brute force, the pairwise counts behind hints, and the hint itself.
#include "learn/Facts.h"
#include "learn/Hint.h"
#include "learn/LinearExtensions.h"
#include "learn/RowPoset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using learn::Answer;

Answer truth(int a, int b) {
    return a < b ? Answer::LeftSmaller : a > b ? Answer::RightSmaller : Answer::Equal;
}

// Cards 0..n−1 with the given values, and some of their pairs compared.
learn::Facts randomFacts(const std::vector<int>& values, int comparisons, std::mt19937& rng) {
    learn::Facts facts;
    std::uniform_int_distribution<int> card(0, static_cast<int>(values.size()) - 1);
    for (int k = 0; k < comparisons; ++k) {
        const int a = card(rng);
        const int b = card(rng);
        // Each answer comes from the values, so the facts cannot contradict each other. A pair may
        // be drawn twice, and a card drawn against itself counts as equal, so fewer facts than
        // comparisons may come out.
        facts.add(a, b, truth(values[a], values[b]));
    }
    return facts;
}

// Permutations of the cards that keep every known smaller card first and every known-equal class together
// in ascending card order: one per order of the classes.
std::uint64_t bruteForceOrders(const learn::Facts& facts, int n) {
    // Looked up once for each pair, because the loop below goes through up to 8! = 40320
    // permutations.
    std::vector<std::vector<std::optional<Answer>>> known(n, std::vector<std::optional<Answer>>(n));
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            known[a][b] = facts.implied(a, b);
    std::vector<int> order(static_cast<std::size_t>(n));
    // next_permutation stops at the last order in sequence, so it visits all of them only when it
    // starts from the sorted one.
    std::iota(order.begin(), order.end(), 0);
    std::uint64_t count = 0;
    do {
        bool fits = true;
        for (int x = 0; x < n && fits; ++x) {
            for (int y = x + 1; y < n && fits; ++y) {
                const auto relation = known[order[x]][order[y]];
                if (relation == Answer::RightSmaller) fits = false;
                if (relation == Answer::Equal && order[x] > order[y]) fits = false;
                // Once a card not known to be equal to x has followed it, no later card may be
                // equal to x, which keeps a class together. With 0 and 2 equal and 1 free, only 0
                // 2 1 and 1 0 2 remain, one for each order of the two classes.
                if (relation != Answer::Equal)
                    for (int z = y + 1; z < n && fits; ++z)
                        if (known[order[x]][order[z]] == Answer::Equal) fits = false;
            }
        }
        count += fits;
    } while (std::next_permutation(order.begin(), order.end()));
    return count;
}

TEST(OrdersLeft, AgreesWithBruteForceUpToEightCards) {
    std::mt19937 rng(16);
    for (int n = 1; n <= 8; ++n) {
        for (int trial = 0; trial < 40; ++trial) {
            std::vector<int> values(static_cast<std::size_t>(n));
            // With eight cards an odd trial draws from 0 to 5, six values for eight cards, so some
            // are bound to be equal.
            const int spread = trial % 2 == 0 ? 100 : n / 2 + 1; // odd trials have equal values
            for (int& v : values)
                v = std::uniform_int_distribution<int>(0, spread)(rng);
            // Between 0 and 11 comparisons, so rows with nothing known and rows that are largely
            // settled both occur.
            const learn::Facts facts = randomFacts(values, trial % 12, rng);
            std::vector<int> row(static_cast<std::size_t>(n));
            std::iota(row.begin(), row.end(), 0);
            ASSERT_EQ(facts.ordersLeft(row), bruteForceOrders(facts, n)) << "n " << n << " trial " << trial;
        }
    }
}

TEST(OrdersLeft, CountsExactlyUpToTwentyElements) {
    // below[i] has a bit set for each element that must come before i. With no bits set every
    // order is allowed, which gives 15!.
    std::vector<learn::ElementSet> below(15, 0);
    EXPECT_EQ(learn::countLinearExtensions(below), 1307674368000ull);
    // Two chains of ten interleave in C(20, 10) ways; a 20-element antichain is 20!.
    std::vector<learn::ElementSet> chains(20, 0);
    // Each element takes over the whole set of the one before it and adds that one, so the sets
    // hold everything below and not just the nearest element; chains[3] is binary 111. Elements 0
    // to 9 make one chain and 10 to 19 the other.
    for (int i = 1; i < 10; ++i) {
        chains[i] = chains[i - 1] | (1u << (i - 1));
        chains[10 + i] = chains[10 + i - 1] | (1u << (10 + i - 1));
    }
    EXPECT_EQ(learn::countLinearExtensions(chains), 184756u);
    EXPECT_EQ(learn::countLinearExtensions(std::vector<learn::ElementSet>(20, 0)), 2432902008176640000ull);
    // 21! no longer fits in 64 bits, so the call must throw and not return a wrapped number.
    EXPECT_THROW(learn::countLinearExtensions(std::vector<learn::ElementSet>(21, 0)), std::length_error);
}

TEST(PlacedBefore, SplitsEveryPairAsAddingTheFactWould) {
    std::mt19937 rng(7);
    for (int n = 2; n <= 8; ++n) {
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int& v : values)
            v = std::uniform_int_distribution<int>(0, 100)(rng);
        const learn::Facts facts = randomFacts(values, n, rng);
        std::vector<int> row(static_cast<std::size_t>(n));
        std::iota(row.begin(), row.end(), 0);
        const learn::RowPoset poset = learn::rowPoset(facts, row);
        // before[x][y] counts the orders that put class x ahead of class y. One such table has to
        // agree with adding each fact to a copy and counting afresh.
        const auto before = learn::countPlacedBefore(poset.below);
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                const int ca = poset.classOfSlot[a];
                const int cb = poset.classOfSlot[b];
                // Cards known to be equal share a class, and neither can be placed before the
                // other.
                if (ca == cb) continue;
                learn::Facts withFact = facts;
                const bool possible = withFact.add(a, b, Answer::LeftSmaller) != learn::Added::Contradiction;
                // A fact already implied leaves the count whole, and one that contradicts the rest
                // stands for no orders at all.
                EXPECT_EQ(before[ca][cb], possible ? withFact.ordersLeft(row) : 0u)
                    << n << ": " << a << " " << b;
            }
        }
    }
}

// The pointers may take the pair either way round, and the cheaper way counts. Pointers on 3 and 2
// need no move for the pair 2, 3. A pointer at -1 is on no slot and so has to move in either case.
int pointerMoves(int pa, int pb, int i, int j) {
    return std::min(int{pa != i} + int{pb != j}, int{pa != j} + int{pb != i});
}

TEST(Hint, PicksTheMostEvenSplitThenTheFewestPointerMoves) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 2 + trial % 7;
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int& v : values)
            v = std::uniform_int_distribution<int>(0, trial % 3 == 0 ? 3 : 100)(rng);
        const learn::Facts facts = randomFacts(values, trial % 9, rng);
        std::vector<int> row(static_cast<std::size_t>(n));
        std::iota(row.begin(), row.end(), 0);
        // Shuffled so that slot numbers and card numbers differ and a mix-up of the two would
        // show.
        std::shuffle(row.begin(), row.end(), rng);
        const int pa = std::uniform_int_distribution<int>(-1, n - 1)(rng);
        const int pb = std::uniform_int_distribution<int>(-1, n - 1)(rng);

        // Zero stands for no open pair: a pair that is still open leaves at least one order for
        // either answer, so its split is 1 or more.
        std::uint64_t bestSplit = 0;
        // One more than the two moves a pair can cost at most.
        int fewestMoves = 3;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                // Any known relation rules the pair out, equality included.
                if (facts.implied(row[i], row[j])) continue;
                learn::Facts less = facts, greater = facts;
                less.add(row[i], row[j], Answer::LeftSmaller);
                greater.add(row[i], row[j], Answer::RightSmaller);
                // The worth of a pair is the smaller of its two counts, what is left if the less
                // helpful answer comes. Splitting 10 orders into 5 and 5 beats 3 and 7.
                const std::uint64_t split = std::min(less.ordersLeft(row), greater.ordersLeft(row));
                const int moves = pointerMoves(pa, pb, i, j);
                if (split > bestSplit || (split == bestSplit && moves < fewestMoves)) {
                    bestSplit = split;
                    fewestMoves = moves;
                }
            }
        }
        const auto hint = learn::bestComparison(facts, row, pa, pb);
        if (bestSplit == 0) {
            EXPECT_FALSE(hint) << "trial " << trial;
            continue;
        }
        ASSERT_TRUE(hint) << "trial " << trial;
        EXPECT_LT(hint->i, hint->j);
        EXPECT_EQ(facts.implied(row[hint->i], row[hint->j]), std::nullopt);
        EXPECT_EQ(std::min(hint->ordersIfLeftSmaller, hint->ordersIfRightSmaller), bestSplit)
            << "trial " << trial;
        // Each order has one of the two cards first, so the two counts add up to all the orders
        // left.
        EXPECT_EQ(hint->ordersIfLeftSmaller + hint->ordersIfRightSmaller, facts.ordersLeft(row));
        EXPECT_EQ(hint->pointerMoves, pointerMoves(pa, pb, hint->i, hint->j));
        // Only split and moves are compared, because several pairs may tie on both; the hand-made
        // rows below pin down which one is picked.
        EXPECT_EQ(hint->pointerMoves, fewestMoves) << "trial " << trial;
    }
}

TEST(Hint, HandMadeRows) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> smaller; // card pairs known (smaller, larger)
        int pa, pb;
        int i, j, moves;
    } cases[] = {
        {"no facts: every pair splits evenly, the pointers decide", {}, 2, 3, 2, 3, 0},
        {"the pointers in either order", {}, 3, 2, 2, 3, 0},
        {"one pointer placed, the other nowhere", {}, 1, -1, 0, 1, 1},
        {"both pointers on one slot", {}, 2, 2, 0, 2, 1},
        {"no pointers: the leftmost pair", {}, -1, -1, 0, 1, 2},
        {"an even split beats a pair under the pointers", {{0, 1}, {1, 2}}, 2, 3, 1, 3, 1},
    };
    // Card numbers equal slot numbers here, so the pairs of facts can be read as slots.
    const std::vector<int> row{0, 1, 2, 3};
    for (const Case& c : cases) {
        learn::Facts facts;
        for (auto [a, b] : c.smaller)
            facts.add(a, b, Answer::LeftSmaller);
        const auto hint = learn::bestComparison(facts, row, c.pa, c.pb);
        ASSERT_TRUE(hint) << c.what;
        EXPECT_EQ(hint->i, c.i) << c.what;
        EXPECT_EQ(hint->j, c.j) << c.what;
        EXPECT_EQ(hint->pointerMoves, c.moves) << c.what;
    }
}

TEST(Hint, NoneOnceTheRowIsSettledAndEmptySlotsAreSkipped) {
    learn::Facts facts;
    facts.add(5, 6, Answer::Equal);
    facts.add(6, 7, Answer::LeftSmaller);
    // 5 equals 6 and both are below 7, so no pair is open, even though the row itself is out of
    // order.
    EXPECT_FALSE(learn::bestComparison(facts, std::vector<int>{7, 5, 6}, 0, 1));
    const auto hint =
        learn::bestComparison(facts, std::vector<int>{learn::NoCard, 8, learn::NoCard, 5}, 0, 2);
    ASSERT_TRUE(hint);
    // The hint gives places in the row as it was passed in, empty slots counted. The pointers
    // stand on empty slots, which is allowed.
    EXPECT_EQ(hint->i, 1);
    EXPECT_EQ(hint->j, 3);
}

} // namespace
