#!/usr/bin/env bash
# `make web-test`: serves a copy of build/web with scripts/serve-web.py on a free loopback port
# and drives it in headless Chromium (web_test.py), after the charconv shim's check under node.
# Screenshots go to build/web-test.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${WEB_TEST_OUT:-build/web-test}
[ -f build/web/index.html ] || { echo "web-test: no build/web; run make web first" >&2; exit 1; }
for tool in /usr/lib/chromium/chromium /usr/bin/chromedriver; do
    [ -x "$tool" ] || { echo "web-test: $tool missing; scripts/web-deps.sh installs it" >&2; exit 1; }
done
/usr/bin/python3 -c "import selenium" 2>/dev/null \
    || { echo "web-test: python3-selenium missing; scripts/web-deps.sh installs it" >&2; exit 1; }
NODE_PATH=/usr/share/nodejs node build/web-obj/web_charconv_check.js
start=$(date +%s)
/usr/bin/python3 -B tests/web/web_test.py build/web "$OUT"
echo "web-test: $(($(date +%s) - start)) s in the browser"
