#!/usr/bin/env bash
# Instructions per measured frame of a frame benchmark, counted by callgrind: a figure that a busy
# machine does not move, beside the benchmark's times. Usage:
#   bench/frame_instructions.sh BUILD_DIR [BENCHMARK_FILTER [PROGRAM]]
# (default: both drawn frames of bench_game_frame; "Logic" for its logic frames; "FrameLogic"
# bench_frame for the engine's own).
set -euo pipefail
build=${1:?usage: frame_instructions.sh BUILD_DIR [FILTER]}
filter=${2:-WithDrawing}
program="$build/bench/${3:-bench_game_frame}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for name in $("$program" --benchmark_list_tests | grep -- "$filter"); do
    valgrind --tool=callgrind --callgrind-out-file="$scratch/out" --collect-atstart=no \
        --toggle-collect='*MeasuredFrame*' "$program" \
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
per = total / max(frames, 1)
shown = f"{per / 1e6:.2f} M" if per >= 1e6 else f"{per:,.0f}"
print(f"{sys.argv[2]}: {shown} instructions per frame ({frames} frames)")
PY
done
