#!/usr/bin/env bash
# Builds the fuzz target of the score file with clang (libFuzzer, ASan and
# UBSan) and runs it from the seed corpus for a bounded time: the first
# argument, in seconds (60 by default). Any finding fails the run and is kept
# as build-fuzz/crash-* (or leak-*, timeout-*).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEX_FUZZ=ON -DKORVEX_TESTS=OFF
cmake --build build-fuzz --target korvex_fuzz -j"$(nproc)"
mkdir -p build-fuzz/corpus
build-fuzz/bin/korvex_fuzz -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ build-fuzz/corpus tests/fuzz/corpus
