#pragma once
// Run-time helpers in the manner the game's code expects.
#include <cstdint>
#include <string>

namespace ui {

extern std::uint32_t RandSeed;
// A uniform integer in 0 .. n-1 (0 when n <= 0).
int Random(int n);
// Seeds the generator from the clock.
void Randomize();
// Nearest integer, halves to the even neighbour.
std::int64_t Round(double x);
std::string IntToStr(std::int64_t v);
int StrToIntDef(const std::string& s, int def);
// Strips leading and trailing blanks and control characters.
std::string Trim(const std::string& s);
// Upper-cases a-z only.
std::string UpperCase(const std::string& s);
// 1-based position of sub in s, 0 when absent.
int Pos(const std::string& sub, const std::string& s);

} // namespace ui
