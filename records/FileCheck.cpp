#include "records/FileCheck.h"

#include "records/Database.h"
#include "records/Schema.h"

namespace records {

Fault examine(Database& db, bool mayMake) {
    std::int64_t version = db.integer("PRAGMA user_version");
    if (version > SchemaVersion) return Fault::Newer;
    if (version == 0) {
        if (db.integer("SELECT count(*) FROM sqlite_master") > 0) return Fault::Foreign;
        if (!mayMake || db.readOnly()) return Fault::ReadOnly;
        makeTables(db);
        version = db.integer("PRAGMA user_version");
    }
    // The version alone is one number another program may well have set too. An earlier version's file is
    // brought up only once it is known whole.
    return holdsOurTables(db, version) ? Fault::None : Fault::Foreign;
}

bool soundThroughout(Database& db) {
    Statement check(db, "PRAGMA quick_check");
    return check.step() && check.text(0) == "ok";
}

} // namespace records
