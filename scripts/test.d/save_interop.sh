#!/usr/bin/env bash
# The save file against a real .NET runtime (mono): the committed fixtures are what the runtime's
# binary formatter writes, and every file our writer makes is read by the runtime to the same JSON.
set -euo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
if ! command -v mono >/dev/null || ! command -v mcs >/dev/null; then
    echo "SKIP: mono is not installed, so the save file was NOT checked against the .NET runtime"
    echo "      (scripts/deps test installs mono-runtime and mono-mcs)"
    exit 0
fi
tool=$root/build/tools/save/gatolar-save
fixtures=$root/tests/fixtures/save
work=$root/build/save-interop
rm -rf "$work"
mkdir -p "$work"
# The assembly must be named Gatolar: that is the library name in the game's save files.
mcs -nologo -out:"$work/Gatolar.exe" "$root/tools/dotnet/GatolarSave.cs"

# 1. The runtime still writes the committed fixtures, byte for byte.
mono "$work/Gatolar.exe" fixtures "$work/fixtures"
for f in "$fixtures"/*; do
    if ! cmp -s "$f" "$work/fixtures/$(basename "$f")"; then
        echo "FAIL: tests/fixtures/save/$(basename "$f") is not what the runtime writes now"
        exit 1
    fi
done
echo "ok: the runtime writes every committed fixture"

# 2. Every state of the fixtures, written by us: the runtime reads it back to the same JSON.
for json in "$fixtures"/*.json; do
    name=$(basename "$json" .json)
    "$tool" write "$json" "$work/$name.ours.cat"
    mono "$work/Gatolar.exe" dump "$work/$name.ours.cat" >"$work/$name.runtime.json"
    diff -u "$json" "$work/$name.runtime.json"
    echo "ok: $name written by us, read by the runtime"
done

# 3. Where the runtime built its state by adding in order, our bytes are its bytes.
for name in newgame kinds full; do
    cmp "$fixtures/$name.cat" "$work/$name.ours.cat"
    echo "ok: $name written by us is byte for byte the runtime's file"
done

# 4. A file whose classes live in a module of another name (as on devices whose game was built
#    under another name): the game loads it and saves it, and that module can still read it.
other=$work/other
mkdir -p "$other/data"
mcs -nologo -out:"$other/Gatil.exe" "$root/tools/dotnet/GatolarSave.cs"
mono "$other/Gatil.exe" fixtures "$other/fixtures"
cp "$other/fixtures/rich.cat" "$other/data/player10.cat"
printf 'frames 2\nquit\n' |
    "$root/build/gatolar" --headless --seed 1 --data-dir "$other/data" --scene Game >/dev/null 2>&1
# The runtime's file has a history our lists do not keep, so a save by the game changes bytes.
if cmp -s "$other/fixtures/rich.cat" "$other/data/player10.cat"; then
    echo "FAIL: the game did not save the file of module Gatil"
    exit 1
fi
mono "$other/Gatil.exe" dump "$other/data/player10.cat" >"$other/back.json"
diff -u "$other/fixtures/rich.json" "$other/back.json"
echo "ok: a file of module Gatil, saved by the game, is read by Gatil"
