#!/usr/bin/env bash
# Fuzzes the save file reader for a bounded time (GATOLAR_FUZZ_SECONDS, 60 by default) in a build
# of its own with clang, libFuzzer and AddressSanitizer, and reports what it found.
set -euo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
jobs=${JOBS:-4}
seconds=${GATOLAR_FUZZ_SECONDS:-60}
if ! command -v clang++ >/dev/null; then
    echo "SKIP: clang++ is not installed, so the save reader was NOT fuzzed"
    exit 0
fi
build=$root/build-fuzz
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGATOLAR_FUZZ=ON -DBUILD_TESTING=OFF -DGATOLAR_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_save
# The seeds are valid save files; what the fuzzer adds stays in the build folder.
corpus=$build/corpus/save
artifacts=$build/artifacts/save
rm -rf "$artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$root"/tests/fixtures/save/*.cat "$corpus"/
log=$build/fuzz_save.log
set +e
"$build/fuzz/fuzz_save" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -dict="$root/fuzz/save.dict" \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1
status=$?
set -e
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
findings=$(find "$artifacts" -type f | wc -l)
echo "fuzz_save: ${seconds}s, ${runs:-?} executions, ${speed:-?} exec/s, $findings findings"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    tail -n 40 "$log"
    echo "FAIL: the fuzzer found a problem (inputs in $artifacts)"
    exit 1
fi
