// The file's tables: made in an empty file, told apart from another program's, brought up from an earlier
// version, and written an attempt at a time. Failures throw DatabaseError.
#pragma once

#include "records/Attempt.h"

#include <cstdint>

namespace records {

class Database;

// Kept in PRAGMA user_version. 1 had no kind, strategy or hint; 2 no player.
constexpr std::int64_t SchemaVersion = 3;

// In one transaction, unless another game made them meanwhile.
void makeTables(Database& db);
// The tables are there with the columns of that version (1 up to SchemaVersion).
bool holdsOurTables(Database& db, std::int64_t version = SchemaVersion);
// A file of an earlier version given this version's columns in one transaction: a version-1 file's attempts
// become the player's own, with no strategy and no hint, and no earlier attempt names its player. False, with
// nothing changed, when the file turns out not to hold this game's tables.
bool upgrade(Database& db);
// The attempt and its events in one transaction, or nothing. Only into a file of this version.
void insertAttempt(Database& db, const Attempt& attempt);

} // namespace records
