#!/usr/bin/env bash
# The real program under Xvfb, started with "debug": the guest opens the
# circle game from the menu, hears the animals around the circle, and
# answers the question with the mouse on the top lamp; then the debug key
# (numeric-pad plus, one lamp a press) finishes the run and the menu comes
# back with the circle done. Screenshots of the game in its phases go to the
# shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"

./velmora window debug &
pid=$!
window=$(program_window)
log_in_guest "$window"
click "$window" 155 285  # the circle, first in the second row
sleep 1.5
screenshot "$shots/thecircle-phase0.png"
press "$window" Return
sleep 7.5   # 1 s, the instruction and 2 s
# A lamp stays lit for 1000 ms of every 1700 ms: one of these shows it.
for shot in 1 2 3; do
  screenshot "$shots/thecircle-demonstration$shot.png"
  sleep 0.6
done
sleep 6
screenshot "$shots/thecircle-question.png"
click "$window" 400 150  # the top lamp
sleep 0.3
screenshot "$shots/thecircle-answered.png"
for _ in $(seq 90); do xdotool key KP_Add; sleep 0.1; done
sleep 3
screenshot "$shots/thecircle-bag.png"
# The coins go into the bag one by one, then the menu.
for _ in $(seq 150); do
  [ "$(pro_line Guest 46)" = 1 ] && break
  sleep 0.2
done
[ "$(pro_line Guest 46)" = 1 ] || fail "the game run did not end"
sleep 1
screenshot "$shots/menu-thecircle-done.png"
kill "$pid"
wait "$pid" || true
echo "a circle run from the menu and back"
