#!/bin/sh
# The main screen, the shop and the settings in every shipped language, into
# docs/screenshots/languages/ (drawn in memory without a display); fails when any character
# drawn had no font.
#   tools/screenshots/languages.sh [PATH TO barnstack]     (build/release/barnstack)
set -e
cd "$(dirname "$0")/../.."
game=${1:-build/release/barnstack}
out=docs/screenshots/languages
mkdir -p "$out" build
script=build/languages-shots.txt
{
    printf '%s\n' 'store-set GUIDE_ID int 7' 'store-set FLOOR_LEVEL_1_1 int 3' 'store-set FLOOR_CARD_ID_1_1 int 2' \
        'store-set Gold string 52430' 'store-set Diamond string 35' restart 'advance 3' 'tap SignWindow/Root/btnClose' 'advance 8'
    for code in EN CN ES PT DE JA; do
        name=$(echo "$code" | tr A-Z a-z)
        printf '%s\n' "setting language $code" 'advance 0.5' "screenshot $out/main_$name.png" \
            'tap MainWindow/Root/Bottom/btnShop' 'advance 0.6' "screenshot $out/shop_$name.png" 'close ShopWindow' 'advance 0.5' \
            'tap MainWindow/Root/Top/btnSetting' 'advance 0.6' "screenshot $out/settings_$name.png" 'close SettingWindow' 'advance 0.5'
    done
    echo 'expect render.missingglyphs == 0'
} >"$script"
"$game" console --window --memory --seed 1 --script "$script" >/dev/null
