#pragma once
// An attempt in a failed expectation reads as its CSV line.
#include "records/Csv.h"

#include <ostream>

namespace records {
inline void PrintTo(const Attempt& a, std::ostream* out) {
    writeCsvLine(*out, a);
}
} // namespace records
