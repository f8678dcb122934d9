#!/usr/bin/env bash
# A short greedy run reaches its early milestones, and the same seed gives the same timeline
# byte for byte.
set -eu
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$game" simulate --hours 0.05 --bot greedy --seed 7 --quiet --out "$out/a"
"$game" simulate --hours 0.05 --bot greedy --seed 7 --quiet --out "$out/b"
cmp "$out/a/timeline.csv" "$out/b/timeline.csv"
cmp "$out/a/milestones.csv" "$out/b/milestones.csv"
for milestone in "first upgrade" "floor 2"; do
  grep -q ",$milestone\$" "$out/a/milestones.csv" || { echo "never reached: $milestone"; cat "$out/a/milestones.csv"; exit 1; }
done
for file in report.md pacing.png pacing.svg; do
  [ -s "$out/a/$file" ] || { echo "missing $file"; exit 1; }
done
# A casual player is away between visits and is paid through the offline window.
"$game" simulate --hours 2.2 --bot casual --seed 7 --quiet --out "$out/c"
[ "$(tail -1 "$out/c/timeline.csv" | cut -d, -f1)" -ge 130 ] || { echo "casual timeline too short"; exit 1; }
