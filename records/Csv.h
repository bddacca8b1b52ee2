// Attempts as CSV lines (RFC 4180: quoted where needed, CRLF line ends).
#pragma once

#include "records/Attempt.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace records {

void writeCsvHeader(std::ostream& out);
void writeCsvLine(std::ostream& out, const Attempt& attempt);

// "2024-09-02T08:15:30.250Z"
std::string isoTime(std::int64_t unixMs);
// The events in one field, separated by spaces: "812:place:red,3 1530:compare:17,44,<".
std::string eventsText(const std::vector<Event>& events);
// Card ids by slot, as stored: "3,17,44".
std::string rowText(const std::vector<int>& row);
const char* endingText(Ending ending);
const char* kindText(Kind kind);
// "selection_sort" and the like; empty for none.
std::string strategyText(int strategy);

} // namespace records
