#!/usr/bin/env bash
# Sets up, builds the program and the tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. Ends with the test runner's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTIS_SANITIZE=ON >/dev/null
cmake --build build/test -j "$jobs"
cd build/test
ctest --output-on-failure -j "$jobs" --timeout 900
