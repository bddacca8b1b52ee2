// Writes the benchmarks' long history (10,000 attempts) to the file named, for start-ups measured over it.
#include "bench/LongHistory.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_history FILE\n");
        return 2;
    }
    try {
        benchhistory::writeLongHistory(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_history: %s\n", e.what());
        return 1;
    }
    return 0;
}
