#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game from another folder,
# with nothing pointing at the source tree: it must find its own content and reach Main.
set -u
build=$1
prefix=$(mktemp -d); elsewhere=$(mktemp -d); trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
for f in bin/barnstack share/barnstack/refdata/world.txt share/applications/barnstack.desktop \
         share/icons/hicolor/scalable/apps/barnstack.svg; do
  [ -e "$prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
cd "$elsewhere"
out=$(printf 'advance 5\nexpect state == Main Game\nget resources\n' |
      env -u BARNSTACK_RESOURCES "$prefix/bin/barnstack" console --memory 2>&1); rc=$?
echo "$out"
[ $rc -eq 0 ] || { echo "FAIL: console exits $rc"; exit 1; }
grep -qx "$prefix/share/barnstack" <<<"$out" || { echo "FAIL: not the installed content"; exit 1; }
