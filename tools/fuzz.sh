#!/usr/bin/env bash
# Builds the fuzzing harnesses of tests/fuzz with clang and libFuzzer (the libraries
# instrumented with AddressSanitizer and UndefinedBehaviorSanitizer) and runs each one for a
# fixed time from a seed corpus of the project's own files. An input that crashes, trips a
# sanitizer or runs longer than the per-input limit stops the run with the input saved under
# build/fuzz/findings/; the script then fails.
#
#   tools/fuzz.sh [seconds per harness] [harness ...]
#
# Default: 20 seconds for every harness. The corpora grow in build/fuzz/corpus/ from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
cxx=clang++-19
command -v "$cxx" >/dev/null || cxx=clang++
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTIS_FUZZ=ON \
  -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for src in tests/fuzz/*_fuzz.cpp; do harnesses+=("$(basename "$src" .cpp)"); done
fi
cmake --build build/fuzz -j "$(nproc)" --target "${harnesses[@]}"

# The seeds of each harness: files of the sample league and the test fixtures of its kind.
seeds() {
  case "$1" in
    team_game_fuzz) ls data/*.DAT tests/fixtures/teams/*.DAT tests/fixtures/engine/*.DAT ;;
    message_file_fuzz) ls data/baseball.msg tests/fixtures/messages/* ;;
    ballpark_file_fuzz) ls data/STADIUM.TXT ;;
    config_file_fuzz) ls data/BASEBALL.CFG tests/fixtures/engine/LEAGUE.CFG ;;
    option_string_fuzz) ls tests/fuzz/seeds/options/* ;;
    series_file_fuzz) ls data/SAMPLE.SER tests/fuzz/seeds/options/* ;;
    stat_set_fuzz) ls tests/fuzz/seeds/statset/* ;;
    schedule_file_fuzz) ls data/SAMPLE.SCH tests/fuzz/seeds/schedule/* ;;
    schedule_restart_fuzz) ls tests/fuzz/seeds/restart/* ;;
  esac 2>/dev/null || true
}

# Absolute paths: each harness runs inside a scratch home folder of its own.
out=$(pwd)/build/fuzz
status=0
mkdir -p "$out/findings"
for h in "${harnesses[@]}"; do
  corpus=$out/corpus/$h
  mkdir -p "$corpus"
  for f in $(seeds "$h"); do cp -n "$f" "$corpus/" 2>/dev/null || true; done
  echo "== $h: $seconds s"
  if ! "$out/$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/findings/$h-" \
      "$corpus" > "$out/$h.log" 2>&1; then
    echo "$h: FINDING (see build/fuzz/$h.log and build/fuzz/findings/)"
    tail -40 "$out/$h.log"
    status=1
  fi
  grep -E "Done [0-9]+ runs" "$out/$h.log" | tail -1 || true
done
exit $status
