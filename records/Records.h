// The player's history: every attempt, kept in an SQLite file that survives a crash of the game.
// Nothing here throws and nothing stops the game: a file that cannot be used turns records off,
// is left as it is, and whyOff() says why in one line. The file is opened when first asked about, so a
// game shows its window before touching it; it is checked whole before the first write of the run.
// Two running games share the file, each writing its attempts between the other's. Another program holding
// the file is no fault: the attempts wait in memory, note() says so, and they are saved, in order, once it
// lets go.
#pragma once

#include "records/Attempt.h"
#include "records/Faults.h"
#include "records/Statistics.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace records {

class Database;
class Keeper;

struct Options {
    // Opens the file as the system opens a write-protected one: history readable, nothing stored.
    // Also what an export wants.
    bool readOnly = false;
    // How long a store waits for another running game to finish writing.
    int busyTimeoutMs = 200;
    // Caps the file's size in pages as a full disk would; 0 for no cap.
    std::int64_t maxPages = 0;
    // A file of up to this many pages is checked whole as soon as it is first asked about, in a few
    // milliseconds; a larger one on a thread of its own (10,000 attempts are some 5,000 pages).
    std::int64_t checkAtOncePages = 256;
    // How soon an attempt kept while another program holds the file is tried again, on that thread.
    int retryMs = 1000;
};

// $XDG_DATA_HOME/vorttula/games.sqlite, else $HOME/.local/share/vorttula/games.sqlite;
// empty when neither names an absolute folder.
std::filesystem::path defaultPath(const char* xdgDataHome, const char* home);
std::filesystem::path defaultPath();

class Records {
  public:
    Records();
    explicit Records(std::filesystem::path file, Options options = {});
    // Calls finish() if the program did not, and writes its line, if any, to stderr.
    ~Records();
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // True while attempts are being stored.
    bool enabled() { return fault() == Fault::None; }
    Fault fault() {
        refresh();
        return fault_;
    }
    // Empty while enabled.
    const std::string& whyOff() {
        refresh();
        return why_;
    }
    // With records on, why attempts of this run wait in memory: another program holds the file. One line;
    // empty when none wait for that.
    const std::string& note() {
        refresh();
        return note_;
    }
    // Attempts of this run not in the file yet.
    std::size_t kept() {
        refresh();
        return kept_;
    }
    const std::filesystem::path& path() const { return file_; }

    // Writes the attempt and its events at once, or not at all, after any attempts kept before it. True once
    // they are all in the file; false when records are off, or when the attempt is kept for later. A failure
    // other than a lock turns records off.
    bool store(const Attempt& attempt);

    // Reading works while the file can be read, even with records off for writing; a failed read gives
    // nothing (or false).
    std::vector<Attempt> attempts();
    std::vector<CardCountStats> statistics(Counted counted = Counted::OwnGames);
    // The attempts counted with this many cards that made a comparison, oldest first.
    std::vector<PlotPoint> series(int cards, Counted counted = Counted::OwnGames);
    // A header, then one line per attempt in the order stored.
    bool exportCsv(std::ostream& out);

    // The run ends: what is kept has a last try, and nothing is stored after. Returns one line when attempts
    // of this run never reached the file, else an empty string.
    std::string finish();

  private:
    void refresh();
    void openOnce();
    void open();
    void collect();
    void turnOff(Fault fault, const std::string& detail);
    std::int64_t version();
    template <class F> bool reading(F&& body);
    template <class F> bool forEachAttempt(F&& visit);

    std::filesystem::path file_;
    Options options_;
    std::unique_ptr<Keeper> keeper_;
    std::unique_ptr<Database> db_;
    Fault fault_ = Fault::None;
    bool tried_ = false;
    bool ready_ = false; // the file is known to be ours
    bool finished_ = false;
    std::string why_;
    std::string note_;
    std::size_t kept_ = 0;
};

} // namespace records
