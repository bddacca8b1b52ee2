// The player's history: every attempt, kept in an SQLite file that survives a crash of the game.
// Nothing here throws and nothing stops the game: a file that cannot be used turns records off,
// is left as it is, and whyOff() says why in one line. The file is opened when first asked about, so a
// game shows its window before touching it.
// Two running games share the file, each writing its attempts between the other's. One that cannot have
// the file within the busy timeout turns its own records off and plays on; what is stored stays.
#pragma once

#include "records/Attempt.h"
#include "records/Statistics.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace records {

class Database;

// Why records are off.
enum class Fault { None, NoHome, CannotOpen, Locked, ReadOnly, Full, Damaged, Newer, Foreign, Failed };

struct Options {
    // Opens the file as the system opens a write-protected one: history readable, nothing stored.
    // Also what an export wants.
    bool readOnly = false;
    // How long a store waits for another running game to finish writing.
    int busyTimeoutMs = 200;
    // Caps the file's size in pages as a full disk would; 0 for no cap.
    std::int64_t maxPages = 0;
};

// $XDG_DATA_HOME/vorttula/games.sqlite, else $HOME/.local/share/vorttula/games.sqlite;
// empty when neither names an absolute folder.
std::filesystem::path defaultPath(const char* xdgDataHome, const char* home);
std::filesystem::path defaultPath();

class Records {
  public:
    Records();
    explicit Records(std::filesystem::path file, Options options = {});
    ~Records();
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // True while attempts are being stored.
    bool enabled() { return fault() == Fault::None; }
    Fault fault() {
        openOnce();
        return fault_;
    }
    // Empty while enabled.
    const std::string& whyOff() {
        openOnce();
        return why_;
    }
    const std::filesystem::path& path() const { return file_; }

    // Writes the attempt and its events at once, or not at all. A failure turns records off.
    bool store(const Attempt& attempt);

    // Reading works while the file can be read, even with records off for writing; a failed read gives
    // nothing (or false).
    std::vector<Attempt> attempts();
    std::vector<CardCountStats> statistics();
    // Every attempt with this many cards, oldest first.
    std::vector<PlotPoint> series(int cards);
    // A header, then one line per attempt in the order stored.
    bool exportCsv(std::ostream& out);

  private:
    void openOnce();
    void open();
    void turnOff(Fault fault, const std::string& detail);
    template <class F> bool reading(F&& body);
    template <class F> bool forEachAttempt(F&& visit);

    std::filesystem::path file_;
    Options options_;
    std::unique_ptr<Database> db_;
    Fault fault_ = Fault::None;
    bool tried_ = false;
    bool ready_ = false; // the file is known to be whole and ours
    std::string why_;
};

} // namespace records
