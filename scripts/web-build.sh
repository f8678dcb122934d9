#!/usr/bin/env bash
# `make web`: the browser build in build/web (index.html, barnstack.js, barnstack.wasm,
# barnstack.data with the packed resources, the manifest, its icons and the service worker, with
# .gz and .br twins), from the library cache of scripts/web-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
CACHE="${BARNSTACK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/barnstack-web}"
JOBS="${WEB_JOBS:-5}"
OBJ=build/web-obj
OUT=build/web

scripts/web-deps.sh
mkdir -p "$OBJ"

# What barnstack.data packs, staged in $OBJ/stage: the resources, with each WAV sound as Ogg
# Vorbis (a seventh of its download; the game finds a sound by name, .ogg before .wav), and the
# two fonts cut to the characters the game's texts and code use, with Latin, punctuation,
# currency and arrows. Only changed files are written again; the stamp changes with the staged
# files, so the data is packed again exactly then.
DEJAVU=/usr/share/fonts/truetype/dejavu
stage_font() {  # name texts
    pyftsubset "$DEJAVU/$1" --text-file="$2" --unicodes="U+0020-007E,U+00A0-017F,U+2010-206F,U+20A0-20CF,U+2190-21FF,U+2212" \
        --layout-features='*' --drop-tables+=FFTM --output-file="$STAGE.new/fonts/$1"
}
# Chinese and Japanese: the Noto Sans CJK face of each, cut to the characters of its own column
# of the language table (and the languages' own names), only those DejaVu lacks; without
# layout features or hints, which these texts do not use (about 77 KB compressed a face).
# They are not in the data: the page fetches them when the language is shown (later.js).
NOTO=/usr/share/fonts/opentype/noto
stage_cjk() {  # code face-number name
    local texts="$OBJ/texts_$1.txt" weight
    python3 - "$1" resources/refdata/language.txt src/refdata/tables/GameLanguages.cpp >"$texts" <<'PY'
import sys
code, table, names = sys.argv[1], sys.argv[2], sys.argv[3]
rows = [line.rstrip("\n").split("\t") for line in open(table, encoding="utf-8")][1:]
column = rows[0].index(code) if code in rows[0] else None
text = "".join(r[column] for r in rows[1:] if column is not None and column < len(r))
text += open(names, encoding="utf-8").read()
print("".join(sorted({c for c in text if ord(c) >= 0x2E80})))
PY
    for weight in Regular Bold; do
        pyftsubset "$NOTO/NotoSansCJK-$weight.ttc" --font-number="$2" --text-file="$texts" --layout-features= \
            --desubroutinize --no-hinting --output-file="$STAGE.new/fonts/NotoSansCJK$3-$weight.otf"
    done
}
stage_data() {
    local wav name
    rm -rf "$STAGE.new" && mkdir -p "$STAGE.new/fonts" "$OBJ/sounds"
    cp -al resources "$STAGE.new/resources" 2>/dev/null || cp -a resources "$STAGE.new/resources"
    for wav in resources/Sound/*.wav; do
        [ -e "$wav" ] || continue
        name=$(basename "$wav" .wav)
        [ "$OBJ/sounds/$name.ogg" -nt "$wav" ] || oggenc -Q -q 3 -o "$OBJ/sounds/$name.ogg" "$wav"
        rm "$STAGE.new/resources/Sound/$name.wav"
        cp -p "$OBJ/sounds/$name.ogg" "$STAGE.new/resources/Sound/"
    done
    # The world music is most of the download: it stays out of the data and the page fetches it
    # after the main screen (later.js names it for the page, sw.js for the offline copy).
    local later=() f
    for f in resources/Sound/music_*.ogg; do
        [ -e "$f" ] || continue
        later+=("\"${f#resources/}\"")
        rm "$STAGE.new/$f"
    done
    (IFS=,; echo "Module.barnstackLater = [${later[*]}];") >"$STAGE.new/later.js"
    # The CJK faces stay out too: the page fetches a language's two when it is shown.
    local code face faces=()
    for code in CN:sc JA:jp; do
        face="\"fonts/NotoSansCJK${code#*:}-Regular.otf\", \"fonts/NotoSansCJK${code#*:}-Bold.otf\""
        faces+=("\"${code%:*}\": [$face]")
    done
    (IFS=,; echo "Module.barnstackFaces = {${faces[*]}};") >>"$STAGE.new/later.js"
    find resources src -type f \( -name '*.txt' -o -name '*.json' -o -name '*.cpp' -o -name '*.h' \) -exec cat {} + >"$OBJ/texts.txt"
    stage_font DejaVuSans.ttf "$OBJ/texts.txt" && stage_font DejaVuSans-Bold.ttf "$OBJ/texts.txt"
    stage_cjk CN 2 sc && stage_cjk JA 0 jp
    # Unchanged files keep their times, so the stamp below sees only real changes.
    for f in "$STAGE.new"/fonts/*.ttf "$STAGE.new"/fonts/*.otf "$STAGE.new/later.js"; do
        old="$STAGE/${f#"$STAGE.new/"}"
        if cmp -s "$f" "$old"; then touch -r "$old" "$f"; fi
    done
    rm -rf "$STAGE" && mv "$STAGE.new" "$STAGE"
    local digest
    digest=$(cd "$STAGE" && find . -type f -printf '%P %s %T@\n' | sort | sha256sum)
    [ "$(cat "$STAGE.stamp" 2>/dev/null)" = "$digest" ] || echo "$digest" >"$STAGE.stamp"
}
STAGE="$OBJ/stage"
stage_data
export NODE_PATH=/usr/share/nodejs EM_CACHE="$CACHE/emcache"
export PKG_CONFIG_LIBDIR="$CACHE/prefix/lib/pkgconfig"
# -O2: the wasm is most of the first load, and -O2 makes it 3 % smaller than -O3 with frames
# as quick (-Os would save twice that, but a busy factory's frame takes 2.3 times as long).
emcmake cmake -S . -B "$OBJ" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DCMAKE_PREFIX_PATH="$CACHE/prefix" -DCMAKE_FIND_ROOT_PATH="$CACHE/prefix" \
    -DBARNSTACK_WEB_STAGE="$PWD/$STAGE" >"$OBJ.configure.log" 2>&1 \
    || { tail -30 "$OBJ.configure.log" >&2; echo "web: configuring failed; see $OBJ.configure.log" >&2; exit 1; }
cmake --build "$OBJ" -j "$JOBS" --target barnstack web_charconv_check
mkdir -p "$OUT/icons" "$OUT/Sound" "$OUT/fonts"
for f in resources/Sound/music_*.ogg; do
    [ -e "$f" ] && { cmp -s "$f" "$OUT/Sound/${f##*/}" || cp "$f" "$OUT/Sound/"; }
done
for f in "$STAGE"/fonts/NotoSansCJK*.otf; do
    cmp -s "$f" "$OUT/fonts/${f##*/}" || cp "$f" "$OUT/fonts/"
done
# Copied only when changed, so a file is newer than its compressed twins exactly when it changed.
for f in src/app/web/index.html src/app/web/phone.js src/app/web/manifest.webmanifest \
    "$OBJ/barnstack.js" "$OBJ/barnstack.wasm" "$OBJ/barnstack.data"; do
    cmp -s "$f" "$OUT/${f##*/}" || cp "$f" "$OUT/"
done

# The home-screen icons, drawn by tools/art/make_art.py.
icon() {  # svg size png
    [ "$OUT/icons/$3" -nt "src/app/web/icons/$1.svg" ] || rsvg-convert -w "$2" -h "$2" "src/app/web/icons/$1.svg" -o "$OUT/icons/$3"
}
icon icon 192 icon-192.png
icon icon 512 icon-512.png
icon icon_maskable 192 icon-maskable-192.png
icon icon_maskable 512 icon-maskable-512.png
icon icon_maskable 180 apple-touch-icon.png

# The service worker's cache is named after the files it keeps, so a new build is a new version.
version=$(cd "$OUT" && cat index.html phone.js manifest.webmanifest barnstack.js barnstack.wasm barnstack.data icons/*.png \
    Sound/* fonts/*.otf | sha256sum | cut -c1-16)
later=$(cd "$OUT" && ls Sound/* fonts/*.otf | sed 's/.*/"&"/' | paste -sd, | sed 's/,/, /g')
sed -e "s/@VERSION@/$version/" -e "s|\"@LATER@\"|$later|" src/app/web/sw.js >"$OUT/sw.js.new"
cmp -s "$OUT/sw.js.new" "$OUT/sw.js" && rm "$OUT/sw.js.new" || mv "$OUT/sw.js.new" "$OUT/sw.js"

# Pre-compressed twins for scripts/serve-web.py, made again only when a file changed.
twin() {  # file suffix compressor...
    local f=$1 suffix=$2
    shift 2
    [ "$f$suffix" -nt "$f" ] || { "$@" -c "$f" >"$f$suffix.tmp" && mv "$f$suffix.tmp" "$f$suffix"; }
}
raw=0 gz=0 br=0
for f in index.html phone.js manifest.webmanifest sw.js barnstack.js barnstack.wasm barnstack.data; do
    twin "$OUT/$f" .gz gzip -9 -n
    twin "$OUT/$f" .br brotli -q 11
    raw=$((raw + $(stat -c %s "$OUT/$f"))) gz=$((gz + $(stat -c %s "$OUT/$f.gz"))) br=$((br + $(stat -c %s "$OUT/$f.br")))
done
for f in "$OUT"/fonts/*.otf; do
    twin "$f" .gz gzip -9 -n
    twin "$f" .br brotli -q 11
done
icons=$(cat "$OUT"/icons/*.png | wc -c)
kb() { echo "$(( ($1 + icons + 512) / 1024 )) KB"; }
music=$(cat "$OUT"/Sound/* | wc -c)
faces=$(cat "$OUT"/fonts/*.otf.br | wc -c)
echo "web: $OUT ready, version $version: $(kb $raw) raw, $(kb $gz) gzip, $(kb $br) brotli (icons included)," \
    "then $(( (music + 512) / 1024 )) KB of music after the main screen and $(( (faces + 512) / 1024 )) KB" \
    "(brotli) of CJK faces when a language needs them"
echo "web: serve it with scripts/serve-web.py $OUT (http://127.0.0.1:8000/)"
