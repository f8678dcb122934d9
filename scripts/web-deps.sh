#!/usr/bin/env bash
# The browser build's tools and libraries. Installs Debian's emscripten, node-acorn and
# headless Chromium, then builds the C libraries the game links from Debian's own source
# packages with emcmake/emconfigure, once, into a cache that later builds reuse:
#   scripts/web-deps.sh                  # tools and cache (prints the cache folder at the end)
#   scripts/web-deps.sh --check          # exit 0 when the tools and a complete cache are there
#   scripts/web-deps.sh --check-sources  # exit 0 when apt lists and can fetch every source revision
# Each library is built from its newest Debian revision, and from the next older one only when
# that build fails; its stamp names the full Debian version used. A stamp also holds a digest of
# the library's build recipe, so a changed recipe rebuilds that library.
# The cache is $BARNSTACK_WEB_CACHE, else ~/.cache/barnstack-web. Emscripten's own ports
# download from the internet; none is used. At most $WEB_JOBS (5) compile jobs at once.
set -euo pipefail

CACHE="${BARNSTACK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/barnstack-web}"
JOBS="${WEB_JOBS:-5}"
tools=(emscripten node-acorn chromium chromium-driver python3-selenium dpkg-dev tcl autoconf automake libtool brotli curl librsvg2-bin vorbis-tools fonttools fonts-noto-cjk)
# Debian source package and the library it gives, in build order (FreeType before SDL2_ttf,
# Ogg and Vorbis before SDL2_mixer).
sources=(zlib expat sqlite3 bullet libsdl2 libsdl2-image freetype libsdl2-ttf libogg libvorbis libsdl2-mixer)

die() { echo "web-deps: $*" >&2; exit 1; }
step() { echo "web-deps: $*"; }

export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds acorn there
export EM_CACHE="$CACHE/emcache"    # Debian's own cache is read-only (frozen)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

. "$(dirname "$0")/web-recipes.sh"

stamp() { echo "$CACHE/stamps/$1"; }
# A digest of what builds a library: its recipe, the helpers it calls and the shared flags.
recipe() {
    {
        declare -f "build_$1"
        for h in cmake_build autotools_build sdl_pc; do declare -f "build_$1" | grep -qw "$h" && declare -f "$h"; done
        declare -p common_cmake CFLAGS
    } | md5sum | cut -c1-12
}
stamp_current() { [ -f "$(stamp "$1")" ] && [ "$(cut -d' ' -f2 "$(stamp "$1")")" = "$(recipe "$1")" ]; }
cache_complete() {
    for s in "${sources[@]}"; do [ -f "$(stamp "$s")" ] || return 1; done
}

# The source revisions apt lists for a package, newest first.
revisions() {
    local v i out=()
    while read -r v; do
        i=0
        while [ "$i" -lt "${#out[@]}" ] && dpkg --compare-versions "${out[$i]}" gt "$v"; do i=$((i + 1)); done
        out=("${out[@]:0:$i}" "$v" "${out[@]:$i}")
    done < <(apt-cache showsrc "$1" 2>/dev/null | awk -v p="$1" '/^Package: /{n=$2} /^Version: /&&n==p{print $2}' | sort -u)
    [ ${#out[@]} -eq 0 ] || printf '%s\n' "${out[@]}"
}

install_tools() {
    local missing=()
    for t in "${tools[@]}"; do installed "$t" || missing+=("$t"); done
    [ ${#missing[@]} -eq 0 ] && return
    if [ "$(id -u)" -ne 0 ]; then
        die "missing packages; run: sudo apt-get install -y ${missing[*]}"
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" \
        || die "apt-get could not install ${missing[*]}"
}

# Debian's emscripten runs its JavaScript tools on node; 3.1.6 wants node 12 or newer.
check_node() {
    command -v node >/dev/null || die "no node on PATH (emscripten needs node 12 or newer)"
    local major
    major=$(node -e 'console.log(process.versions.node.split(".")[0])')
    [ "$major" -ge 12 ] || die "node $(node --version) is too old for emscripten; put node 12 or newer first on PATH"
    node -e 'require("acorn")' 2>/dev/null || die "node cannot load acorn from NODE_PATH=$NODE_PATH (package node-acorn)"
}

# apt-get source needs deb-src lines matching the deb ones.
add_deb_src() {
    if apt-get source --print-uris -qq zlib >/dev/null 2>&1; then return; fi
    [ "$(id -u)" -eq 0 ] || die "no deb-src lines; as root this script adds /etc/apt/sources.list.d/barnstack-src.sources"
    local file=/etc/apt/sources.list.d/barnstack-src.sources
    step "adding $file"
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null \
        | sed 's/^Types: deb$/Types: deb-src/' >"$file"
    if ! grep -q deb-src "$file"; then
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' >"$file"
    fi
    apt-get update -qq || die "apt-get update failed after adding $file"
    apt-get source --print-uris -qq zlib >/dev/null 2>&1 || die "apt-get source still finds no sources; check $file"
}

# Unpacks one revision of a source package into a folder of its own; prints the source tree.
fetch() {  # package version
    local d="$CACHE/src/$1_${2//:/_}"
    rm -rf "$d" && mkdir -p "$d"
    (cd "$d" && apt-get source -qq "$1=$2") >>"$CACHE/logs/$1.fetch.log" 2>&1 || return 1
    find "$d" -maxdepth 1 -mindepth 1 -type d | head -1
}

# Newest revision first; an older one only when the newer cannot be fetched or does not build.
build_library() {  # package
    local s=$1 v dir log start upstream
    for v in $(revisions "$s"); do
        log="$CACHE/logs/${s}_${v//:/_}.build.log"
        if ! dir=$(fetch "$s" "$v") || [ -z "$dir" ]; then
            step "$s $v could not be fetched (see $CACHE/logs/$s.fetch.log); trying an older revision"
            continue
        fi
        step "building $s $v"
        start=$(date +%s)
        upstream=${v#*:}
        upstream=${upstream%-*}
        if "build_$s" "$dir" "${upstream%%+*}" >"$log" 2>&1; then
            echo "$v $(recipe "$s") $(($(date +%s) - start))s" >"$(stamp "$s")"
            step "$s $v built in $(($(date +%s) - start)) s"
            rm -rf "$CACHE/src/${s}_${v//:/_}"
            return
        fi
        tail -20 "$log" >&2
        step "building $s $v failed (whole log: $log); trying an older revision"
    done
    die "no source revision of $s could be fetched and built; see $CACHE/logs/$s*"
}

# Header-only libraries come from the host's Debian packages, seen through one folder so the
# compiler never reads the host's /usr/include otherwise; each gets a small CMake package.
header_package() {  # name target version
    local d="$P/lib/cmake/$1"
    mkdir -p "$d"
    printf 'if(NOT TARGET %s)\n  add_library(%s INTERFACE IMPORTED)\n  set_target_properties(%s PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "%s/include")\nendif()\nset(%s_FOUND TRUE)\nset(%s_INCLUDE_DIRS "%s/include")\n' \
        "$2" "$2" "$2" "$P" "$1" "$1" "$P" >"$d/$1Config.cmake"
    printf 'set(PACKAGE_VERSION "%s")\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\nif(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)\n  set(PACKAGE_VERSION_EXACT TRUE)\nendif()\n' \
        "$3" >"$d/$1ConfigVersion.cmake"
}

link_headers() {
    mkdir -p "$P/include"
    for h in nlohmann glm boost CLI; do
        [ -e "/usr/include/$h" ] || die "/usr/include/$h missing (see scripts/deps.sh)"
        ln -sfn "/usr/include/$h" "$P/include/$h"
    done
    header_package nlohmann_json nlohmann_json::nlohmann_json "$(dpkg-query -W -f='${Version}' nlohmann-json3-dev | cut -d- -f1)"
    header_package glm glm::glm 0.9.9
    header_package CLI11 CLI11::CLI11 "$(dpkg-query -W -f='${Version}' libcli11-dev | cut -d- -f1)"
    header_package Boost Boost::headers "$(sed -n 's/^#define BOOST_LIB_VERSION "\(.*\)"/\1/p' /usr/include/boost/version.hpp | tr _ .)"
}

# Every listed revision of every source: apt gives its files' addresses and sizes, and each
# file must answer a HEAD request with that size (8 at a time, so this takes seconds).
sources_fetchable() {
    local s vs files bad=0 wanted=()
    files=$(mktemp -d)
    for s in "${sources[@]}"; do
        vs=$(revisions "$s")
        if [ -z "$vs" ]; then
            echo "web-deps: $s: apt lists no source revision" >&2
            bad=1
            continue
        fi
        step "$s: $(echo $vs)$( [ -f "$(stamp "$s")" ] && echo " (the cache has $(cut -d' ' -f1 "$(stamp "$s")"))")"
        for v in $vs; do wanted+=("$s=$v"); done
    done
    (cd "$files" && apt-get source --print-uris -qq "${wanted[@]}") | tr -d "'" | awk 'NF >= 3 {print $1, $3}' >"$files/list" \
        || { echo "web-deps: apt-get source --print-uris failed" >&2; bad=1; }
    xargs -P 8 -L 1 bash -c 'n=$(curl -sfIL --retry 2 --max-time 20 "$0" | tr -d "\r" \
        | sed -n "s/^[Cc]ontent-[Ll]ength: //p" | tail -1); [ "$n" = "$1" ] || echo "web-deps: $0 answers ${n:-nothing}, not $1 bytes" >&2' \
        <"$files/list" 2>"$files/bad"
    cat "$files/bad" >&2
    [ -s "$files/bad" ] && bad=1
    rm -rf "$files"
    return "$bad"
}

# A stale list names revisions the mirror has dropped: as root, refresh it once and ask again.
check_sources() {
    command -v curl >/dev/null || [ "$(id -u)" -ne 0 ] || apt-get install -y -qq curl >/dev/null
    command -v curl >/dev/null || die "curl missing; run: sudo apt-get install -y curl"
    add_deb_src
    sources_fetchable && return
    [ "$(id -u)" -eq 0 ] || die "a source revision cannot be fetched (see above)"
    step "refreshing apt's lists and asking again"
    apt-get update -qq || die "apt-get update failed"
    sources_fetchable || die "a source revision cannot be fetched (see above)"
}

case "${1:-}" in
    --check)
        for t in "${tools[@]}"; do installed "$t" || exit 1; done
        cache_complete
        exit ;;
    --check-sources)
        check_sources
        step "every source revision can be fetched"
        exit ;;
    "") ;;
    *) die "unknown option $1 (--check, --check-sources or none)" ;;
esac

install_tools
check_node
command -v emcc >/dev/null || die "emcc not found after installing emscripten"
mkdir -p "$CACHE/logs" "$CACHE/stamps" "$CACHE/build" "$P" "$EM_CACHE"
exec 9>"$CACHE/lock"
flock 9  # one build of the cache at a time
# Emscripten's prebuilt system libraries, copied once into a cache that may grow.
if [ ! -d "$EM_CACHE/sysroot" ]; then
    cp -r /usr/share/emscripten/cache/. "$EM_CACHE/" || die "cannot copy emscripten's cache to $EM_CACHE"
fi
step "emscripten $(dpkg-query -W -f='${Version}' emscripten), node $(node --version), cache $CACHE"
link_headers
for s in "${sources[@]}"; do stamp_current "$s" || { add_deb_src; break; }; done
for s in "${sources[@]}"; do
    if stamp_current "$s"; then
        step "$s $(cut -d' ' -f1 "$(stamp "$s")") (cached)"
    else
        build_library "$s"
    fi
done
step "ready: $CACHE"
