#pragma once
#include "Mask.h"

namespace cardgen {

// Corner rank symbol (A, 2..10, J, Q, K) for rank 1..13.
Mask RankGlyph(int rank, int scale);

} // namespace cardgen
