#!/bin/sh
# Builds the BMP fuzzer with clang and runs it for N seconds (default 60) seeded from tests/data/bmp.
# Usage: tests/fuzz/run.sh [seconds] [work dir]
set -eu
SECONDS_TO_RUN=${1:-60}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WORK=${2:-${TMPDIR:-/tmp}/vorttula_bmp_fuzz}
CXX=${CXX_FUZZ:-$(command -v clang++ || command -v clang++-14)}

mkdir -p "$WORK/corpus" "$WORK/crashes"
"$CXX" -std=c++20 -g -O1 -Wall -Wextra -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$ROOT" "$ROOT/tests/fuzz/bmp_fuzz.cpp" "$ROOT/ui/BmpDecode.cpp" -o "$WORK/bmp_fuzz"

# A copy, so what the fuzzer learns never lands in the committed corpus.
cp "$ROOT"/tests/data/bmp/*.bmp "$WORK/corpus/"

"$WORK/bmp_fuzz" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$WORK/crashes/" "$WORK/corpus"
