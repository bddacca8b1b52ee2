#pragma once
// A pile's cards by name, top first, for comparing a pile with what a test expects.
#include "cards/Pakka.h"

#include <string>

inline std::string Names(const TPakka* p) {
    std::string s;
    for (const TKortti* k : p->kortit()) {
        if (!s.empty()) s += ' ';
        s += k->Name();
    }
    return s;
}
