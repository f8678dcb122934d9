#!/usr/bin/env bash
# Runs the program as a newcomer would: help, version, a typo, a folder without content.
set -u
bin=$1
fail() { echo "FAIL: $*"; exit 1; }
out=$("$bin" --help 2>/dev/null) || fail "--help exits $?"
grep -q "Usage: barnstack" <<<"$out" || fail "--help prints no usage on stdout"
for sub in play console lint; do
  "$bin" $sub --help 2>/dev/null | grep -q "Usage: barnstack $sub" || fail "$sub --help"
done
"$bin" --version | grep -Eq "^barnstack [0-9]+\.[0-9]+\.[0-9]+$" || fail "--version"
err=$("$bin" --bogus 2>&1 >/dev/null); rc=$?
[ $rc -eq 2 ] || fail "--bogus exits $rc"
grep -q "unknown option --bogus" <<<"$err" || fail "--bogus not named: $err"
err=$("$bin" play extra 2>&1 >/dev/null); rc=$?
[ $rc -eq 2 ] && grep -q "unexpected argument extra" <<<"$err" || fail "stray word: $rc $err"
empty=$(mktemp -d); trap 'rm -rf "$empty"' EXIT
for sub in "play --memory" "console --memory" lint; do
  err=$("$bin" $sub --resources "$empty" 2>&1 >/dev/null </dev/null); rc=$?
  [ $rc -eq 1 ] || fail "$sub with empty resources exits $rc"
  grep -q "no game resources in $empty" <<<"$err" || fail "$sub: $err"
  grep -q -- "--resources DIR" <<<"$err" || fail "$sub does not say how to choose another"
done
err=$("$bin" simulate --hours abc 2>&1 >/dev/null); rc=$?
[ $rc -eq 2 ] && grep -q "abc is not a number" <<<"$err" || fail "--hours abc: $rc $err"
"$bin" simulate --help | grep -q -- "--bot TEXT:{greedy,casual,idle}=greedy" || fail "simulate --help shows no defaults"
# A script with a malformed line passes unless --strict.
printf 'nonsense\n' | "$bin" console --memory >/dev/null 2>&1 || fail "an error line fails a plain console run"
printf 'nonsense\n' | "$bin" console --memory --strict >/dev/null 2>&1 && fail "--strict passes an error line"
echo ok
