#!/usr/bin/env bash
# simulate.sh GAME greedy: a short greedy run reaches its early milestones, and the same seed
# gives the same timeline and summary byte for byte; a short sweep without and with adverts
# writes the summaries of every run and their spread.
# simulate.sh GAME casual: a casual player is away between visits and comes back to play on.
set -eu
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
if [ "$2" = greedy ]; then
  "$game" simulate --hours 0.1 --bot greedy --ads none --seed 7 --quiet --out "$out/a"
  "$game" simulate --hours 0.1 --bot greedy --ads none --seed 7 --quiet --out "$out/b"
  cmp "$out/a/timeline.csv" "$out/b/timeline.csv"
  cmp "$out/a/milestones.csv" "$out/b/milestones.csv"
  cmp "$out/a/summary.csv" "$out/b/summary.csv"
  for milestone in "first upgrade" "floor 2" "first hatch"; do
    grep -q ",$milestone\$" "$out/a/milestones.csv" || { echo "never reached: $milestone"; cat "$out/a/milestones.csv"; exit 1; }
  done
  for file in report.md pacing.png pacing.svg summary.csv; do
    [ -s "$out/a/$file" ] || { echo "missing $file"; exit 1; }
  done
  "$game" simulate --hours 0.02 --bot greedy --ads both --sweep 2 --seed 7 --quiet --out "$out/s"
  for ads in none all; do
    for seed in 7 8; do
      [ -s "$out/s/$ads/seed-$seed/summary.csv" ] || { echo "missing $ads/seed-$seed/summary.csv"; exit 1; }
    done
    for measure in adverts_per_hour advert_cash_share income_over_production longest_purchase_gap_minutes \
                   prestiges diamonds_spent scene_objects_end; do
      grep -q "^$measure,2," "$out/s/$ads/summary_spread.csv" ||
        { echo "$ads: no spread of $measure"; cat "$out/s/$ads/summary_spread.csv"; exit 1; }
    done
  done
  grep -q "^adverts_per_hour,2,0,0,0$" "$out/s/none/summary_spread.csv" || { echo "the bot without adverts watched one"; exit 1; }
  for file in report.md pacing.png pacing.svg; do
    [ -s "$out/s/$file" ] || { echo "missing sweep $file"; exit 1; }
  done
else
  "$game" simulate --hours 2.02 --bot casual --seed 7 --quiet --out "$out/c"
  [ "$(tail -1 "$out/c/timeline.csv" | cut -d, -f1)" -ge 121 ] || { echo "casual timeline too short"; exit 1; }
  # On return it watched the offline window's advert.
  [ "$(tail -1 "$out/c/timeline.csv" | cut -d, -f11)" -gt "$(sed -n 12p "$out/c/timeline.csv" | cut -d, -f11)" ] ||
    { echo "no advert watched on return (the offline window pays double for one)"; exit 1; }
fi
