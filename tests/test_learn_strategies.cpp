// Strategies played from answers alone: they sort every row, keep to their worst cases, and merge insertion
// keeps to the proven fewest comparisons and the fewest swaps.
#include "learn/Bounds.h"
#include "learn/Facts.h"
#include "learn/FewestSwaps.h"
#include "learn/Strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace learn {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// StrategyKind. Failure messages then show the display name of the kind instead of a raw value.
void PrintTo(StrategyKind kind, std::ostream* os) {
    *os << displayName(kind);
}
} // namespace learn

namespace {

using learn::Answer;
using learn::StepKind;
using learn::StrategyKind;

// What one run of playOut leaves behind. When finished is false the run was cut short, by a bad
// slot pair or by the step limit, and values may still be unsorted, so tests check finished before
// they judge the order.
struct Played {
    std::vector<int> values; // as left at Done
    int comparisons = 0;
    int swaps = 0;
    int wasted = 0; // comparisons whose answer the earlier ones already gave
    bool finished = false;
};

// Plays the game's part: answers each comparison from the values, as the arrows do, and makes each swap,
// which the arrows can only do for two different values.
Played playOut(StrategyKind kind, std::vector<int> values) {
    const int n = static_cast<int>(values.size());
    auto strategy = learn::makeStrategy(kind, n);
    std::vector<int> cards(values.size());
    // Card k starts in slot k and travels with its value. The facts are kept about cards, not
    // slots, because a swap changes what a slot holds but not what is known of a card.
    std::iota(cards.begin(), cards.end(), 0);
    learn::Facts facts;
    Played played;
    // The cap turns a strategy that never reaches Done into a run with finished == false, where an
    // open loop would hang the test.
    for (int steps = 0; steps < 1000; ++steps) {
        const learn::Step step = strategy->next();
        if (step.kind == StepKind::Done) {
            played.finished = true;
            break;
        }
        // Both slots are checked before they index values. ADD_FAILURE only records the failure
        // and does not leave the function, so the break is what prevents an access outside the
        // row.
        if (!(0 <= step.i && step.i < step.j && step.j < n)) {
            ADD_FAILURE() << "slots " << step.i << ", " << step.j;
            break;
        }
        if (step.kind == StepKind::Compare) {
            const int a = values[step.i], b = values[step.j];
            const Answer answer = a < b ? Answer::LeftSmaller : a > b ? Answer::RightSmaller : Answer::Equal;
            ++played.comparisons;
            // The comparison adds 1 when the facts already implied its answer, and 0 otherwise.
            played.wasted += facts.add(cards[step.i], cards[step.j], answer) == learn::Added::Implied;
            strategy->answer(answer);
        } else {
            // This expectation does not end the run: the swap is still made below, and the play
            // goes on.
            EXPECT_NE(values[step.i], values[step.j]) << "a swap of equal values";
            ++played.swaps;
            std::swap(values[step.i], values[step.j]);
            // Values and cards are exchanged together, so that cards[k] keeps naming the card
            // whose value stands at values[k]. With one of them left behind, later facts would be
            // filed under the wrong card.
            std::swap(cards[step.i], cards[step.j]);
        }
    }
    played.values = values;
    return played;
}

std::string describe(StrategyKind kind, const std::vector<int>& values) {
    return std::string(learn::displayName(kind)) + " on " + testing::PrintToString(values);
}

// Counts cycles by following each slot to the slot its value belongs in until it meets one already
// seen. The argument must hold each of 0..n-1 once, or the walk could index outside it. For {1, 0,
// 2}, slot 0 leads to 1 and back, and slot 2 stands alone: two cycles, so 3 - 2 = 1 swap sorts it.
int cyclesOf(const std::vector<int>& permutation) {
    int cycles = 0;
    std::vector<bool> seen(permutation.size());
    for (std::size_t start = 0; start < permutation.size(); ++start) {
        if (seen[start]) continue;
        ++cycles;
        for (auto k = start; !seen[k]; k = static_cast<std::size_t>(permutation[k]))
            seen[k] = true;
    }
    return cycles;
}

class EveryStrategy : public testing::TestWithParam<StrategyKind> {};

// The maxima over all orders must equal the stated worst case, so a bound that is too generous
// fails as surely as one that is exceeded. For n = 0 the do-while still plays the empty row once.
TEST_P(EveryStrategy, SortsEveryPermutationUpToSevenAndMeetsItsWorstCaseExactly) {
    const StrategyKind kind = GetParam();
    for (int n = 0; n <= 7; ++n) {
        std::vector<int> values(static_cast<std::size_t>(n));
        // The row has to begin in ascending order, because std::next_permutation returns false
        // after the last order in lexicographic sequence and would skip the orders before its
        // starting point.
        std::iota(values.begin(), values.end(), 0);
        const learn::WorstCase worst = learn::worstCase(kind, n);
        int mostComparisons = 0, mostSwaps = 0;
        do {
            const Played p = playOut(kind, values);
            ASSERT_TRUE(p.finished) << describe(kind, values);
            ASSERT_TRUE(std::is_sorted(p.values.begin(), p.values.end())) << describe(kind, values);
            mostComparisons = std::max(mostComparisons, p.comparisons);
            mostSwaps = std::max(mostSwaps, p.swaps);
        } while (std::next_permutation(values.begin(), values.end()));
        EXPECT_EQ(mostComparisons, worst.comparisons) << learn::displayName(kind) << ", n " << n;
        EXPECT_EQ(mostSwaps, worst.swaps) << learn::displayName(kind) << ", n " << n;
    }
}

TEST_P(EveryStrategy, SortsEveryRowOfUpToFiveWithEqualValues) {
    const StrategyKind kind = GetParam();
    for (int n = 2; n <= 5; ++n) {
        // n slots with n possible values each give n^n rows: 27 for n = 3 and 3125 for n = 5.
        int rows = 1;
        for (int k = 0; k < n; ++k)
            rows *= n;
        for (int code = 0; code < rows; ++code) {
            std::vector<int> values;
            // Reads code as an n-digit number in base n, lowest digit first. With n = 3, code 5
            // gives 2, then 1, then 0, so the row is {2, 1, 0}. Rows without repeats occur among
            // them too.
            for (int c = code, k = 0; k < n; ++k, c /= n)
                values.push_back(c % n);
            const Played p = playOut(kind, values);
            ASSERT_TRUE(p.finished) << describe(kind, values);
            ASSERT_TRUE(std::is_sorted(p.values.begin(), p.values.end())) << describe(kind, values);
            // Only an upper limit is asked of a single row; reaching the worst case is checked
            // over all permutations above.
            EXPECT_LE(p.comparisons, learn::worstCase(kind, n).comparisons) << describe(kind, values);
        }
    }
}

TEST_P(EveryStrategy, SortsRandomRowsOfEightToFifteen) {
    const StrategyKind kind = GetParam();
    // The fixed seed makes a failing row come back on the next run with the same library.
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 400; ++trial) {
        // Length and kind of row both follow from trial: even trials give distinct values at
        // lengths 8, 10, 12 and 14, odd trials give repeating values at 9, 11, 13 and 15.
        const int n = 8 + trial % 8;
        std::vector<int> values(static_cast<std::size_t>(n));
        if (trial % 2 == 0) {
            std::iota(values.begin(), values.end(), 1);
            std::shuffle(values.begin(), values.end(), rng);
        } else {
            for (int& v : values)
                v = std::uniform_int_distribution<int>(1, 13)(rng); // a deck's values repeat
        }
        const Played p = playOut(kind, values);
        ASSERT_TRUE(p.finished) << describe(kind, values);
        ASSERT_TRUE(std::is_sorted(p.values.begin(), p.values.end())) << describe(kind, values);
        const learn::WorstCase worst = learn::worstCase(kind, n);
        EXPECT_LE(p.comparisons, worst.comparisons) << describe(kind, values);
        EXPECT_LE(p.swaps, worst.swaps) << describe(kind, values);
    }
}

// GoogleTest accepts only letters, digits and underscores in these test names, and they must
// differ from one another. Hence "Selection sort" becomes "Selection_sort".
INSTANTIATE_TEST_SUITE_P(Learn, EveryStrategy, testing::ValuesIn(learn::AllStrategies), [](const auto& info) {
    std::string name(learn::displayName(info.param));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(FewestComparisons, EveryPermutationOfEightWithinTheProvenFewestAndTheFewestSwaps) {
    std::vector<int> values(8);
    std::iota(values.begin(), values.end(), 0);
    int most = 0;
    do {
        const Played p = playOut(StrategyKind::FewestComparisons, values);
        ASSERT_TRUE(std::is_sorted(p.values.begin(), p.values.end())) << testing::PrintToString(values);
        ASSERT_LE(p.comparisons, learn::fewestComparisons(8)) << testing::PrintToString(values);
        // A swap changes the number of cycles by exactly one, and a sorted row of eight has eight
        // cycles, so no method can do with fewer than 8 - cycles swaps. The reversed row has four
        // cycles and takes four swaps.
        ASSERT_EQ(p.swaps, 8 - cyclesOf(values)) << testing::PrintToString(values);
        most = std::max(most, p.comparisons);
    } while (std::next_permutation(values.begin(), values.end()));
    // The bound must also be reached by some row. The check inside the loop alone would pass if
    // the table's figure were too high.
    EXPECT_EQ(most, learn::fewestComparisons(8));
}

TEST(FewestComparisons, ThousandsOfRandomRowsWithinTheProvenFewestAndTheFewestSwapsWithNoneWasted) {
    std::mt19937 rng(42);
    for (int trial = 0; trial < 3000; ++trial) {
        // Lengths repeat after 7 trials and distinctness after 3. The two share no factor, so each
        // length from 9 to 15 meets both kinds of row.
        const int n = 9 + trial % 7;
        std::vector<int> values(static_cast<std::size_t>(n));
        const bool distinct = trial % 3 != 0;
        if (distinct) {
            std::iota(values.begin(), values.end(), 0);
            std::shuffle(values.begin(), values.end(), rng);
        } else {
            for (int& v : values)
                v = std::uniform_int_distribution<int>(1, 2 + trial % 11)(rng);
        }
        const Played p = playOut(StrategyKind::FewestComparisons, values);
        ASSERT_TRUE(std::is_sorted(p.values.begin(), p.values.end())) << testing::PrintToString(values);
        ASSERT_LE(p.comparisons, learn::fewestComparisons(n)) << testing::PrintToString(values);
        ASSERT_EQ(p.wasted, 0) << testing::PrintToString(values);
        // Counting cycles works only for a permutation of 0..n-1. With equal values a card has
        // several right slots and the choice among them affects the count, so those rows are
        // measured against learn::fewestSwaps, which has its own tests.
        const int fewestSwaps =
            distinct ? n - cyclesOf(values) : static_cast<int>(learn::fewestSwaps(values).size());
        ASSERT_EQ(p.swaps, fewestSwaps) << testing::PrintToString(values);
    }
}

TEST(FewestComparisons, EqualValuesSaveSwapsAndComparisons) {
    // Settled equal cards are never asked about again: n − 1 comparisons, the fewest that link every card.
    // The swaps exchange a 2 and a 1 each.
    const std::vector<int> values{2, 2, 2, 2, 1, 1, 1, 1};
    const Played p = playOut(StrategyKind::FewestComparisons, values);
    EXPECT_TRUE(std::is_sorted(p.values.begin(), p.values.end()));
    EXPECT_EQ(p.comparisons, 7);
    // Sorted, the 1s fill the first four slots, so all eight cards stand wrong. One swap can put
    // at most two of them right, which makes four the least possible.
    EXPECT_EQ(p.swaps, 4);
}

TEST(Strategy, StepProtocol) {
    auto s = learn::makeStrategy(StrategyKind::SelectionSort, 3);
    // No step has been taken yet, so there is no open comparison to answer.
    EXPECT_THROW(s->answer(Answer::LeftSmaller), std::logic_error);
    // Selection sort asks (1, 0) first; the step names the slots left to right and the answer is taken the
    // same way.
    const learn::Step first = s->next();
    EXPECT_EQ(first, (learn::Step{StepKind::Compare, 0, 1}));
    EXPECT_EQ(s->next(), first) << "a comparison stays asked until answered";
    s->answer(Answer::RightSmaller);
    // The first answer closed the comparison. A second one needs another call to next() that
    // returns a comparison.
    EXPECT_THROW(s->answer(Answer::LeftSmaller), std::logic_error);
    EXPECT_EQ(s->next(), (learn::Step{StepKind::Compare, 1, 2})) << "slot 1 now holds the smallest so far";
    // Slot 1 stays the smallest of the three, so the scan ends with a swap that brings it to slot
    // 0.
    s->answer(Answer::LeftSmaller);
    EXPECT_EQ(s->next(), (learn::Step{StepKind::Swap, 0, 1}));
    EXPECT_THROW(s->answer(Answer::LeftSmaller), std::logic_error) << "a swap takes no answer";
    // A swap needs no acknowledgement: the next call to next() moves on by itself. Slot 0 is
    // settled, which leaves slots 1 and 2.
    EXPECT_EQ(s->next(), (learn::Step{StepKind::Compare, 1, 2}));
    s->answer(Answer::Equal);
    EXPECT_EQ(s->next().kind, StepKind::Done);
    // Done is repeated on later calls, so a caller may ask again after the end.
    EXPECT_EQ(s->next().kind, StepKind::Done);
}

TEST(Strategy, MenuNamesEveryKind) {
    std::vector<std::string> names;
    for (StrategyKind kind : learn::AllStrategies) {
        EXPECT_EQ(learn::makeStrategy(kind, 3)->cards(), 3);
        names.emplace_back(learn::displayName(kind));
    }
    // The comparison covers wording and order alike, so adding, renaming or reordering a kind in
    // AllStrategies means changing this list too.
    EXPECT_EQ(names, (std::vector<std::string>{"Selection sort", "Bubble sort", "Insertion sort",
                                               "Fewest comparisons"}));
}

TEST(Bounds, ProvenFewestMeetMergeInsertionAndLieAboveTheCountingBound) {
    for (int n = 1; n <= learn::MaxBoundCards; ++n) {
        // ⌈log2 n!⌉ is the least b with 2^b ≥ n!.
        long double factorial = 1;
        for (int k = 2; k <= n; ++k)
            factorial *= k;
        const int bound = learn::ceilLog2Factorial(n);
        // Together these two lines pin the bound from both sides. For n = 5, 5! = 120 and the
        // bound is 7, since 128 >= 120 and 64 < 120. For n = 1 the second line asks whether 2^-1 =
        // 0.5 is below 1, which ldexp handles.
        EXPECT_GE(std::ldexp(1.0L, bound), factorial) << n;
        EXPECT_LT(std::ldexp(1.0L, bound - 1), factorial) << n;
        EXPECT_LE(bound, learn::fewestComparisons(n)) << n;
        // Merge insertion is optimal for every n here, so it can keep to the proven fewest.
        EXPECT_EQ(learn::mergeInsertionWorstCase(n).comparisons, learn::fewestComparisons(n)) << n;
        // Up to 11 cards the counting bound is attained. At 12 the proven minimum is one higher,
        // 30 against 29, as the check after the loop asserts.
        if (n <= 11) {
            EXPECT_EQ(learn::fewestComparisons(n), bound) << n;
        }
    }
    EXPECT_EQ(learn::fewestComparisons(12), learn::ceilLog2Factorial(12) + 1);
    EXPECT_THROW(learn::fewestComparisons(16), std::out_of_range);
    EXPECT_THROW(learn::ceilLog2Factorial(-1), std::out_of_range);
}

} // namespace
