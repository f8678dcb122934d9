#!/usr/bin/env bash
# simulate.sh GAME greedy: a short greedy run reaches its early milestones, and the same seed
# gives the same timeline byte for byte.
# simulate.sh GAME casual: a casual player is away between visits and comes back to play on.
set -eu
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
if [ "$2" = greedy ]; then
  "$game" simulate --hours 0.05 --bot greedy --seed 7 --quiet --out "$out/a"
  "$game" simulate --hours 0.05 --bot greedy --seed 7 --quiet --out "$out/b"
  cmp "$out/a/timeline.csv" "$out/b/timeline.csv"
  cmp "$out/a/milestones.csv" "$out/b/milestones.csv"
  for milestone in "first upgrade" "floor 2" "first hatch"; do
    grep -q ",$milestone\$" "$out/a/milestones.csv" || { echo "never reached: $milestone"; cat "$out/a/milestones.csv"; exit 1; }
  done
  for file in report.md pacing.png pacing.svg; do
    [ -s "$out/a/$file" ] || { echo "missing $file"; exit 1; }
  done
else
  "$game" simulate --hours 2.02 --bot casual --seed 7 --quiet --out "$out/c"
  [ "$(tail -1 "$out/c/timeline.csv" | cut -d, -f1)" -ge 121 ] || { echo "casual timeline too short"; exit 1; }
  # On return it watched the offline window's advert.
  [ "$(tail -1 "$out/c/timeline.csv" | cut -d, -f11)" -gt "$(sed -n 12p "$out/c/timeline.csv" | cut -d, -f11)" ] ||
    { echo "no advert watched on return (the offline window pays double for one)"; exit 1; }
fi
