#include "records/Records.h"

#include "records/Csv.h"
#include "records/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>

namespace fs = std::filesystem;

namespace records {

namespace {

constexpr std::int64_t SchemaVersion = 1;

// The deal keeps its 64 bits in SQLite's signed integer; ending and kind are the enums' numbers.
constexpr const char* Schema = R"(
CREATE TABLE attempts (
    id INTEGER PRIMARY KEY,
    started_ms INTEGER NOT NULL,
    deal INTEGER NOT NULL,
    cards INTEGER NOT NULL,
    row TEXT NOT NULL,
    ending INTEGER NOT NULL CHECK (ending BETWEEN 1 AND 4),
    comparisons INTEGER NOT NULL,
    wasted INTEGER NOT NULL,
    placements INTEGER NOT NULL,
    swaps INTEGER NOT NULL,
    pairs_out_of_order INTEGER NOT NULL
);
CREATE INDEX attempts_by_cards ON attempts (cards, started_ms);
CREATE TABLE events (
    attempt INTEGER NOT NULL REFERENCES attempts (id),
    seq INTEGER NOT NULL,
    t_ms INTEGER NOT NULL,
    kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 7),
    a INTEGER NOT NULL,
    b INTEGER NOT NULL,
    c INTEGER NOT NULL,
    PRIMARY KEY (attempt, seq)
) WITHOUT ROWID;
PRAGMA user_version = 1;
)";

// Folders are made private, as the XDG base directories want.
std::error_code makeFolders(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || fs::is_directory(dir, ec)) return {};
    if (auto e = makeFolders(dir.parent_path())) return e;
    if (::mkdir(dir.c_str(), 0700) == 0) return {};
    int err = errno;
    if (err == EEXIST)
        return fs::is_directory(dir, ec) ? std::error_code()
                                         : std::make_error_code(std::errc::not_a_directory);
    return {err, std::generic_category()};
}

Fault classify(int code) {
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fault::Locked;
    case SQLITE_READONLY:
        return Fault::ReadOnly;
    case SQLITE_FULL:
        return Fault::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Fault::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Fault::CannotOpen;
    default:
        return Fault::Failed;
    }
}

std::string reason(Fault fault, const fs::path& file, const std::string& detail) {
    std::string f = file.string();
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::NoHome:
        return "Records are off: there is no home folder to keep them in";
    case Fault::CannotOpen:
        return "Records are off: " + f + " cannot be opened (" + detail + ")";
    case Fault::Locked:
        return "Records are off: another running game is using " + f;
    case Fault::ReadOnly:
        return "Records are off: " + f + " is read-only";
    case Fault::Full:
        return "Records are off: the disk holding " + f + " is full";
    case Fault::Damaged:
        return "Records are off: the file " + f + " is damaged; it was left as it is";
    case Fault::Newer:
        return "Records are off: " + f + " comes from a newer version of the game; it was left as it is";
    case Fault::Foreign:
        return "Records are off: " + f + " is not a file of this game; it was left as it is";
    case Fault::Failed:
        return "Records are off: " + f + " could not be used (" + detail + ")";
    }
    return {};
}

std::vector<int> parseRow(const std::string& s) {
    std::vector<int> row;
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        int v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) break;
        row.push_back(v);
        p = next < end && *next == ',' ? next + 1 : next;
    }
    return row;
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

Records::Records(fs::path file, Options options) : file_(std::move(file)), options_(options) {}

Records::~Records() = default;

void Records::openOnce() {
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
    if (!options_.readOnly) {
        if (auto ec = makeFolders(file_.parent_path())) return turnOff(Fault::CannotOpen, ec.message());
    }

    db_ = std::make_unique<Database>(file_.string(), options_.readOnly ? Database::Mode::ReadOnly
                                                                       : Database::Mode::ReadWriteCreate);
    db_->busyTimeout(options_.busyTimeoutMs);
    if (options_.maxPages > 0)
        db_->exec(("PRAGMA max_page_count = " + std::to_string(options_.maxPages)).c_str());
    std::int64_t version = db_->integer("PRAGMA user_version");
    if (version > SchemaVersion) return turnOff(Fault::Newer, {});
    if (version == 0) {
        if (db_->integer("SELECT count(*) FROM sqlite_master") > 0) return turnOff(Fault::Foreign, {});
        if (db_->readOnly()) return turnOff(Fault::ReadOnly, {});
        Transaction t(*db_, Transaction::Kind::Immediate);
        // Another game may have begun the file since the look above.
        if (db_->integer("PRAGMA user_version") == 0) db_->exec(Schema);
        t.commit();
    } else {
        // A damaged file must stay as it is, so it is found before anything is written. SQLite itself finds
        // a cut file or a foreign header and checks every page it reads, and a store reads each page it
        // changes. The older pages of attempts it does not read are checked here; the events pages, most of
        // the file, are not, as that would make a long history a noticeable wait at start.
        Statement check(*db_, "PRAGMA quick_check(attempts)");
        if (!check.step() || check.text(0) != "ok") return turnOff(Fault::Damaged, {});
    }
    ready_ = true;
    if (db_->readOnly()) turnOff(Fault::ReadOnly, {});
}

void Records::turnOff(Fault fault, const std::string& detail) {
    fault_ = fault;
    why_ = reason(fault, file_, detail);
    // The history stays readable when only writing failed; a file that is not known to be whole is let go.
    if (!ready_ || fault == Fault::Damaged || fault == Fault::Failed) db_.reset();
}

bool Records::store(const Attempt& a) {
    if (!enabled()) return false;
    try {
        Transaction t(*db_, Transaction::Kind::Immediate);
        Statement attempt(*db_,
                          "INSERT INTO attempts (started_ms, deal, cards, row, ending, comparisons, wasted, "
                          "placements, swaps, pairs_out_of_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const Figures& f = a.figures;
        attempt.bind(1, a.startedMs)
            .bind(2, static_cast<std::int64_t>(a.deal))
            .bind(3, a.cards)
            .bind(4, rowText(a.row))
            .bind(5, static_cast<int>(a.ending))
            .bind(6, f.comparisons)
            .bind(7, f.wasted)
            .bind(8, f.placements)
            .bind(9, f.swaps)
            .bind(10, f.pairsOutOfOrder)
            .run();
        std::int64_t id = db_->lastInsertId();
        Statement event(
            *db_, "INSERT INTO events (attempt, seq, t_ms, kind, a, b, c) VALUES (?, ?, ?, ?, ?, ?, ?)");
        std::int64_t seq = 0;
        for (const Event& e : a.events) {
            event.bind(1, id)
                .bind(2, seq++)
                .bind(3, e.tMs)
                .bind(4, static_cast<int>(e.kind))
                .bind(5, e.a)
                .bind(6, e.b)
                .bind(7, e.c)
                .run();
        }
        t.commit();
        return true;
    } catch (const DatabaseError& e) {
        turnOff(classify(e.code()), e.what());
    } catch (const std::exception& e) {
        turnOff(Fault::Failed, e.what());
    }
    return false;
}

template <class F> bool Records::reading(F&& body) {
    openOnce();
    if (!db_) return false;
    try {
        // One read transaction: a game storing meanwhile is seen whole or not at all.
        Transaction t(*db_, Transaction::Kind::Deferred);
        body();
        t.commit();
        return true;
    } catch (const DatabaseError& e) {
        if (classify(e.code()) == Fault::Damaged) turnOff(Fault::Damaged, e.what());
    } catch (const std::exception&) {
    }
    return false;
}

template <class F> bool Records::forEachAttempt(F&& visit) {
    return reading([&] {
        Statement at(*db_,
                     "SELECT id, started_ms, deal, cards, row, ending, comparisons, wasted, placements, "
                     "swaps, pairs_out_of_order FROM attempts ORDER BY id");
        Statement ev(*db_, "SELECT attempt, t_ms, kind, a, b, c FROM events ORDER BY attempt, seq");
        bool more = ev.step();
        while (at.step()) {
            Attempt a;
            std::int64_t id = at.integer(0);
            a.startedMs = at.integer(1);
            a.deal = static_cast<std::uint64_t>(at.integer(2));
            a.cards = static_cast<int>(at.integer(3));
            a.row = parseRow(at.text(4));
            a.ending = static_cast<Ending>(at.integer(5));
            a.figures = {static_cast<int>(at.integer(6)), static_cast<int>(at.integer(7)),
                         static_cast<int>(at.integer(8)), static_cast<int>(at.integer(9)),
                         static_cast<int>(at.integer(10))};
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
    if (!forEachAttempt([&](Attempt& a) { out.push_back(std::move(a)); })) out.clear();
    return out;
}

std::vector<CardCountStats> Records::statistics() {
    StatisticsBuilder builder;
    bool ok = reading([&] {
        Statement s(*db_, "SELECT cards, ending, comparisons, swaps FROM attempts");
        while (s.step()) {
            builder.add(static_cast<int>(s.integer(0)), static_cast<Ending>(s.integer(1)),
                        static_cast<int>(s.integer(2)), static_cast<int>(s.integer(3)));
        }
    });
    return ok ? builder.result() : std::vector<CardCountStats>{};
}

std::vector<PlotPoint> Records::series(int cards) {
    std::vector<PlotPoint> out;
    bool ok = reading([&] {
        Statement s(*db_, "SELECT started_ms, comparisons, ending FROM attempts WHERE cards = ? "
                          "ORDER BY started_ms, id");
        s.bind(1, cards);
        while (s.step())
            out.push_back({s.integer(0), static_cast<int>(s.integer(1)), static_cast<Ending>(s.integer(2))});
    });
    if (!ok) out.clear();
    return out;
}

bool Records::exportCsv(std::ostream& out) {
    writeCsvHeader(out);
    return forEachAttempt([&](const Attempt& a) { writeCsvLine(out, a); }) && out.good();
}

} // namespace records
