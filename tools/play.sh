#!/usr/bin/env bash
# Sets up, builds the program and starts it in this terminal on the bundled home folder data/.
# Any arguments are passed to the program as its command line.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANTIS_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target corvantis
cd data
exec ../build/release/corvantis "$@"
