/*
 * Holds the requested first deal number in one process-wide variable, unset at start.
 */
#include "game/Jako.h"

namespace jako {

namespace {
std::optional<std::uint64_t> gEnsimmainen;
}

void AsetaEnsimmainen(std::optional<std::uint64_t> jako) {
    gEnsimmainen = jako;
}

std::optional<std::uint64_t> Ensimmainen() {
    return gEnsimmainen;
}

} // namespace jako
