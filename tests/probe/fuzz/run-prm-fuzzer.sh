#!/usr/bin/env bash
# Builds the PRM reader's fuzz target with clang (libFuzzer, ASan, UBSan) and runs it for
# $1 seconds (60 by default) from the fixture seeds. Any crash fails the run.
set -euo pipefail
top="$(cd "$(dirname "$0")/../../.." && pwd)"
seconds="${1:-60}"
build="$top/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTAR_FUZZ=ON -DVELTAR_BUILD_BENCH=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "$(nproc)" --target prm_reader_fuzzer prm_fuzz_seeds
corpus="$build/prm-corpus"
rm -rf "$corpus" && mkdir -p "$corpus"
"$build/bin/prm_fuzz_seeds" "$corpus"
cd "$build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/bin/prm_reader_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
