// The file's tables: made in an empty file, told apart from another program's, and written an attempt at a
// time. Failures throw DatabaseError.
#pragma once

#include "records/Attempt.h"

#include <cstdint>

namespace records {

class Database;

// Kept in PRAGMA user_version.
constexpr std::int64_t SchemaVersion = 1;

// In one transaction, unless another game made them meanwhile.
void makeTables(Database& db);
// The tables are there with this game's columns.
bool holdsOurTables(Database& db);
// The attempt and its events in one transaction, or nothing.
void insertAttempt(Database& db, const Attempt& attempt);

} // namespace records
