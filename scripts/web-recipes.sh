# The browser build's library recipes, sourced by scripts/web-deps.sh: build_<source package>
# SRC UPSTREAM builds one Debian source tree with emscripten and installs it into $P.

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

# Autotools, for the libraries whose CMake files emscripten's CMake cannot run (Ogg, Vorbis) or
# that Debian's patches are made for (expat); regenerated, as Debian does, so that the scripts
# know emscripten.
autotools_build() {  # src name configure-arguments...
    local src=$1 b="$CACHE/build/$2"
    shift 2
    rm -rf "$b" && cp -r "$src" "$b"
    (cd "$b" && autoreconf -fi \
        && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$P" --disable-shared --enable-static "$@" \
        && emmake make -j "$JOBS" && emmake make install)
}

# As Debian builds it (DTD code on, XML_GE=1): its security patches are made and tested for
# that build, and expat's CMake files lag behind them.
build_expat() {
    CFLAGS="-O2 -DXML_GE=1" autotools_build "$1/expat" expat --without-docbook --without-xmlwf --without-examples --without-tests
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

build_libogg() {
    autotools_build "$1" ogg
}

build_libvorbis() {
    autotools_build "$1" vorbis --with-ogg="$P" --disable-docs --disable-examples --disable-oggtest
}

# SDL2_image, _ttf and _mixer install CMake packages only; the game finds them through
# pkg-config, static dependencies included.
sdl_pc() {  # name version libs
    printf 'prefix=%s\nName: %s\nDescription: %s for the browser build\nVersion: %s\nRequires: sdl2\nLibs: -L${prefix}/lib %s\nCflags: -I${prefix}/include/SDL2\n' \
        "$P" "$1" "$1" "$2" "$3" >"$P/lib/pkgconfig/$1.pc"
}

# WAV sounds through SDL2_mixer's built-in decoder, OGG Vorbis music through libvorbisfile.
build_libsdl2-mixer() {
    sdl_pc SDL2_mixer "$2" "-lSDL2_mixer -lvorbisfile -lvorbis -logg" && cmake_build "$1" sdl2_mixer -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=VORBISFILE \
        -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
}
