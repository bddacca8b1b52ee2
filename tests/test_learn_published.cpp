// The engine against figures published independently of it, and rules that a copy of its own figures
// could not catch: both tables checked against the literature, a hint's two counts each against a recount,
// and bubble sort's early stop.
#include "learn/Bounds.h"
#include "learn/Facts.h"
#include "learn/Hint.h"
#include "learn/Strategy.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Published, FewestComparisonsAndMergeInsertionAgreeWithTheLiterature) {
    // OEIS A036604: the minimum number of comparisons to sort n elements (n = 1..15).
    const int fewest[] = {0, 1, 3, 5, 7, 10, 13, 16, 19, 22, 26, 30, 34, 38, 42};
    // OEIS A001768: comparisons of merge insertion (Ford and Johnson) in the worst case (n = 1..15).
    const int mergeInsertion[] = {0, 1, 3, 5, 7, 10, 13, 16, 19, 22, 26, 30, 34, 38, 42};
    // OEIS A003070: ceil(log2 n!).
    const int counting[] = {0, 1, 3, 5, 7, 10, 13, 16, 19, 22, 26, 29, 33, 37, 41};
    for (int n = 1; n <= learn::MaxBoundCards; ++n) {
        EXPECT_EQ(learn::fewestComparisons(n), fewest[n - 1]) << "n " << n;
        EXPECT_EQ(learn::mergeInsertionWorstCase(n).comparisons, mergeInsertion[n - 1]) << "n " << n;
        EXPECT_EQ(learn::ceilLog2Factorial(n), counting[n - 1]) << "n " << n;
    }
}

TEST(Published, AHintsTwoCountsAreTheOrdersEachAnswerLeaves) {
    // Cards 10, 11, 12 with 10 < 11 known: three orders. Slot 1 against slot 2 leaves one order if 11 is
    // the smaller and two if 12 is; slot 0 against slot 2, two if 10 is the smaller and one if 12 is. Both
    // pairs split as evenly, so the hands standing on one of them choose it.
    learn::Facts facts;
    facts.add(10, 11, learn::Answer::LeftSmaller);
    const std::vector<int> row{10, 11, 12};
    struct Case {
        int a, b;
        std::uint64_t ifLeft, ifRight;
    } cases[] = {{1, 2, 1, 2}, {0, 2, 2, 1}};
    for (const Case& c : cases) {
        const auto hint = learn::bestComparison(facts, row, c.a, c.b);
        ASSERT_TRUE(hint);
        EXPECT_EQ(std::pair(hint->i, hint->j), std::pair(c.a, c.b));
        EXPECT_EQ(hint->ordersIfLeftSmaller, c.ifLeft) << c.a << "," << c.b;
        EXPECT_EQ(hint->ordersIfRightSmaller, c.ifRight) << c.a << "," << c.b;
    }
}

TEST(Published, BubbleSortStopsAfterAPassWithoutASwap) {
    for (int n : {2, 5, 8}) {
        auto s = learn::makeStrategy(learn::StrategyKind::BubbleSort, n);
        int comparisons = 0;
        for (learn::Step step = s->next(); step.kind != learn::StepKind::Done; step = s->next()) {
            ASSERT_EQ(step.kind, learn::StepKind::Compare) << "a sorted row is never swapped";
            s->answer(learn::Answer::LeftSmaller);
            ++comparisons;
        }
        EXPECT_EQ(comparisons, n - 1) << "n " << n;
    }
}
