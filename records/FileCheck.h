// Looks at a records file before anything is written to it. SQLite's own faults (busy, damaged, ...) are
// thrown as DatabaseError.
#pragma once

#include "records/Faults.h"

namespace records {

class Database;

// Fault::None when the file is this game's, of this version or an earlier one; an empty one is given this
// game's tables first, when `mayMake` and the file can be written.
Fault examine(Database& db, bool mayMake);

// SQLite's check of every page of the file, whichever table it holds and whether in use or free: false when
// it finds damage. A tenth of a second for years of daily practice, so not for the window's thread.
bool soundThroughout(Database& db);

} // namespace records
