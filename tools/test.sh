#!/usr/bin/env bash
# Sets up, builds the program and the tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. First it prints the engine's speed from an optimised build (a figure,
# not a test) and runs the fuzzing harnesses briefly. Ends with the test runner's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANTIS_TESTS=OFF >/dev/null
cmake --build build/release -j "$jobs" --target engine_bench corvantis
build/release/engine_bench 20000 data/
# Every fuzzing harness for a short fixed time from the project's own files (a finding fails).
tools/fuzz.sh 10
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTIS_SANITIZE=ON >/dev/null
cmake --build build/test -j "$jobs"
cd build/test
ctest --output-on-failure -j "$jobs" --timeout 900
