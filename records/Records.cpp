/*
 * Opens the history file on first use, hands attempts to the keeper for writing, and reads them
 * back as lists, figures, plot points and CSV. Stores and reads start with a refresh, which opens
 * the file once and then takes over the keeper's news, so what the keeper's thread found shows
 * here only at the next call. Reads run on db_ inside one transaction and allow for older table
 * versions. A fault goes through turnOff, which may leave db_ open so that reading goes on after
 * storing has stopped.
 */
#include "records/Records.h"

#include "records/Csv.h"
#include "records/Database.h"
#include "records/FileCheck.h"
#include "records/Keeper.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>

namespace fs = std::filesystem;

namespace records {

namespace {

// Folders are made private, as the XDG base directories want.
std::error_code makeFolders(const fs::path& dir) {
    std::error_code ec;
    // The recursion ends at the nearest folder that exists, or at the empty parent of a relative
    // path. With only /a there, /a/b/c makes /a/b and then /a/b/c; /a keeps its own mode.
    if (dir.empty() || fs::is_directory(dir, ec)) return {};
    if (auto e = makeFolders(dir.parent_path())) return e;
    if (::mkdir(dir.c_str(), 0700) == 0) return {};
    int err = errno;
    // Another process may have made the folder since the look above, which is as good as making it
    // here.
    if (err == EEXIST)
        return fs::is_directory(dir, ec) ? std::error_code()
                                         : std::make_error_code(std::errc::not_a_directory);
    return {err, std::generic_category()};
}

std::vector<int> parseRow(const std::string& s) {
    std::vector<int> row;
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        int v = 0;
        // Stops at the first thing that is no int and keeps what came before: "3,1,2" gives 3, 1,
        // 2 and "3,x" gives just 3. A number too large for int stops it too.
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) break;
        row.push_back(v);
        p = next < end && *next == ',' ? next + 1 : next;
    }
    return row;
}

// The columns earlier versions did without, as they would have had them.
std::string laterColumns(std::int64_t version) {
    // Gives four expressions whatever the version, so forEachAttempt can read columns 11 to 14 by
    // fixed numbers. Version 1 yields "1, 0, 0, ''" and version 2 yields "kind, strategy,
    // hint_used, ''".
    return std::string(version >= 2 ? "kind, strategy, hint_used" : "1, 0, 0") +
           (version >= 3 ? ", player" : ", ''");
}

// What the figures count: an attempt given up before its first comparison was no try at sorting.
std::string counted(std::int64_t version, Counted which) {
    std::string where = " NOT (comparisons = 0 AND ending IN (" +
                        std::to_string(static_cast<int>(Ending::NewGame)) + ", " +
                        std::to_string(static_cast<int>(Ending::Left)) + "))";
    // Version 1 has no kind column and naming it would fail the query, so there the filter is left
    // out.
    if (which == Counted::OwnGames && version >= 2)
        where += " AND kind = " + std::to_string(static_cast<int>(Kind::Played));
    return where;
}

} // namespace

fs::path defaultPath(const char* xdgDataHome, const char* home) {
    // Relative values are ignored, as the XDG base directories require.
    if (xdgDataHome && *xdgDataHome == '/') return fs::path(xdgDataHome) / "vorttula" / "games.sqlite";
    if (home && *home == '/') return fs::path(home) / ".local" / "share" / "vorttula" / "games.sqlite";
    return {};
}

fs::path defaultPath() {
    return defaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

Records::Records() : Records(defaultPath()) {}

// Members are set up in the order the class declares them, so file_ and options_ must stay
// declared before keeper_, whose settings are copied from them.
Records::Records(fs::path file, Options options)
    : file_(std::move(file)), options_(options),
      keeper_(std::make_unique<Keeper>(Keeper::Settings{file_, options_.busyTimeoutMs, options_.maxPages,
                                                        options_.checkAtOncePages, options_.retryMs})) {}

Records::~Records() {
    std::string line = finish();
    if (!line.empty()) std::fprintf(stderr, "vorttula: %s\n", line.c_str());
}

void Records::refresh() {
    openOnce();
    collect();
}

void Records::openOnce() {
    // Marked as tried before the attempt, so a file that failed to open is not opened again on
    // each later call.
    if (std::exchange(tried_, true)) return;
    try {
        open();
    } catch (const DatabaseError& e) {
        turnOff(classify(e.code()), e.what());
    } catch (const std::exception& e) {
        turnOff(Fault::Failed, e.what());
    }
}

void Records::open() {
    if (file_.empty()) return turnOff(Fault::NoHome, {});
    // SQLite would only find out on its first read, and say so differently as a reader and as a writer.
    std::error_code ec;
    // A missing file passes this test; opened for writing, it is created below.
    if (fs::exists(file_, ec) && !fs::is_regular_file(file_, ec)) {
        return turnOff(Fault::CannotOpen, fs::is_directory(file_, ec)
                                              ? std::make_error_code(std::errc::is_a_directory).message()
                                              : "not a regular file");
    }
    if (!options_.readOnly) {
        if (auto e = makeFolders(file_.parent_path())) return turnOff(Fault::CannotOpen, e.message());
    }

    db_ = std::make_unique<Database>(file_.string(), options_.readOnly ? Database::Mode::ReadOnly
                                                                       : Database::Mode::ReadWriteCreate);
    db_->busyTimeout(options_.busyTimeoutMs);
    if (options_.maxPages > 0)
        db_->exec(("PRAGMA max_page_count = " + std::to_string(options_.maxPages)).c_str());
    Fault found;
    try {
        found = examine(*db_, !options_.readOnly);
    } catch (const DatabaseError& e) {
        // A reader has nothing to store later, so for it a lock is a fault like the others and
        // openOnce turns records off. A writer keeps db_ open, with ready_ still false until the
        // keeper finds the file sound.
        if (options_.readOnly || classify(e.code()) != Fault::Locked) throw;
        // A passing state: what this run stores waits until the file has been looked at.
        return keeper_->heldAtOpening();
    }
    if (found != Fault::None) return turnOff(found, {});
    // Set before the test for a write-protected file: turnOff closes db_ while ready_ is false,
    // and the history could then not be read.
    ready_ = true;
    if (db_->readOnly()) return turnOff(Fault::ReadOnly, {});
    // SQLite checks each page it reads, and a store reads only the pages it changes: a damaged page
    // elsewhere would go unnoticed, and the file be written to.
    keeper_->check(*db_);
}

void Records::collect() {
    Keeper::State s = keeper_->state();
    // Comes before the fault is taken over. A file held at opening may since have been found sound
    // and then failed on a full disk; with ready_ set first, turnOff leaves it open for reading.
    if (s.sound) ready_ = true;
    // Only the first fault is taken over, so later refreshes do not turn records off again.
    if (s.fault != Fault::None && fault_ == Fault::None) turnOff(s.fault, s.detail);
    const bool on = fault_ == Fault::None;
    note_ = on && s.held && s.waiting > 0 ? heldNote(file_, s.waiting) : std::string();
    kept_ = on ? s.waiting : 0;
}

// A later call replaces the fault and its line here, as when a read finds damage in a file already
// off for being read-only. The keeper holds on to its own first fault, but lets its queue go each
// time.
void Records::turnOff(Fault fault, const std::string& detail) {
    fault_ = fault;
    why_ = reason(fault, file_, detail);
    note_.clear();
    kept_ = 0;
    keeper_->drop(fault, detail);
    // The history stays readable when only writing failed; a file that is not known to be whole is let go.
    if (!ready_ || fault == Fault::Damaged || fault == Fault::Failed) db_.reset();
}

bool Records::store(const Attempt& a) {
    refresh();
    if (fault_ != Fault::None || finished_) return false;
    // With no fault, db_ is set: open either assigns it or ends in turnOff.
    bool saved = keeper_->store(a, *db_);
    collect();
    return saved && fault_ == Fault::None;
}

std::string Records::finish() {
    // finished_ is set even when the file was never asked about, so a store after this is refused
    // either way. A second call returns an empty line.
    if (std::exchange(finished_, true) || !tried_) return {};
    // A null database still stops and joins the keeper's thread, but writes nothing.
    std::size_t lost = keeper_->finish(fault_ == Fault::None ? db_.get() : nullptr);
    Keeper::State s = keeper_->state();
    // Brings in a fault met during the last try, so that why_ is up to date for the line below. If
    // three attempts waited and the disk filled after one, lost is 2 and why_ tells of the full
    // disk.
    collect();
    if (lost == 0) return {};
    return lostLine(file_, lost, s.held && fault_ == Fault::None, why_);
}

// Inside a read: a file of version 1 is read until it is brought up, or for good when it cannot be written.
std::int64_t Records::version() {
    return db_->integer("PRAGMA user_version");
}

// Runs body in a read transaction and tells whether it got through. The version and the rows come
// from the same state of the file, so an upgrade by another game cannot slip in between them.
template <class F> bool Records::reading(F&& body) {
    refresh();
    if (!db_) return false;
    try {
        // One read transaction: a game storing meanwhile is seen whole or not at all.
        Transaction t(*db_, Transaction::Kind::Deferred);
        body();
        t.commit();
        return true;
    } catch (const DatabaseError& e) {
        // The transaction and the body's statements are gone by the time a handler runs, so
        // turnOff may close db_ here. Other errors, a lock among them, fail this read alone and
        // leave records as they were.
        if (classify(e.code()) == Fault::Damaged) turnOff(Fault::Damaged, e.what());
    } catch (const std::exception&) {
    }
    return false;
}

template <class F> bool Records::forEachAttempt(F&& visit) {
    return reading([&] {
        const std::string columns =
            std::string("SELECT id, started_ms, deal, cards, row, ending, comparisons, "
                        "wasted, placements, swaps, pairs_out_of_order, ") +
            laterColumns(version()) + " FROM attempts ORDER BY id";
        Statement at(*db_, columns.c_str());
        Statement ev(*db_, "SELECT attempt, t_ms, kind, a, b, c FROM events ORDER BY attempt, seq");
        // The two queries are walked side by side, which relies on both being sorted by attempt
        // id. An attempt without events leaves ev waiting on the next higher id.
        bool more = ev.step();
        while (at.step()) {
            Attempt a;
            std::int64_t id = at.integer(0);
            a.startedMs = at.integer(1);
            // Undoes the cast made on storing: a deal above the signed range is kept as a negative
            // number, and -1 comes back as the largest 64-bit value.
            a.deal = static_cast<std::uint64_t>(at.integer(2));
            a.cards = static_cast<int>(at.integer(3));
            a.row = parseRow(at.text(4));
            a.ending = static_cast<Ending>(at.integer(5));
            a.figures = {static_cast<int>(at.integer(6)), static_cast<int>(at.integer(7)),
                         static_cast<int>(at.integer(8)), static_cast<int>(at.integer(9)),
                         static_cast<int>(at.integer(10))};
            a.kind = static_cast<Kind>(at.integer(11));
            a.strategy = static_cast<int>(at.integer(12));
            a.hintUsed = at.integer(13) != 0;
            a.player = at.text(14);
            // Passes over events whose attempt is not in the table; otherwise they would block
            // those of later attempts.
            while (more && ev.integer(0) < id)
                more = ev.step();
            for (; more && ev.integer(0) == id; more = ev.step()) {
                a.events.push_back({static_cast<EventKind>(ev.integer(2)), ev.integer(1),
                                    static_cast<int>(ev.integer(3)), static_cast<int>(ev.integer(4)),
                                    static_cast<int>(ev.integer(5))});
            }
            visit(a);
        }
    });
}

std::vector<Attempt> Records::attempts() {
    std::vector<Attempt> out;
    // A read that fails midway has already filled part of the list, which must not pass for the
    // whole history.
    if (!forEachAttempt([&](Attempt& a) { out.push_back(std::move(a)); })) out.clear();
    return out;
}

std::vector<CardCountStats> Records::statistics(Counted which) {
    StatisticsBuilder builder;
    bool ok = reading([&] {
        // No order is asked for, so the builder must not count on one.
        const std::string sql = "SELECT cards, ending, comparisons, swaps, started_ms FROM attempts WHERE" +
                                counted(version(), which);
        Statement s(*db_, sql.c_str());
        while (s.step()) {
            builder.add(static_cast<int>(s.integer(0)), static_cast<Ending>(s.integer(1)),
                        static_cast<int>(s.integer(2)), static_cast<int>(s.integer(3)), s.integer(4));
        }
    });
    return ok ? builder.result() : std::vector<CardCountStats>{};
}

std::vector<PlotPoint> Records::series(int cards, Counted which) {
    std::vector<PlotPoint> out;
    bool ok = reading([&] {
        const std::int64_t v = version();
        // Every condition is joined by AND, so the text from counted needs no brackets around it.
        // Attempts started in the same millisecond keep the order they were stored in.
        const std::string sql = std::string("SELECT started_ms, comparisons, ending, ") +
                                (v >= 2 ? "kind" : "1") +
                                " FROM attempts WHERE cards = ? AND comparisons > 0 AND" + counted(v, which) +
                                " ORDER BY started_ms, id";
        Statement s(*db_, sql.c_str());
        s.bind(1, cards);
        while (s.step()) {
            out.push_back({s.integer(0), static_cast<int>(s.integer(1)), static_cast<Ending>(s.integer(2)),
                           static_cast<Kind>(s.integer(3))});
        }
    });
    if (!ok) out.clear();
    return out;
}

bool Records::exportCsv(std::ostream& out) {
    writeCsvHeader(out);
    // The header and some lines may already be written when this returns false, so the caller must
    // not take the output for a full export.
    return forEachAttempt([&](const Attempt& a) { writeCsvLine(out, a); }) && out.good();
}

} // namespace records
