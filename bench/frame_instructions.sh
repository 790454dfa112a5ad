#!/usr/bin/env bash
# Instructions per drawn frame of bench_game_frame, counted by callgrind: a figure that a busy
# machine does not move, beside the benchmark's times. Usage:
#   bench/frame_instructions.sh BUILD_DIR [BENCHMARK_FILTER]   (default: both drawn frames)
set -euo pipefail
build=${1:?usage: frame_instructions.sh BUILD_DIR [FILTER]}
filter=${2:-WithDrawing}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for name in $("$build/bench/bench_game_frame" --benchmark_list_tests | grep -- "$filter"); do
    valgrind --tool=callgrind --callgrind-out-file="$scratch/out" --collect-atstart=no \
        --toggle-collect='*MeasuredFrame*' "$build/bench/bench_game_frame" \
        --benchmark_filter="^${name}\$" >/dev/null 2>"$scratch/log"
    # The events line of the file gives the total; the calls of MeasuredFrame, the frames.
    python3 - "$scratch/out" "$name" <<'PY'
import re, sys
total = frames = 0
names = {}  # callgrind writes a function's name once, then its number alone
lines = open(sys.argv[1]).read().splitlines()
for i, line in enumerate(lines):
    if line.startswith("totals:"):
        total = int(line.split()[1])
    m = re.match(r"(c?)fn=\((\d+)\)(?: (.*))?", line)
    if not m:
        continue
    if m.group(3):
        names[m.group(2)] = m.group(3)
    if not m.group(1):
        continue
    c = re.match(r"calls=(\d+)", lines[i + 1])
    if c and "MeasuredFrame" in names.get(m.group(2), ""):
        frames += int(c.group(1))
print(f"{sys.argv[2]}: {total / max(frames, 1) / 1e6:.2f} M instructions per frame "
      f"({frames} frames)")
PY
done
