// The learning engine on a row of 15 cards: orders left (goal under 1 ms), a hint (goal under 50 ms), and
// a whole game of the fewest-comparisons strategy.
#include "learn/Facts.h"
#include "learn/FewestSwaps.h"
#include "learn/Hint.h"
#include "learn/Strategy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using learn::Answer;

std::vector<int> dealtRow() {
    std::vector<int> row(15);
    std::iota(row.begin(), row.end(), 0);
    std::shuffle(row.begin(), row.end(), std::mt19937(15));
    return row;
}

int valueOf(int card) {
    return card % 13 + 1;
} // two cards share a value

Answer truth(int a, int b) {
    return valueOf(a) < valueOf(b)   ? Answer::LeftSmaller
           : valueOf(a) > valueOf(b) ? Answer::RightSmaller
                                     : Answer::Equal;
}

// A player halfway: random new comparisons until half of log2 15! is learned.
learn::Facts halfLearned(const std::vector<int>& row) {
    learn::Facts facts;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> slot(0, 14);
    while (facts.bitsLearned(row) < facts.bitsStillNeeded(row)) {
        const int a = row[slot(rng)], b = row[slot(rng)];
        facts.record(a, b, truth(a, b), row);
    }
    return facts;
}

void OrdersLeftNoFacts(benchmark::State& state) {
    const auto row = dealtRow();
    learn::Facts facts;
    for (auto _ : state)
        benchmark::DoNotOptimize(facts.ordersLeft(row));
}
BENCHMARK(OrdersLeftNoFacts)->Unit(benchmark::kMicrosecond);

void OrdersLeftHalfLearned(benchmark::State& state) {
    const auto row = dealtRow();
    const auto facts = halfLearned(row);
    for (auto _ : state)
        benchmark::DoNotOptimize(facts.ordersLeft(row));
    state.counters["orders"] = static_cast<double>(facts.ordersLeft(row));
}
BENCHMARK(OrdersLeftHalfLearned)->Unit(benchmark::kMicrosecond);

void OrdersLeftOneKnownSmallest(benchmark::State& state) {
    // One card known below all others joins every card in one part: the most down-sets a row can have.
    const auto row = dealtRow();
    learn::Facts facts;
    for (int k = 1; k < 15; ++k)
        facts.add(row[0], row[k], Answer::LeftSmaller);
    for (auto _ : state)
        benchmark::DoNotOptimize(facts.ordersLeft(row));
}
BENCHMARK(OrdersLeftOneKnownSmallest)->Unit(benchmark::kMicrosecond);

void HintNoFacts(benchmark::State& state) {
    const auto row = dealtRow();
    learn::Facts facts;
    for (auto _ : state)
        benchmark::DoNotOptimize(learn::bestComparison(facts, row, 3, 9));
}
BENCHMARK(HintNoFacts)->Unit(benchmark::kMillisecond);

void HintHalfLearned(benchmark::State& state) {
    const auto row = dealtRow();
    const auto facts = halfLearned(row);
    for (auto _ : state)
        benchmark::DoNotOptimize(learn::bestComparison(facts, row, 3, 9));
}
BENCHMARK(HintHalfLearned)->Unit(benchmark::kMillisecond);

void RecordWithBits(benchmark::State& state) {
    // An answer the facts do not give yet, so that it is weighed.
    const auto row = dealtRow();
    const auto half = halfLearned(row);
    int a = 0, b = 1;
    while (half.implied(row[a], row[b])) {
        if (++b == 15) b = ++a + 1;
    }
    for (auto _ : state) {
        learn::Facts facts = half;
        benchmark::DoNotOptimize(facts.record(row[a], row[b], truth(row[a], row[b]), row));
    }
}
BENCHMARK(RecordWithBits)->Unit(benchmark::kMicrosecond);

void FewestComparisonsWholeGame(benchmark::State& state) {
    for (auto _ : state) {
        auto values = dealtRow();
        for (int& v : values)
            v = valueOf(v);
        auto strategy = learn::makeStrategy(learn::StrategyKind::FewestComparisons, 15);
        for (auto step = strategy->next(); step.kind != learn::StepKind::Done; step = strategy->next()) {
            if (step.kind == learn::StepKind::Compare)
                strategy->answer(values[step.i] < values[step.j]   ? Answer::LeftSmaller
                                 : values[step.i] > values[step.j] ? Answer::RightSmaller
                                                                   : Answer::Equal);
            else
                std::swap(values[step.i], values[step.j]);
        }
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(FewestComparisonsWholeGame)->Unit(benchmark::kMillisecond);

void FewestSwapsThreeValues(benchmark::State& state) {
    // Five each of three values, every card out of place: the most cycle splits to search.
    const std::vector<int> values{3, 2, 3, 2, 3, 1, 3, 1, 3, 1, 2, 1, 2, 1, 2};
    for (auto _ : state)
        benchmark::DoNotOptimize(learn::fewestSwaps(values));
}
BENCHMARK(FewestSwapsThreeValues)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
