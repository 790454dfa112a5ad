#!/usr/bin/env bash
# The browser page in a phone-sized chromium with touch: built with emscripten (scripts/web) and
# played through the browser's own events by tests/web/play.mjs with playwright-core, which is
# pointed at Debian's chromium and never downloads a browser.
set -euo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"
scripts/deps test >/dev/null
scripts/web --build-only

# playwright-core lives in the (ignored) build folder, not in the checkout's sources. Newer
# versions than this one refuse to run on Debian 12's node (18).
playwright=1.61.1
npm_dir=$root/build-web/node
if ! grep -qs "\"version\": \"$playwright\"" "$npm_dir/node_modules/playwright-core/package.json"; then
    mkdir -p "$npm_dir"
    [ -f "$npm_dir/package.json" ] || (cd "$npm_dir" && npm init -y >/dev/null)
    (cd "$npm_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund \
        --loglevel=error "playwright-core@$playwright")
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
NODE_PATH=$npm_dir/node_modules node tests/web/play.mjs build-web/page "$out" \
    --play "${WEB_PLAY_SECONDS:-5}"
