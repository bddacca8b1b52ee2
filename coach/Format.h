#pragma once
// Numbers as the coach writes them into its texts (ui::Substitute puts them in place).
#include <string>

namespace coach {

std::string Number(long long n);
// Fixed decimals with the translation's decimal separator (a comma in Finnish).
std::string Decimal(double x, int decimals);

} // namespace coach
