// This run's attempts on their way into the file. Nothing is written until the file has been found sound
// this run, by SQLite's check of every page, and brought up to this version's tables; an attempt that cannot
// go in yet, because that check is still running or because another program holds the file, waits here.
// Waiting attempts go in oldest first and once: whoever writes holds the keeper's lock from an attempt's
// insert to its removal. A thread of the keeper's own checks a large file and, after a lock, tries again a
// little later, so the window's thread waits for neither.
#pragma once

#include "records/Attempt.h"
#include "records/Faults.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace records {

class Database;

class Keeper {
  public:
    struct Settings {
        std::filesystem::path file;
        int busyTimeoutMs = 200;
        std::int64_t maxPages = 0;
        std::int64_t checkAtOncePages = 256;
        int retryMs = 1000;
    };

    struct State {
        Fault fault = Fault::None; // found while checking or writing
        std::string detail;
        bool sound = false; // the file passed the check this run and has this version's tables
        bool held = false;  // the last try found the file held by another program
        std::size_t waiting = 0;
    };

    explicit Keeper(Settings settings);
    ~Keeper();
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    // The file has been looked at on `db` and is this game's: checks it whole, there when it is small.
    void check(Database& db);
    // Another program held the file as it was first looked at: the thread looks again.
    void heldAtOpening();
    // Keeps the attempt and writes everything waiting on `db` once the file is known sound. True when
    // nothing waits any more.
    bool store(const Attempt& attempt, Database& db);
    // Records are off: nothing more is written, and what waits is let go.
    void drop(Fault fault, const std::string& detail);
    State state();

    // The run is over: the thread stops, and what waits has a last try on `db`, checked there first if it
    // still needs to be. Returns how many attempts of the run never reached the file.
    std::size_t finish(Database* db);

  private:
    // Looks at the file and checks it whole on `db`, unless it is known sound; one of more than `atOncePages`
    // is left to the thread.
    void verify(Database& db, bool lookFirst, std::int64_t atOncePages);
    // The rest, with lock_ held.
    bool writeWaiting(Database& db);
    void fail(Fault fault, const std::string& detail);
    void startThread();
    void run();

    const Settings settings_;
    std::mutex lock_;
    std::mutex looking_; // held through verify(), never with lock_ held before it
    std::condition_variable wake_;
    std::deque<Attempt> waiting_;
    std::size_t written_ = 0;
    Fault fault_ = Fault::None;
    std::string detail_;
    bool sound_ = false;
    bool held_ = false;
    bool stop_ = false;
    bool running_ = false;
    std::thread thread_;
};

} // namespace records
