#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game from another folder,
# with nothing pointing at the source tree: it must find its own content and reach Main, and
# its save must not land among the installed content (a reinstall would delete it).
set -u
build=$1
prefix=$(mktemp -d); elsewhere=$(mktemp -d); trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
for f in games/barnstack share/games/barnstack/refdata/world.txt share/applications/barnstack.desktop \
         share/icons/hicolor/scalable/apps/barnstack.svg; do
  [ -e "$prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
cd "$elsewhere"
out=$(printf 'advance 5\nexpect state == Main Game\nget resources\n' |
      env -u BARNSTACK_RESOURCES XDG_DATA_HOME="$prefix/share" "$prefix/games/barnstack" console 2>&1); rc=$?
echo "$out"
[ $rc -eq 0 ] || { echo "FAIL: console exits $rc"; exit 1; }
grep -qx "$prefix/share/games/barnstack" <<<"$out" || { echo "FAIL: not the installed content"; exit 1; }
[ -e "$prefix/share/barnstack/save.db" ] || { echo "FAIL: no save in share/barnstack"; exit 1; }
[ -z "$(find "$prefix/share/games" -name 'save.db*')" ] || { echo "FAIL: the save is among the content"; exit 1; }
