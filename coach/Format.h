#pragma once
// Numbers into translated texts: "%1".."%9" stand for the arguments, so a translation may reorder them.
#include <initializer_list>
#include <string>

namespace coach {

std::string Fill(const std::string& pattern, std::initializer_list<std::string> args);
std::string Number(long long n);
// Fixed decimals with the translation's decimal separator (a comma in Finnish).
std::string Decimal(double x, int decimals);

} // namespace coach
