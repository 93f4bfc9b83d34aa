#!/usr/bin/env bash
# Builds the game and its tests with warnings as errors and runs every test
# headless and checks the sources with clang-tidy; then runs the tests once
# more under AddressSanitizer and UndefinedBehaviorSanitizer, fuzzes the score
# file for a minute, then builds the Debian package and checks the installed
# program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKORVEX_WERROR=ON -DKORVEX_BENCHMARKS=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
run-clang-tidy -quiet -p build-test -j"$jobs" "$PWD/src/" > build-test/clang-tidy.log 2>&1 ||
  { cat build-test/clang-tidy.log; exit 1; }

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVEX_WERROR=ON -DKORVEX_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# ---- Score file fuzzing (libFuzzer): a bounded run; any finding fails. ----
scripts/fuzz.sh 60
# ---- end of score file fuzzing ----

# The installed desktop program: package, menu entry, AppStream data, lintian,
# launcher and a start of the installed game.
scripts/check-install.sh
