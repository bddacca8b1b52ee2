#pragma once
// A long history of attempts for the benchmarks: 10,000 attempts of 5 to 13 cards, 100 events each, years
// of daily practice, stored through the same store the game uses.
#include "records/Attempt.h"

#include <filesystem>

namespace benchhistory {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

records::Attempt attemptOf(int cards, int events, int i);
// Stores the 10,000 attempts in `file`; throws if the store refuses one.
void writeLongHistory(const std::filesystem::path& file);
// One such file for the whole run, written when first asked for, or the one VORTTULA_BENCH_HISTORY names.
const std::filesystem::path& longHistory();

} // namespace benchhistory
