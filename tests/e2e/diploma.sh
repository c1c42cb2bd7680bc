#!/usr/bin/env bash
# The real program under Xvfb: a trainee with 40 coins reaches the diploma
# from the menu (debug key D), buys two stickers and places them by keys
# alone, and leaves; the diploma file and the coins left prove it, and the
# diploma printer shows the stickers on the first sheet. Screenshots of each
# step go to the shots folder, the diploma also in Swedish.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"
profiles=data/profiles
mkdir -p $profiles

# Mia, level 1, three days of cans played, 40 coins: a sticker costs 17.
{
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' Mia "" 1 F 1 - -
  for _ in $(seq 25); do printf -- '-\r\n'; done
  printf '0\r\n'
  printf '3\r\n0\r\n0\r\n'             # slot 0: the training day
  printf '3\r\n3\r\n0\r\n'             # the cans
  for _ in $(seq 8); do printf '0\r\n0\r\n0\r\n'; done
  printf '40\r\n8\r\n25\r\n'
} >$profiles/Mia.pro

# The stickers placed in Mia's first diploma: records whose placed line is 1.
placed_count() {
  [ -f $profiles/Mia.0dp ] || { echo 0; return; }
  tr -d '\r' <$profiles/Mia.0dp | sed 's/^\xEF\xBB\xBF//' | awk 'NR % 4 == 2 && $0 == 1' | wc -l
}

open_diploma() {  # window y of Mia's row
  click "$1" 400 "$2"
  click "$1" 541 132  # log in
  settle
  press "$1" d
  settle
}

# Never a real printer: no print server to reach.
export CUPS_SERVER="$E2E_TMP/no-print-server" PRINTER= LPDEST=
./velmora window debug &
pid=$!
window=$(program_window)
sleep 9.5
open_diploma "$window" 265  # Demo, Guest, Mia
screenshot "$shots/diploma.png"

# Space to the first sticker, Enter picks it up, Space carries it along the
# places on the diploma, Enter puts it down.
press "$window" space Return
press "$window" space space space space space space
sleep 0.3
screenshot "$shots/diploma-carry.png"
press "$window" Return
# The next sticker the coins buy, further down the diploma.
press "$window" space Return
press "$window" space space space space space space space space space space space space space
press "$window" Return
sleep 0.3
screenshot "$shots/diploma-placed.png"
press "$window" Escape
settle
[ "$(placed_count)" = 2 ] || fail "two stickers were not stored: $(placed_count)"
[ "$(pro_line Mia 64)" = 6 ] || fail "40 - 2 x 17 coins should be left: $(pro_line Mia 64)"
[ "$(pro_line Mia 7)" != - ] || fail "the date of the diploma visit was not stored"

# F1 to the settings, then the diploma printer's button.
press "$window" F1
settle
click "$window" 682 122
settle
screenshot "$shots/diplomaprinter.png"
click "$window" 290 155  # the first sheet, shown large
sleep 0.5
screenshot "$shots/diplomaprinter-zoom.png"
# No print system answers here: the screen says so.
click "$window" 42 136
sleep 0.5
screenshot "$shots/diplomaprinter-print-failed.png"
kill "$pid"
wait "$pid" || true

# The diploma in Swedish, with the price of the sticker under the pointer.
echo swedish >data/lang.txt
./velmora window debug &
pid=$!
window=$(program_window)
sleep 9.5
open_diploma "$window" 325  # Demo, Guest, Gäst, Mia
xdotool mousemove --window "$window" $((720 + AREA_X)) $((40 + AREA_Y))
sleep 0.5
screenshot "$shots/diploma-swedish.png"
press "$window" Escape
kill "$pid"
wait "$pid" || true
echo "two stickers bought and placed by keys alone; the diploma printer shows them"
