#!/usr/bin/env bash
# The browser build's tools and libraries. Installs Debian's emscripten, node-acorn and
# headless Chromium, then builds the C libraries the game links from Debian's own source
# packages with emcmake/emconfigure, once, into a cache that later builds reuse:
#   scripts/web-deps.sh            # tools and cache (prints the cache folder at the end)
#   scripts/web-deps.sh --check    # exit 0 when the tools and a complete cache are there
# The cache is $BARNSTACK_WEB_CACHE, else ~/.cache/barnstack-web. Emscripten's own ports
# download from the internet; none is used. At most $WEB_JOBS (5) compile jobs at once.
set -euo pipefail

CACHE="${BARNSTACK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/barnstack-web}"
JOBS="${WEB_JOBS:-5}"
tools=(emscripten node-acorn chromium chromium-driver python3-selenium dpkg-dev tcl)
# Debian source package and the library it gives, in build order (FreeType before SDL2_ttf).
sources=(zlib expat sqlite3 bullet libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer)

die() { echo "web-deps: $*" >&2; exit 1; }
step() { echo "web-deps: $*"; }

export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds acorn there
export EM_CACHE="$CACHE/emcache"    # Debian's own cache is read-only (frozen)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

stamp() { echo "$CACHE/stamps/$1"; }
cache_complete() {
    for s in "${sources[@]}"; do [ -f "$(stamp "$s")" ] || return 1; done
}

if [ "${1:-}" = "--check" ]; then
    for t in "${tools[@]}"; do installed "$t" || exit 1; done
    cache_complete
    exit
fi

install_tools() {
    local missing=()
    for t in "${tools[@]}"; do installed "$t" || missing+=("$t"); done
    [ ${#missing[@]} -eq 0 ] && return
    if [ "$(id -u)" -ne 0 ]; then
        die "missing packages; run: sudo apt-get install -y ${missing[*]}"
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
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

# Unpacks one source package into $CACHE/src/<name>-<version>; prints that folder.
fetch() {
    local pkg=$1 dir
    mkdir -p "$CACHE/src"
    dir=$(find "$CACHE/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
    if [ -z "$dir" ]; then
        # Newest first; a mirror may lack the newest (security updates often have no sources).
        local v ok=
        : >"$CACHE/logs/$pkg.fetch.log"
        for v in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -urV); do
            if (cd "$CACHE/src" && apt-get source -qq "$pkg=$v" >>"$CACHE/logs/$pkg.fetch.log" 2>&1); then ok=1; break; fi
        done
        [ -n "$ok" ] || die "apt-get source $pkg failed for every version; see $CACHE/logs/$pkg.fetch.log"
        dir=$(find "$CACHE/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
    fi
    [ -n "$dir" ] || die "apt-get source $pkg unpacked nothing under $CACHE/src"
    echo "$dir"
}

P="$CACHE/prefix"
common_cmake=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_PREFIX_PATH="$P"
    -DCMAKE_FIND_ROOT_PATH="$P" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW)
export PKG_CONFIG_LIBDIR="$P/lib/pkgconfig:$P/share/pkgconfig"
export CFLAGS="-O2" CXXFLAGS="-O2"

cmake_build() {
    local src=$1 name=$2
    shift 2
    local b="$CACHE/build/$name"
    rm -rf "$b"
    emcmake cmake -S "$src" -B "$b" "${common_cmake[@]}" "$@" && cmake --build "$b" -j "$JOBS" && cmake --install "$b"
}

build_zlib() {
    local b="$CACHE/build/zlib"
    rm -rf "$b" && cp -r "$1" "$b"
    (cd "$b" && emconfigure ./configure --static --prefix="$P" && emmake make -j "$JOBS" libz.a && emmake make install)
}

# No DTDs: the game's XML has none, and Debian's patches test XML_DTD as a number, which
# expat's CMake defines empty.
build_expat() {
    cmake_build "$1/expat" expat -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
        -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_FUZZERS=OFF -DEXPAT_DTD=OFF
}

# The game's save is one connection in one tab: no threads, no extensions, and exclusive
# locking so the WAL index lives in memory instead of a shared-memory file; a short WAL,
# since IndexedDB stores each changed file whole.
build_sqlite3() {
    local b="$CACHE/build/sqlite3"
    rm -rf "$b" && mkdir -p "$b"
    (cd "$b" && "$1/configure" --disable-tcl --disable-readline --disable-load-extension --disable-threadsafe \
        --disable-shared --enable-static >config.log.txt 2>&1 && make sqlite3.c sqlite3.h) || return 1
    local flags=(-O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1
        -DSQLITE_DEFAULT_WAL_AUTOCHECKPOINT=64)
    (cd "$b" && emcc "${flags[@]}" -c sqlite3.c -o sqlite3.o && emar rcs libsqlite3.a sqlite3.o) || return 1
    mkdir -p "$P/lib/pkgconfig" "$P/include"
    cp "$b/libsqlite3.a" "$P/lib/" && cp "$b/sqlite3.h" "$1/src/sqlite3ext.h" "$P/include/" 2>/dev/null \
        || cp "$b/sqlite3.h" "$P/include/"
    local v
    v=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$b/sqlite3.h")
    printf 'prefix=%s\nName: sqlite3\nDescription: SQLite\nVersion: %s\nLibs: -L${prefix}/lib -lsqlite3\nCflags: -I${prefix}/include\n' \
        "$P" "$v" >"$P/lib/pkgconfig/sqlite3.pc"
}

# Same precision as Debian's libbullet-dev (single), only the libraries the game links.
build_bullet() {
    cmake_build "$1" bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
        -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF
}

build_libsdl2() {
    cmake_build "$1" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

# PNG through the bundled stb_image (Debian strips the vendored libpng); SVG through the
# built-in nanosvg.
build_libsdl2-image() {
    sdl_pc SDL2_image "$2" -lSDL2_image && cmake_build "$1" sdl2_image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG_SAVE=OFF
}

build_freetype() {
    cmake_build "$1" freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_libsdl2-ttf() {
    sdl_pc SDL2_ttf "$2" "-lSDL2_ttf -lfreetype -lz" && cmake_build "$1" sdl2_ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# SDL2_image, _ttf and _mixer install CMake packages only; the game finds them through
# pkg-config, static dependencies included.
sdl_pc() {  # name version libs
    printf 'prefix=%s\nName: %s\nDescription: %s for the browser build\nVersion: %s\nRequires: sdl2\nLibs: -L${prefix}/lib %s\nCflags: -I${prefix}/include/SDL2\n' \
        "$P" "$1" "$1" "$2" "$3" >"$P/lib/pkgconfig/$1.pc"
}

# The game's sounds are WAV files: SDL2_mixer's built-in decoder, no other codec.
build_libsdl2-mixer() {
    sdl_pc SDL2_mixer "$2" -lSDL2_mixer && cmake_build "$1" sdl2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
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

install_tools
check_node
command -v emcc >/dev/null || die "emcc not found after installing emscripten"
mkdir -p "$CACHE/logs" "$CACHE/stamps" "$CACHE/build" "$P" "$EM_CACHE"
# Emscripten's prebuilt system libraries, copied once into a cache that may grow.
if [ ! -d "$EM_CACHE/sysroot" ]; then
    cp -r /usr/share/emscripten/cache/. "$EM_CACHE/" || die "cannot copy emscripten's cache to $EM_CACHE"
fi
step "emscripten $(dpkg-query -W -f='${Version}' emscripten), node $(node --version), cache $CACHE"
link_headers
cache_complete || add_deb_src
for s in "${sources[@]}"; do
    if [ -f "$(stamp "$s")" ]; then
        step "$s $(cat "$(stamp "$s")") (cached)"
        continue
    fi
    dir=$(fetch "$s")
    version=${dir##*/}
    step "building $version"
    start=$(date +%s)
    upstream=${version#"$s"-}
    upstream=${upstream%%+*}
    if ! "build_$s" "$dir" "$upstream" >"$CACHE/logs/$s.build.log" 2>&1; then
        tail -20 "$CACHE/logs/$s.build.log" >&2
        die "building $version failed; the whole log is $CACHE/logs/$s.build.log"
    fi
    echo "${version#"$s"-} $(( $(date +%s) - start ))s" >"$(stamp "$s")"
    step "$version built in $(( $(date +%s) - start )) s"
done
step "ready: $CACHE"
