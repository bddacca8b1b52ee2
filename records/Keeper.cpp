#include "records/Keeper.h"

#include "records/Database.h"
#include "records/FileCheck.h"
#include "records/Schema.h"

#include <chrono>
#include <limits>
#include <memory>
#include <system_error>

namespace records {

namespace {
constexpr std::int64_t AnySize = std::numeric_limits<std::int64_t>::max();
}

Keeper::Keeper(Settings settings) : settings_(std::move(settings)) {}

Keeper::~Keeper() {
    {
        std::lock_guard l(lock_);
        stop_ = true;
        wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void Keeper::check(Database& db) {
    verify(db, false, settings_.checkAtOncePages);
}

void Keeper::heldAtOpening() {
    std::lock_guard l(lock_);
    held_ = true;
    startThread();
}

bool Keeper::store(const Attempt& attempt, Database& db) {
    {
        std::lock_guard l(lock_);
        if (stop_ || fault_ != Fault::None) return false;
        waiting_.push_back(attempt);
        if (sound_) return writeWaiting(db);
    }
    // Not checked yet: held at first, or large and on the thread. A small file is looked at again now.
    verify(db, true, settings_.checkAtOncePages);
    std::lock_guard l(lock_);
    return sound_ && fault_ == Fault::None && writeWaiting(db);
}

void Keeper::drop(Fault fault, const std::string& detail) {
    std::lock_guard l(lock_);
    fail(fault, detail);
}

Keeper::State Keeper::state() {
    std::lock_guard l(lock_);
    return {fault_, detail_, sound_, held_, waiting_.size()};
}

std::size_t Keeper::finish(Database* db) {
    {
        std::lock_guard l(lock_);
        stop_ = true;
        wake_.notify_all();
    }
    // Only the window's thread starts one, and none once stopped: the join needs no lock.
    if (thread_.joinable()) thread_.join();
    std::size_t waiting, written;
    bool look;
    {
        std::lock_guard l(lock_);
        waiting = waiting_.size();
        written = written_;
        look = db && waiting > 0 && !sound_ && fault_ == Fault::None;
    }
    // The windows are gone by now: a check of any size keeps no one waiting.
    if (look) verify(*db, true, AnySize);
    std::lock_guard l(lock_);
    if (db && sound_ && fault_ == Fault::None) writeWaiting(*db);
    return waiting - (written_ - written);
}

void Keeper::verify(Database& db, bool lookFirst, std::int64_t atOncePages) {
    try {
        if (atOncePages < AnySize && db.integer("PRAGMA page_count") > atOncePages) {
            std::lock_guard l(lock_);
            return startThread();
        }
        // One look at a time: the window's thread and the keeper's would otherwise hold each other's writes
        // off.
        std::lock_guard one(looking_);
        {
            std::lock_guard l(lock_);
            if (sound_ || fault_ != Fault::None) return;
        }
        if (lookFirst) {
            if (Fault found = examine(db, true); found != Fault::None) {
                std::lock_guard l(lock_);
                return fail(found, {});
            }
        }
        if (!soundThroughout(db)) {
            std::lock_guard l(lock_);
            return fail(Fault::Damaged, {});
        }
        // An earlier version's file is brought up only now, so a damaged one stays as it was; a failed
        // upgrade is rolled back whole.
        const bool ours = upgrade(db);
        std::lock_guard l(lock_);
        if (!ours) return fail(Fault::Foreign, {});
        sound_ = true;
        held_ = false;
    } catch (const DatabaseError& e) {
        std::lock_guard l(lock_);
        Fault fault = classify(e.code());
        if (fault != Fault::Locked) return fail(fault, e.what());
        held_ = true;
        startThread();
    } catch (const std::exception& e) {
        std::lock_guard l(lock_);
        fail(Fault::Failed, e.what());
    }
}

bool Keeper::writeWaiting(Database& db) {
    while (!waiting_.empty()) {
        try {
            insertAttempt(db, waiting_.front());
        } catch (const DatabaseError& e) {
            Fault fault = classify(e.code());
            if (fault != Fault::Locked) {
                fail(fault, e.what());
                return false;
            }
            held_ = true;
            startThread();
            return false;
        } catch (const std::exception& e) {
            fail(Fault::Failed, e.what());
            return false;
        }
        waiting_.pop_front();
        ++written_;
    }
    held_ = false;
    return true;
}

void Keeper::fail(Fault fault, const std::string& detail) {
    if (fault_ == Fault::None) {
        fault_ = fault;
        detail_ = detail;
    }
    waiting_.clear();
    held_ = false;
    wake_.notify_all();
}

void Keeper::startThread() {
    if (running_ || stop_) return;
    // One that ended has let go of the lock for good, so it is joined at once.
    if (thread_.joinable()) thread_.join();
    try {
        thread_ = std::thread([this] { run(); });
        running_ = true;
    } catch (const std::system_error&) {
        // Without a thread, what waits goes in at the next store or at the end.
    }
}

void Keeper::run() {
    std::unique_ptr<Database> db;
    const auto done = [this] { return stop_ || fault_ != Fault::None || (sound_ && waiting_.empty()); };
    try {
        for (;;) {
            bool look;
            {
                std::lock_guard l(lock_);
                if (done()) break;
                look = !sound_;
            }
            if (!db) {
                db = std::make_unique<Database>(settings_.file.string(), Database::Mode::ReadWrite);
                if (settings_.maxPages > 0)
                    db->exec(("PRAGMA max_page_count = " + std::to_string(settings_.maxPages)).c_str());
            }
            if (look) {
                db->busyTimeout(settings_.busyTimeoutMs);
                verify(*db, true, AnySize);
            }
            std::unique_lock l(lock_);
            if (!done() && sound_) {
                // The window's thread may be waiting for the lock: another program's lock is not waited out.
                db->busyTimeout(0);
                writeWaiting(*db);
            }
            if (done()) break;
            wake_.wait_for(l, std::chrono::milliseconds(settings_.retryMs), [this] { return stop_; });
        }
    } catch (const DatabaseError& e) {
        std::lock_guard l(lock_);
        fail(classify(e.code()), e.what());
    } catch (const std::exception& e) {
        std::lock_guard l(lock_);
        fail(Fault::Failed, e.what());
    }
    db.reset();
    std::lock_guard l(lock_);
    running_ = false;
}

} // namespace records
