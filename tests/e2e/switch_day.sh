#!/usr/bin/env bash
# The real program under Xvfb, without "debug" and without a pointer move or
# click: a training day with one switch. Every ring steps by itself once a
# second and Enter, the switch, is pressed as the pointer arrives on the
# place wanted: Alva logs in from the program's start, plays her plan from
# the menu to the end of each run, buys a sticker whose carried picture
# walks over the diploma by itself, and ends the program from the login
# screen. Her plan holds two of the nine games, with rings of two kinds
# (cans that leave the ring when clicked right, swimming fish the pointer
# follows): a game's eight rounds take two minutes whatever the answers, so
# the whole nine-game day is the keys-alone test's.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
source "$(dirname "$0")/day.sh"
start_e2e "$program" "$shots"
export CUPS_SERVER="$E2E_TMP/no-print-server" PRINTER= LPDEST=

plan=(1 5)
# Coins from five earlier days, so the sticker does not depend on luck.
write_trained_profile Alva "" 40 switch "${plan[@]}"

./velmora window &
pid=$!
window=$(program_window)
wait_for_login_screen
switch_on "$window" $LOGIN_FIRST_ROW
switch_on "$window" $LOGIN_BUTTON
sleep 1.5

for game in "${plan[@]}"; do
  switch_on "$window" $(menu_game_button "$game")
  picture=
  [ "$game" = 5 ] && picture="$shots/switch-game-scanning.png"
  play_by_switch "$window" Alva "$game" "$picture"
  wait_for_game_day Alva "$game" 6 240 || fail "game $game did not end with its day counted"
  sleep 1.5
done

screenshot "$shots/switch-menu-day-complete.png"
check_played_day Alva "${plan[@]}"
coins=$(pro_line Alva 64)

# The bag, then a sticker of the column; carried, it walks over the diploma
# by itself and the switch puts it down where it has just arrived.
switch_on "$window" $MENU_BAG
switch_on "$window" $DIPLOMA_COLUMN
switch_on "$window" 0 0 599 599
screenshot "$shots/switch-diploma-placed.png"
switch_on "$window" $STOP_BUTTON
check_sticker_bought Alva "$coins"

switch_on "$window" $STOP_BUTTON
switch_on "$window" $LOGIN_END_BUTTON
wait_for_exit "$pid"
echo "a training day and a sticker with one switch"
