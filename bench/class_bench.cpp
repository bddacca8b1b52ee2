// A class folder of 40 players with 200 attempts each, as the class results window reads it (goal: under a
// second), and the cost to a game of one attempt added to a player's file of 200.
#include "records/ClassFolder.h"
#include "records/ClassResults.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;
using namespace records;

namespace {

constexpr int Players = 40, Attempts = 200;

// A game of 8 cards as a pupil plays it: some 20 comparisons, 25 placements and 6 swaps, with their times.
Attempt attempt(const std::string& player, int i, std::mt19937& rng) {
    Attempt a;
    a.startedMs = 1725264930250 + std::int64_t(i) * 90000;
    a.deal = 4000 + std::uint64_t(i % 10);
    a.cards = 8;
    a.row = {3, 17, 44, 8, 30, 12, 25, 51};
    std::uniform_int_distribution<int> slot(0, 7), card(0, 51);
    std::int64_t t = 0;
    for (int k = 0; k < 25; ++k) {
        a.events.push_back(Event::placement(t += 700, 1 + k % 2, slot(rng)));
        if (k % 5 != 4)
            a.events.push_back(Event::comparison(t += 10, card(rng), card(rng), Answer::LeftSmaller));
        if (k % 4 == 3) a.events.push_back(Event::swap(t += 600, slot(rng), slot(rng)));
    }
    a.events.push_back(Event::shown(t += 900));
    a.ending = i % 7 ? Ending::InOrder : Ending::NotInOrder;
    a.figures = {20 + i % 9, i % 3, 25, 6, a.ending == Ending::InOrder ? 0 : 2};
    a.kind = i % 11 == 0 ? Kind::Demonstration : Kind::Played;
    a.player = player;
    return a;
}

struct ClassFolderOnDisk {
    fs::path dir;
    ClassFolderOnDisk() {
        std::string pattern = (fs::temp_directory_path() / "vorttula-class-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        std::mt19937 rng(35);
        for (int p = 0; p < Players; ++p) {
            const std::string name = "Pupil " + std::to_string(p + 1);
            std::vector<Attempt> all;
            for (int i = 0; i < Attempts; ++i)
                all.push_back(attempt(name, i, rng));
            std::ofstream(dir / classFileName(name), std::ios::binary) << classFileText(all);
        }
    }
    ~ClassFolderOnDisk() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void ReadClassFolder40x200(benchmark::State& state) {
    ClassFolderOnDisk folder;
    std::uintmax_t bytes = 0;
    for (const auto& f : fs::directory_iterator(folder.dir))
        bytes += f.file_size();
    for (auto _ : state) {
        ClassResults r = readClassFolder(folder.dir);
        if (r.rows.empty() || !r.skipped().empty()) state.SkipWithError("the folder did not read whole");
        benchmark::DoNotOptimize(r);
    }
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(ReadClassFolder40x200)->Unit(benchmark::kMillisecond);

// Read the player's file, add the attempt, write a new file, flush it to the disk and rename it.
void StoreIntoAFileOf200(benchmark::State& state) {
    ClassFolderOnDisk folder;
    ClassFolder writer(folder.dir);
    std::mt19937 rng(36);
    int i = Attempts;
    for (auto _ : state)
        if (!writer.store(attempt("Pupil 1", i++, rng))) state.SkipWithError("the store failed");
}
BENCHMARK(StoreIntoAFileOf200)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
