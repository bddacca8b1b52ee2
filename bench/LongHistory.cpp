/*
 * Builds the history the benchmarks read. An attempt is computed from its index and sizes alone,
 * with no randomness, so repeated runs store the same data. The file is written on first request
 * into a temporary folder that lasts until the program exits, unless the environment names
 * another.
 */
#include "bench/LongHistory.h"

#include "records/Records.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using namespace records;

namespace benchhistory {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vorttula-records-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the path is taken from the pattern only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

Attempt attemptOf(int cards, int events, int i) {
    Attempt a;
    a.startedMs = 1725264930250 + i * 90000ll;
    a.deal = 0x9e3779b97f4a7c15ull * static_cast<unsigned>(i + 1);
    a.cards = cards;
    // 7 and 52 share no factor, so the cards of a row differ for up to 52 slots.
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
    // Multiples of five are tested first: attempt 20 ends as NewGame, attempt 4 as NotInOrder,
    // attempt 1 as InOrder.
    a.ending = i % 5 == 0 ? Ending::NewGame : i % 4 == 0 ? Ending::NotInOrder : Ending::InOrder;
    a.figures = {events / 4 + i % 7, i % 3, events / 2, events / 4, i % 4 == 0 ? 2 : 0};
    return a;
}

void writeLongHistory(const fs::path& file) {
    Records r(file);
    for (int i = 0; i < 10000; ++i) {
        if (!r.store(attemptOf(5 + i % 9, 100, i))) throw std::runtime_error(r.whyOff());
    }
}

const fs::path& longHistory() {
    static TempDir dir;
    static fs::path file = [] {
        // Writing one takes minutes of the disk's syncs: bench/run writes it once and names it here.
        if (const char* given = std::getenv("VORTTULA_BENCH_HISTORY"); given && *given)
            return fs::path(given);
        fs::path f = dir.path() / "games.sqlite";
        writeLongHistory(f);
        return f;
    }();
    return file;
}

} // namespace benchhistory
