#!/usr/bin/env bash
# `make web-test`: serves build/web on a free loopback port and drives it in headless
# Chromium (web_test.py), after the charconv shim's check under node. Screenshots go to
# build/web-test.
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
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >"$OUT.server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
done
/usr/bin/python3 tests/web/web_test.py "http://127.0.0.1:$port/" "$OUT"
