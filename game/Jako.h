#pragma once
// Deal numbers: every deal has one, and the same number deals the same row for the same card count on any
// computer.
#include <cstdint>
#include <optional>

namespace jako {

// Numbers stay exact in a double, so a spreadsheet or JSON carries them unchanged.
inline constexpr std::uint64_t Suurin = (std::uint64_t(1) << 53) - 1;

// The generator's seed for a deal number: the number itself below 2^32, as the clock seeds it; the high
// bits folded in above.
inline std::uint32_t Siemen(std::uint64_t jako) {
    return std::uint32_t(jako) ^ std::uint32_t(jako >> 32);
}

// The first deal of the next game started, as the command line asks; unset, it comes from the clock.
void AsetaEnsimmainen(std::optional<std::uint64_t> jako);
std::optional<std::uint64_t> Ensimmainen();

} // namespace jako
