#!/bin/sh
# The first ten minutes of a new farm on one contact sheet, docs/screenshots/first-session.png:
# plays first_session.txt in the console with a window (drawn in memory without a display)
# and lays its screenshots out with sheet.py.
#   tools/screenshots/first_session.sh [PATH TO barnstack]     (build/release/barnstack)
set -e
cd "$(dirname "$0")/../.."
game=${1:-build/release/barnstack}
rm -rf build/first-session
mkdir -p build/first-session
"$game" console --window --memory --seed 1 --script tools/screenshots/first_session.txt >/dev/null
python3 tools/screenshots/sheet.py docs/screenshots/first-session.png build/first-session/*.png
