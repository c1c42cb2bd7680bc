#!/usr/bin/env bash
# The real program under Xvfb, without "debug" and without a single pointer
# move or click: a whole training day with Space and Enter alone. Alva logs
# in with her password, plays all nine games from the menu to the end of each
# run (answering through each game's target ring, right or wrong as it
# comes), buys a sticker with the bag's coins and puts it on her diploma, and
# leaves the program from the login screen. The files prove every step:
# each game's days, the trial log, the coins and the diploma. Screenshots of
# the key moments go to the shots folder. A second argument "swedish" plays
# the day in Swedish (by hand, to look at the screens).
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
source "$(dirname "$0")/day.sh"
start_e2e "$program" "$shots"
[ "${3:-}" = swedish ] && echo swedish >data/lang.txt
# Never a real printer: no print server to reach.
export CUPS_SERVER="$E2E_TMP/no-print-server" PRINTER= LPDEST=

# Wrong answers earn no coins and the day's answers are left to chance, so
# Alva starts with 40 coins from five earlier days: a sticker (17 at level 1)
# is hers whatever today brings.
write_trained_profile Alva sol 40 keys

./velmora window &
pid=$!
window=$(program_window)
wait_for_login_screen
# The rows come first in the login's ring: Alva (sorted before the built-in
# profiles), then the log-in button after the other rows.
ring_to "$window" $LOGIN_FIRST_ROW
press "$window" Return
ring_to "$window" $LOGIN_BUTTON
press "$window" Return
settle
type_text "$window" sol
press "$window" Return
sleep 1.5

for game in 1 2 3 4 5 6 7 8 9; do
  ring_to "$window" $(menu_game_button "$game")
  press "$window" Return
  # The game comes on before it takes the first key.
  sleep 1.5
  picture=
  [ "$game" = 4 ] && picture="$shots/keys-game-ring.png"
  play_by_keys "$window" Alva "$game" "$picture"
  wait_for_game_day Alva "$game" 6 240 || fail "game $game did not end with its day counted"
  sleep 1.5
done

screenshot "$shots/keys-menu-day-complete.png"
check_played_day Alva
coins=$(pro_line Alva 64)

# The bag after the ninth game, then the first sticker of the column: Space
# and Enter pick it up, Space carries it over the diploma, Enter puts it down.
ring_to "$window" $MENU_BAG
press "$window" Return
settle
ring_to "$window" $DIPLOMA_COLUMN
press "$window" Return
press "$window" space space space space space
press "$window" Return
sleep 0.3
screenshot "$shots/keys-diploma-placed.png"
ring_to "$window" $STOP_BUTTON
press "$window" Return
settle
check_sticker_bought Alva "$coins"

# Leaving: the menu's stop button to the login, its end button ends the program.
ring_to "$window" $STOP_BUTTON
press "$window" Return
settle
ring_to "$window" $LOGIN_END_BUTTON
press "$window" Return
wait_for_exit "$pid"
echo "a whole training day and a sticker by Space and Enter alone"
