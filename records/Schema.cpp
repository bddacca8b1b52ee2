#include "records/Schema.h"

#include "records/Csv.h"
#include "records/Database.h"

#include <string>

namespace records {

namespace {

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

std::string columnsOf(Database& db, const char* table) {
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
    if (db.integer("PRAGMA user_version") == 0) db.exec(Tables);
    t.commit();
}

bool holdsOurTables(Database& db) {
    return columnsOf(db, "attempts") ==
               "id,started_ms,deal,cards,row,ending,comparisons,wasted,placements,swaps,"
               "pairs_out_of_order," &&
           columnsOf(db, "events") == "attempt,seq,t_ms,kind,a,b,c,";
}

void insertAttempt(Database& db, const Attempt& a) {
    Transaction t(db, Transaction::Kind::Immediate);
    Statement attempt(db, "INSERT INTO attempts (started_ms, deal, cards, row, ending, comparisons, wasted, "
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
    std::int64_t id = db.lastInsertId();
    Statement event(db,
                    "INSERT INTO events (attempt, seq, t_ms, kind, a, b, c) VALUES (?, ?, ?, ?, ?, ?, ?)");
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
}

} // namespace records
