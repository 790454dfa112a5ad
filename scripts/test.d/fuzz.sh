#!/usr/bin/env bash
# Fuzzes every parser of outside data for a bounded time each (GATOLAR_FUZZ_SECONDS, 60 by
# default) in a build of its own with clang, libFuzzer and AddressSanitizer, and reports what it
# found. Each target is fuzz/NAME_fuzz.cpp with its dictionary fuzz/NAME.dict and the seeds below.
set -euo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
jobs=${JOBS:-4}
seconds=${GATOLAR_FUZZ_SECONDS:-60}

# target name, then the seed files (valid inputs; patterns apart by spaces)
targets=(
    "save:$root/tests/fixtures/save/*.cat"
    "localization:$root/assets/Quillane/LocalizationManager.json"
    "json:$root/tests/fixtures/save/*.json $root/assets/Quillane/LocalizationManager.json"
    "driver_script:$root/tests/fixtures/driver/*.script"
)

if ! command -v clang++ >/dev/null; then
    echo "SKIP: clang++ is not installed, so nothing was fuzzed"
    exit 0
fi
build=$root/build-fuzz
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGATOLAR_FUZZ=ON -DBUILD_TESTING=OFF -DGATOLAR_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target $(for t in "${targets[@]}"; do printf 'fuzz_%s ' "${t%%:*}"; done)

failed=0
for t in "${targets[@]}"; do
    name=${t%%:*}
    seeds=${t#*:}
    # What the fuzzer adds to the corpus stays in the build folder.
    corpus=$build/corpus/$name
    artifacts=$build/artifacts/$name
    rm -rf "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    # shellcheck disable=SC2086 # the seed pattern is meant to expand
    cp $seeds "$corpus"/
    log=$build/fuzz_$name.log
    set +e
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -dict="$root/fuzz/$name.dict" \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1
    status=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    findings=$(find "$artifacts" -type f | wc -l)
    echo "fuzz_$name: ${seconds}s, ${runs:-?} executions, ${speed:-?} exec/s, $findings findings"
    if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
        tail -n 40 "$log"
        echo "FAIL: fuzz_$name found a problem (inputs in $artifacts)"
        failed=1
    fi
done
exit $failed
