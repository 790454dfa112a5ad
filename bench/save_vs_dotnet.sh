#!/usr/bin/env bash
# Our save writer and reader beside the .NET runtime's binary formatter (under mono), on the same
# full save, in one run. Usage: bench/save_vs_dotnet.sh [BUILD_DIR]  (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
bench=$build/bench/bench_save
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build)"; exit 1; }
# The machine may be shared: the load beside the figures says how far to trust them.
load() { cut -d' ' -f1-3 /proc/loadavg; }
load_before=$(load)
csv=$("$bench" --benchmark_format=csv 2>/dev/null)
# The CSV names the median row "BM_SaveWrite/repeats:10_median" (quotes included).
median() { echo "$csv" | awk -F, -v n="$1" '$1 ~ ("^\"" n "(/repeats:[0-9]+)?_median\"$") { print $3 }'; }
ours_write=$(median BM_SaveWrite)
ours_read=$(median BM_SaveRead)
echo "ours:    write median ${ours_write} ns, read median ${ours_read} ns"
if ! command -v mono >/dev/null || ! command -v mcs >/dev/null; then
    echo "mono is not installed: no .NET figures"
    exit 0
fi
mkdir -p "$build/dotnet"
mcs -nologo -optimize+ -out:"$build/dotnet/Gatolar.exe" "$root/tools/dotnet/GatolarSave.cs"
dotnet=$(mono "$build/dotnet/Gatolar.exe" bench 2000)
net_write=$(echo "$dotnet" | awk '$1 == "serialize_median_ns" { print $2 }')
net_read=$(echo "$dotnet" | awk '$1 == "deserialize_median_ns" { print $2 }')
echo ".NET:    write median ${net_write} ns, read median ${net_read} ns ($(mono --version | head -1))"
echo "load:    ${load_before} before, $(load) after (1, 5, 15 minutes)"
awk -v a="$net_write" -v b="$ours_write" -v c="$net_read" -v d="$ours_read" \
    'BEGIN { printf "ratio:   write %.1fx, read %.1fx faster than the runtime\n", a / b, c / d }'
