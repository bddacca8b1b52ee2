// Facts about the order: transitivity, equal classes, contradictions, wasted answers, bits, proof of order.
#include "learn/Facts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using learn::Answer;
using learn::NoCard;
constexpr Answer L = Answer::LeftSmaller;
constexpr Answer R = Answer::RightSmaller;
constexpr Answer E = Answer::Equal;

enum class Outcome { New, Wasted, Contradiction };

// One answer given to the facts and what should come of it. The bits depend on the answers before
// it, so the order within a case matters.
struct Said {
    int left;
    int right;
    Answer answer;
    Outcome outcome;
    double bits; // only for New
};

struct Query {
    int left;
    int right;
    // Empty when the facts say nothing about the pair.
    std::optional<Answer> expected;
};

struct FactsCase {
    std::string name;
    std::vector<int> row; // weighs every answer
    std::vector<Said> said;
    std::vector<Query> queries;
    // Cards known to be equal count as one here, so three cards with two of them equal and nothing
    // else known have 2 orders and not 6.
    std::uint64_t ordersLeft;
    bool provenInOrder;
};

// GoogleTest finds this by its name and the type's namespace, and so prints the case's name in
// place of the raw bytes of the struct.
void PrintTo(const FactsCase& c, std::ostream* os) {
    *os << c.name;
}

class FactsTable : public testing::TestWithParam<FactsCase> {};

TEST_P(FactsTable, AnswersWeighQueriesAndProof) {
    const FactsCase& c = GetParam();
    learn::Facts facts;
    for (const Said& s : c.said) {
        SCOPED_TRACE(testing::Message() << s.left << " vs " << s.right);
        // The facts gather over the whole list, so each answer is judged against those before it.
        // A wasted answer is still consistent, and a contradiction is not counted as wasted.
        const auto r = facts.record(s.left, s.right, s.answer, c.row);
        EXPECT_EQ(r.consistent, s.outcome != Outcome::Contradiction);
        EXPECT_EQ(r.wasted, s.outcome == Outcome::Wasted);
        // The bits are the logarithm to base 2 of orders before over orders after. With three
        // cards the first answer cuts 6 orders to 3, which is 1 bit, and one that goes on to leave
        // a single order brings log2(3).
        EXPECT_NEAR(r.bits, s.outcome == Outcome::New ? s.bits : 0.0, 1e-9);
    }
    for (const Query& q : c.queries) {
        EXPECT_EQ(facts.implied(q.left, q.right), q.expected) << q.left << " vs " << q.right;
        // Asked the other way round, the pair must give the mirrored answer, or nothing if nothing
        // is known.
        const auto back = facts.implied(q.right, q.left);
        EXPECT_EQ(back, q.expected ? std::optional(learn::flipped(*q.expected)) : std::nullopt);
    }
    EXPECT_EQ(facts.ordersLeft(c.row), c.ordersLeft);
    EXPECT_EQ(facts.provenInOrder(c.row), c.provenInOrder);
}

// What an answer brings when it cuts the orders to a third, such as 3 to 1, or 6 to 2 when two of
// three cards turn out equal.
const double log2of3 = std::log2(3.0);

// Two of the sums are less plain. In the four-card case with an equal answer the orders go 24, 12,
// 6 and then 1, so the third answer brings log2(6). In the case with card 9, that card counts only
// during its own comparison: five cards with 1 < 2 have 60 orders, and 9 < 1 leaves 20 of them.
// The row itself then has 12 orders, and 3 < 4 halves them to 6.
INSTANTIATE_TEST_SUITE_P(
    HandMade, FactsTable,
    testing::Values(
        FactsCase{"third answer of a chain is wasted",
                  {10, 11, 12},
                  {{10, 11, L, Outcome::New, 1.0},
                   {11, 12, L, Outcome::New, log2of3},
                   {10, 12, L, Outcome::Wasted, 0}},
                  {{10, 12, L}, {12, 10, R}},
                  1,
                  true},
        FactsCase{"answers from the right-hand side count the same",
                  {10, 11, 12},
                  {{11, 10, R, Outcome::New, 1.0},
                   {12, 11, R, Outcome::New, log2of3},
                   {12, 10, R, Outcome::Wasted, 0}},
                  {{10, 12, L}},
                  1,
                  true},
        FactsCase{"a known order that runs backwards proves nothing",
                  {12, 11, 10},
                  {{10, 11, L, Outcome::New, 1.0}, {11, 12, L, Outcome::New, log2of3}},
                  {{12, 10, R}},
                  1,
                  false},
        FactsCase{"a contradiction changes nothing",
                  {1, 2, 3},
                  {{1, 2, L, Outcome::New, 1.0},
                   {2, 3, L, Outcome::New, log2of3},
                   {3, 1, L, Outcome::Contradiction, 0},
                   {1, 3, E, Outcome::Contradiction, 0},
                   {2, 1, E, Outcome::Contradiction, 0}},
                  {{1, 3, L}, {2, 3, L}},
                  1,
                  true},
        FactsCase{"equal cards share every fact and count as one",
                  {1, 2, 3},
                  {{1, 2, E, Outcome::New, log2of3},
                   {2, 3, L, Outcome::New, 1.0},
                   {1, 3, L, Outcome::Wasted, 0},
                   {2, 1, E, Outcome::Wasted, 0}},
                  {{1, 3, L}, {2, 1, E}},
                  1,
                  true},
        FactsCase{"an equal answer joins what lies below one to what lies above the other",
                  {1, 2, 3, 4},
                  {{1, 2, L, Outcome::New, 1.0},
                   {3, 4, L, Outcome::New, 1.0},
                   {4, 1, E, Outcome::New, std::log2(6.0)},
                   {3, 2, L, Outcome::Wasted, 0}},
                  {{3, 2, L}, {3, 1, L}, {4, 2, L}, {1, 4, E}},
                  1,
                  false},
        FactsCase{"equal neighbours are in order",
                  {5, 6, 7},
                  {{6, 5, E, Outcome::New, log2of3}, {7, 5, E, Outcome::New, 1.0}},
                  {{5, 7, E}, {6, 7, E}},
                  1,
                  true},
        FactsCase{"a card compared with itself",
                  {4, 5},
                  {{4, 4, E, Outcome::Wasted, 0}, {4, 4, L, Outcome::Contradiction, 0}},
                  {{4, 4, E}, {4, 5, std::nullopt}},
                  2,
                  false},
        FactsCase{"an empty slot hides no disorder",
                  {2, NoCard, 1},
                  {{1, 2, L, Outcome::New, 1.0}},
                  {{2, 1, R}},
                  1,
                  false},
        FactsCase{"a card that left the row still links the ones that stayed",
                  {1, NoCard, 3},
                  {{1, 2, L, Outcome::New, 1.0}, {2, 3, L, Outcome::New, log2of3}},
                  {{1, 3, L}},
                  1,
                  true},
        FactsCase{
            "a card outside the row weighs only while it is compared",
            {1, 2, 3, 4},
            {{1, 2, L, Outcome::New, 1.0}, {1, 9, R, Outcome::New, log2of3}, {3, 4, L, Outcome::New, 1.0}},
            {{9, 2, L}, {9, 3, std::nullopt}},
            6,
            false},
        FactsCase{
            "unknown cards leave every order open", {1, 2, 3, 4, 5}, {}, {{1, 2, std::nullopt}}, 120, false}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so everything else
        // becomes an underscore. Two cases whose names differ only in such characters would clash.
        std::string name;
        for (char ch : info.param.name)
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(Facts, FollowCardsWhereverTheyMoveUntilCleared) {
    learn::Facts facts;
    std::vector<int> row{30, 10, 20};
    // The three answers together say 10 < 20 < 30. Facts are kept by card and not by slot, so the
    // swaps below need no new answers.
    facts.record(30, 10, R, row);
    facts.record(10, 20, L, row);
    facts.record(30, 20, R, row);
    // The order is fully known but the row does not follow it yet, so knowing alone is not proof.
    EXPECT_FALSE(facts.provenInOrder(row));
    std::swap(row[0], row[1]); // 10 30 20
    EXPECT_FALSE(facts.provenInOrder(row));
    std::swap(row[1], row[2]); // 10 20 30
    EXPECT_TRUE(facts.provenInOrder(row));
    EXPECT_EQ(facts.ordersLeft(row), 1u);
    // Learned and still needed share out the log2(6) bits of three cards: all of it is learned
    // here, and after clear() all of it is needed again.
    EXPECT_NEAR(facts.bitsLearned(row), std::log2(6.0), 1e-9);
    EXPECT_NEAR(facts.bitsStillNeeded(row), 0.0, 1e-9);

    facts.clear();
    EXPECT_EQ(facts.implied(10, 20), std::nullopt);
    EXPECT_EQ(facts.ordersLeft(row), 6u);
    EXPECT_NEAR(facts.bitsLearned(row), 0.0, 1e-9);
    EXPECT_NEAR(facts.bitsStillNeeded(row), std::log2(6.0), 1e-9);
}

TEST(Facts, EveryDeckCardCanBeKnown) {
    // A chain over all 52 cards, told from the top down, closes into every pair.
    learn::Facts facts;
    // Each new card goes below the whole chain built so far, so the fact must also be carried up
    // to every card above it and not just to its neighbour.
    for (int card = 51; card > 0; --card)
        EXPECT_EQ(facts.add(card - 1, card, L), learn::Added::New);
    // The 51 answers given must settle all 1326 pairs.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            ASSERT_EQ(facts.implied(a, b), L) << a << " " << b;
    EXPECT_EQ(facts.add(51, 0, L), learn::Added::Contradiction);
    // Asked after the refused answer, so this also shows that the contradiction did not disturb
    // the chain.
    EXPECT_EQ(facts.add(0, 51, L), learn::Added::Implied);
}

} // namespace
