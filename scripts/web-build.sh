#!/usr/bin/env bash
# `make web`: the browser build in build/web (index.html, barnstack.js, barnstack.wasm,
# barnstack.data with the packed resources), from the library cache of scripts/web-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
CACHE="${BARNSTACK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/barnstack-web}"
JOBS="${WEB_JOBS:-5}"
OBJ=build/web-obj
OUT=build/web

scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs EM_CACHE="$CACHE/emcache"
export PKG_CONFIG_LIBDIR="$CACHE/prefix/lib/pkgconfig"
emcmake cmake -S . -B "$OBJ" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_PREFIX_PATH="$CACHE/prefix" -DCMAKE_FIND_ROOT_PATH="$CACHE/prefix" >"$OBJ.configure.log" 2>&1 \
    || { tail -30 "$OBJ.configure.log" >&2; echo "web: configuring failed; see $OBJ.configure.log" >&2; exit 1; }
cmake --build "$OBJ" -j "$JOBS" --target barnstack web_charconv_check
mkdir -p "$OUT"
cp src/app/web/index.html "$OUT/index.html"
cp "$OBJ/barnstack.js" "$OBJ/barnstack.wasm" "$OBJ/barnstack.data" "$OUT/"
echo "web: $OUT ready (serve it, e.g. python3 -m http.server -d $OUT 8000)"
