#!/usr/bin/env bash
# The monkey run under AddressSanitizer and UndefinedBehaviorSanitizer: random events on every
# screen it reaches, the player's state checked after each (program/monkey.h). A failure prints
# the seed, the event and the command that replays it.
set -euo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
events=${GATOLAR_MONKEY_EVENTS:-20000}
seeds=${GATOLAR_MONKEY_SEEDS:-"1 2"}
program=$root/build-asan/gatolar
if [ ! -x "$program" ]; then
    echo "FAIL: $program is not built (scripts/test builds it)"
    exit 1
fi
failed=0
for seed in $seeds; do
    start=$(date +%s)
    if ! "$program" --headless --monkey "$events" --seed "$seed" --clock 2026-06-01T12:00 \
        2>"$root/build-asan/monkey_$seed.log"; then
        tail -n 40 "$root/build-asan/monkey_$seed.log"
        echo "FAIL: the monkey run of seed $seed broke something (above)"
        failed=1
    fi
    echo "monkey seed $seed: $events events in $(($(date +%s) - start)) s"
done
exit $failed
