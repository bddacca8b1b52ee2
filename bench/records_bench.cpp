// The records store on a real file: storing one attempt as a game ends, the figures the statistics
// window reads over a long history, and the check of the whole file before a run's first write.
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

namespace {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "vorttula-records-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

Attempt attemptOf(int cards, int events, int i) {
    Attempt a;
    a.startedMs = 1725264930250 + i * 90000ll;
    a.deal = 0x9e3779b97f4a7c15ull * static_cast<unsigned>(i + 1);
    a.cards = cards;
    for (int s = 0; s < cards; ++s)
        a.row.push_back((s * 7 + i) % 52);
    for (int k = 0; k < events; ++k) {
        std::int64_t t = 400 + k * 850;
        switch (k % 4) {
        case 0:
            a.events.push_back(Event::placement(t, 1, k % cards));
            break;
        case 1:
            a.events.push_back(Event::placement(t, 2, (k + 1) % cards));
            break;
        case 2:
            a.events.push_back(
                Event::comparison(t, a.row[k % cards], a.row[(k + 1) % cards], Answer::LeftSmaller));
            break;
        default:
            a.events.push_back(Event::swap(t, k % cards, (k + 1) % cards));
            break;
        }
    }
    a.ending = i % 5 == 0 ? Ending::NewGame : i % 4 == 0 ? Ending::NotInOrder : Ending::InOrder;
    a.figures = {events / 4 + i % 7, i % 3, events / 2, events / 4, i % 4 == 0 ? 2 : 0};
    return a;
}

void BM_StoreAttemptOf200Events(benchmark::State& state) {
    TempDir dir;
    Records r(dir.path() / "games.sqlite");
    Attempt a = attemptOf(13, 200, 1);
    for (auto _ : state) {
        if (!r.store(a)) state.SkipWithError(r.whyOff().c_str());
    }
}
BENCHMARK(BM_StoreAttemptOf200Events)->Unit(benchmark::kMillisecond);

// 10,000 attempts of 5 to 13 cards, 100 events each: years of daily practice. Filled once, through the
// same store the game uses.
const fs::path& longHistory() {
    static TempDir dir;
    static fs::path file = [] {
        fs::path f = dir.path() / "games.sqlite";
        Records r(f);
        for (int i = 0; i < 10000; ++i) {
            if (!r.store(attemptOf(5 + i % 9, 100, i))) throw std::runtime_error(r.whyOff());
        }
        return f;
    }();
    return file;
}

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
