/*
 * Makes the tables, tells whether a file has them, brings older ones up to version 3 and writes
 * attempts. The version number in the file picks the column names to expect, and these are
 * compared before an upgrade changes anything. Each change runs in a transaction that takes the
 * write lock at its start, so what is read inside it still holds when it writes. Errors are left
 * to the caller as exceptions.
 */
#include "records/Schema.h"

#include "records/Csv.h"
#include "records/Database.h"

#include <string>

namespace records {

namespace {

// Raising SchemaVersion stops the build here until the scripts follow; the column lists in
// holdsOurTables and laterColumns need the same step.
static_assert(SchemaVersion == 3, "the scripts below make and bring up version 3");

// The deal keeps its 64 bits in SQLite's signed integer; ending and kind are the enums' numbers.
constexpr const char* Tables = R"(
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
    pairs_out_of_order INTEGER NOT NULL,
    kind INTEGER NOT NULL DEFAULT 1 CHECK (kind BETWEEN 1 AND 3),
    strategy INTEGER NOT NULL DEFAULT 0 CHECK (strategy >= 0),
    hint_used INTEGER NOT NULL DEFAULT 0 CHECK (hint_used IN (0, 1)),
    player TEXT NOT NULL DEFAULT ''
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
PRAGMA user_version = 3;
)";

// An earlier version's columns stay where they were, so the new ones come last, as a fresh file has them
// too.
constexpr const char* FromVersion1 = R"(
ALTER TABLE attempts ADD COLUMN kind INTEGER NOT NULL DEFAULT 1 CHECK (kind BETWEEN 1 AND 3);
ALTER TABLE attempts ADD COLUMN strategy INTEGER NOT NULL DEFAULT 0 CHECK (strategy >= 0);
ALTER TABLE attempts ADD COLUMN hint_used INTEGER NOT NULL DEFAULT 0 CHECK (hint_used IN (0, 1));
)";
// Also runs straight after FromVersion1, which sets no version itself, so the number changes only
// once all the columns are there.
constexpr const char* FromVersion2 = R"(
ALTER TABLE attempts ADD COLUMN player TEXT NOT NULL DEFAULT '';
PRAGMA user_version = 3;
)";

// Ends in a comma because columnsOf puts one after each name, the last included.
constexpr const char* Version1Columns =
    "id,started_ms,deal,cards,row,ending,comparisons,wasted,placements,swaps,pairs_out_of_order,";

std::string columnsOf(Database& db, const char* table) {
    // A table that does not exist gives no rows, so the result is empty and matches no expected
    // list.
    Statement s(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    s.bind(1, std::string(table));
    std::string names;
    while (s.step())
        names += s.text(0) + ",";
    return names;
}

} // namespace

void makeTables(Database& db) {
    Transaction t(db, Transaction::Kind::Immediate);
    // Looked at again under the write lock. When two games start on one empty file, the second
    // waits, then reads 3 and makes nothing, where CREATE TABLE would fail.
    if (db.integer("PRAGMA user_version") == 0) db.exec(Tables);
    t.commit();
}

// Names and their order must match exactly, so an extra column makes the file foreign; types are
// not compared. Version 2 expects the first eleven names followed by kind, strategy and hint_used.
bool holdsOurTables(Database& db, std::int64_t version) {
    std::string attempts = Version1Columns;
    if (version < 1 || version > SchemaVersion) return false;
    if (version >= 2) attempts += "kind,strategy,hint_used,";
    if (version >= 3) attempts += "player,";
    return columnsOf(db, "attempts") == attempts && columnsOf(db, "events") == "attempt,seq,t_ms,kind,a,b,c,";
}

bool upgrade(Database& db) {
    Transaction t(db, Transaction::Kind::Immediate);
    // Another game may have brought it up, or another program changed it, since it was looked at.
    const std::int64_t version = db.integer("PRAGMA user_version");
    // Leaves without a commit, as nothing was written. Version 3 still has its columns compared,
    // and a version below 1 is refused.
    if (version == SchemaVersion || version < 1) return holdsOurTables(db, version);
    if (!holdsOurTables(db, version)) return false;
    // Version 1 goes through both scripts and version 2 through the second alone.
    if (version == 1) db.exec(FromVersion1);
    db.exec(FromVersion2);
    t.commit();
    return true;
}

void insertAttempt(Database& db, const Attempt& a) {
    Transaction t(db, Transaction::Kind::Immediate);
    // The id is left out, so SQLite assigns it; the values are bound in the order of this column
    // list.
    Statement attempt(db, "INSERT INTO attempts (started_ms, deal, cards, row, ending, comparisons, wasted, "
                          "placements, swaps, pairs_out_of_order, kind, strategy, hint_used, player) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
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
        .bind(11, static_cast<int>(a.kind))
        .bind(12, a.strategy)
        .bind(13, a.hintUsed ? 1 : 0)
        .bind(14, a.player)
        .run();
    std::int64_t id = db.lastInsertId();
    Statement event(db,
                    "INSERT INTO events (attempt, seq, t_ms, kind, a, b, c) VALUES (?, ?, ?, ?, ?, ?, ?)");
    // Keeps the order of events that share a time, since reading sorts by this number and not by
    // t_ms.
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
    // An exception before this point keeps neither the attempt nor its events, so the keeper can
    // try the same attempt again without storing it twice.
    t.commit();
}

} // namespace records
