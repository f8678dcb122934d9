#!/usr/bin/env bash
# Two games on one save: the second says the save is in use and exits 1, and changes nothing.
set -u
bin=$1
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/in"
"$bin" console --save "$dir/save.db" <"$dir/in" >"$dir/first.out" 2>/dev/null &
first=$!
exec 3>"$dir/in"
echo "store-set Probe int 1" >&3
for _ in $(seq 200); do grep -q ok "$dir/first.out" && break; sleep 0.05; done
grep -q ok "$dir/first.out" || fail "the first game did not start"
text=$("$bin" export --save "$dir/save.db") || fail "export of a save in use"  # reading needs no lock
for second in "console" "import $text"; do
  err=$(echo "store-set Probe int 2" | "$bin" $second --save "$dir/save.db" 2>&1 >/dev/null); rc=$?
  [ $rc -eq 1 ] || fail "${second%% *} on a save in use exits $rc"
  grep -q "in use by another Barnstack game" <<<"$err" || fail "${second%% *} on a save in use says: $err"
done
echo "get store.Probe" >&3
exec 3>&-
wait $first
[ "$(tail -1 "$dir/first.out")" = 1 ] || fail "the first game's save changed: $(cat "$dir/first.out")"
echo ok
