/*
 * Keeps a table of current system colour values, indexed by role, beside the classic defaults.
 * SetSystemColor overwrites single entries, ResetSystemColors restores them all, and lookups pass
 * fixed colours through unchanged.
 */
#include "ui/SystemColors.h"

#include <array>

namespace ui {

namespace {
constexpr std::size_t kRoles = 32;

std::array<TColor, kRoles> Classic() {
    // Roles not listed below stay 0, which is black.
    std::array<TColor, kRoles> t{};
    t[clWindowText & 0xFF] = clBlack;
    t[clBtnFace & 0xFF] = 0xF0F0F0;
    t[clBtnShadow & 0xFF] = 0xA0A0A0;
    t[clGrayText & 0xFF] = clGray;
    t[clBtnText & 0xFF] = clBlack;
    t[clBtnHighlight & 0xFF] = clWhite;
    return t;
}

std::array<TColor, kRoles>& Current() {
    static std::array<TColor, kRoles> t = Classic();
    return t;
}

std::size_t Role(TColor c) {
    // The remainder keeps the index inside the table: role 15 stays 15, role 40 would wrap to 8.
    return std::size_t(c & 0xFF) % kRoles;
}
} // namespace

TColor ColorToRGB(TColor c) {
    return IsSystemColor(c) ? Current()[Role(c)] : c;
}

TColor ClassicColor(TColor c) {
    static const std::array<TColor, kRoles> classic = Classic();
    return IsSystemColor(c) ? classic[Role(c)] : c;
}

TColor ColorOn(TColor c, TColor surface) {
    return IsSystemColor(surface) ? c : ClassicColor(c);
}

void SetSystemColor(TColor c, TColor value) {
    // A system colour as value is refused, since ColorToRGB resolves one step and would return it
    // unresolved.
    if (IsSystemColor(c) && !IsSystemColor(value)) Current()[Role(c)] = value;
}

void ResetSystemColors() {
    Current() = Classic();
}

} // namespace ui
