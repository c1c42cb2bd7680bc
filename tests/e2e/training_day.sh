#!/usr/bin/env bash
# The real program under Xvfb, started with "debug", a whole training day by
# keys alone: the guest logs in with Space and Enter, and from the menu each
# of the nine games is chosen with Space and Enter in turn; in each game the
# debug keys skip to the last round (Right) and answer its trial right
# (numeric-pad plus), the coins go into the bag and the menu comes back. At
# the end every game's days have grown, the bag is in the menu and its
# screenshot goes to the shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"

./velmora window debug &
pid=$!
window=$(program_window)
sleep 9.5
# The pointer rests in the window (keys go where it is) but off the 800 x 600 area.
xdotool mousemove --window "$window" 1000 740
# Space steps the ring over the login's rows and buttons: Demo, Guest; Enter
# chooses Guest; one more step reaches the log-in button.
press "$window" space space Return space Return
sleep 1.5

for game in 1 2 3 4 5 6 7 8 9; do
  # The ring starts before the first card at every visit of the menu.
  for _ in $(seq "$game"); do press "$window" space; done
  press "$window" Return
  # A game that is still coming on (the walk up to the ghost house) takes
  # no keys yet: try again until the run has ended and saved.
  for _ in $(seq 6); do
    sleep 2.5
    [ "$(game_days Guest "$game")" = 1 ] && break
    debug_finish_round "$window"
    wait_for_game_day Guest "$game" 1 10 && break
  done
  [ "$(game_days Guest "$game")" = 1 ] || fail "game $game did not end with its day counted"
  sleep 1.5
done

screenshot "$shots/menu-day-complete.png"
for game in 1 2 3 4 5 6 7 8 9; do
  [ "$(game_days Guest "$game")" = 1 ] || fail "game $game: $(game_days Guest "$game") days"
done
[ "$(pro_line Guest 64)" -ge 9 ] || fail "fewer coins than games: $(pro_line Guest 64)"
[ "$(grep -c ',right,' data/profiles/Guest.csv)" -ge 9 ] || fail "the trial log misses trials"
kill "$pid"
wait "$pid" || true
echo "a whole training day by keys alone"
