#!/bin/sh
# The spin wheel turning on one contact sheet, docs/screenshots/spin_wheel.png: plays
# spin_wheel.txt in the console with a window (drawn in memory without a display) and lays
# its screenshots out with sheet.py.
#   tools/screenshots/spin_wheel.sh [PATH TO barnstack]     (build/release/barnstack)
set -e
cd "$(dirname "$0")/../.."
game=${1:-build/release/barnstack}
rm -rf build/spin-wheel
mkdir -p build/spin-wheel
"$game" console --window --memory --seed 1 --script tools/screenshots/spin_wheel.txt >/dev/null
python3 tools/screenshots/sheet.py docs/screenshots/spin_wheel.png build/spin-wheel/*.png --columns 4
