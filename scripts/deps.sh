#!/usr/bin/env bash
# Installs the Debian packages one command needs: `deps.sh build` (the game), `test` (the
# game, its tests and the window tests), `bench` (all of test and the benchmarks), `package`
# (the game and the tools of its .deb).
# As root it installs them; otherwise it prints the exact command and stops.
set -eu
# The game itself: a player's build needs only these.
build=(build-essential cmake pkg-config libsqlite3-dev nlohmann-json3-dev libexpat1-dev libcli11-dev libbullet-dev libglm-dev libcairo2-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core)
# Chinese and Japanese glyphs, which DejaVu lacks.
build+=(fonts-noto-cjk)
# The save export text: zlib compression and base64.
build+=(zlib1g-dev libboost-dev)
# Tests and the tools they drive.
test=(libgtest-dev libgmock-dev xvfb xauth)  # the window tests run under Xvfb
# CI's layout check of the code (make format-check).
test+=(clang-format)
# The fuzz step of `make test` (libFuzzer comes with clang).
test+=(clang libclang-rt-dev)
# The .deb: its manual page comes from the --help text, and lintian checks the package.
package=(help2man lintian)
bench=(libbenchmark-dev)
# The peers the benchmarks measure the bus beside: Boost.Signals2 and libsigc++.
bench+=(libboost-dev libsigc++-2.0-dev)

case "${1:-build}" in
  build) packages=("${build[@]}") ;;
  test) packages=("${build[@]}" "${test[@]}") ;;
  bench) packages=("${build[@]}" "${test[@]}" "${bench[@]}") ;;
  package) packages=("${build[@]}" "${package[@]}") ;;
  *) echo "usage: $0 [build|test|bench|package]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
