// The records store on a real file: storing one attempt as a game ends, the figures the statistics
// window reads over a long history, and the check of the whole file before a run's first write.
#include "bench/LongHistory.h"
#include "records/Database.h"
#include "records/FileCheck.h"
#include "records/Records.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace records;
using benchhistory::attemptOf;
using benchhistory::longHistory;
using benchhistory::TempDir;

namespace {

void BM_StoreAttemptOf200Events(benchmark::State& state) {
    TempDir dir;
    Records r(dir.path() / "games.sqlite");
    Attempt a = attemptOf(13, 200, 1);
    for (auto _ : state) {
        if (!r.store(a)) state.SkipWithError(r.whyOff().c_str());
    }
}
BENCHMARK(BM_StoreAttemptOf200Events)->Unit(benchmark::kMillisecond);

void BM_StatisticsOver10000(benchmark::State& state) {
    Records r(longHistory());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.statistics());
}
BENCHMARK(BM_StatisticsOver10000)->Unit(benchmark::kMillisecond);

void BM_SeriesOver10000(benchmark::State& state) {
    Records r(longHistory());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.series(9));
}
BENCHMARK(BM_SeriesOver10000)->Unit(benchmark::kMillisecond);

// What opening the statistics window costs from nothing: the file opened and looked at, figures and plot
// read. The check of the whole file goes to a thread of its own; waiting for it as the records close is
// left out.
void BM_OpenAndReadOver10000(benchmark::State& state) {
    const fs::path& file = longHistory();
    for (auto _ : state) {
        auto r = std::make_unique<Records>(file);
        benchmark::DoNotOptimize(r->statistics());
        benchmark::DoNotOptimize(r->series(9));
        state.PauseTiming();
        r.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndReadOver10000)->Unit(benchmark::kMillisecond)->Iterations(30);

// SQLite's check of every page, as the records' own thread runs it before the first write of a run.
void BM_CheckWholeFileOf10000(benchmark::State& state) {
    const fs::path& file = longHistory();
    for (auto _ : state) {
        Database db(file.string(), Database::Mode::ReadOnly);
        if (!soundThroughout(db)) state.SkipWithError("the file is damaged");
    }
}
BENCHMARK(BM_CheckWholeFileOf10000)->Unit(benchmark::kMillisecond);

// The window's thread at the first store of a run over a long history, the file first asked about then: it
// is opened and looked at, its check handed to a thread, and the attempt kept until the check has passed.
// The end of the run, which waits for the check and puts the attempt in, is left out.
void BM_FirstStoreOver10000(benchmark::State& state) {
    const fs::path& file = longHistory();
    const Attempt a = attemptOf(13, 200, 1);
    for (auto _ : state) {
        auto r = std::make_unique<Records>(file);
        benchmark::DoNotOptimize(r->store(a));
        state.PauseTiming();
        if (!r->finish().empty() || !r->enabled()) state.SkipWithError("not stored");
        r.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStoreOver10000)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
