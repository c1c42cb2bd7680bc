#!/usr/bin/env bash
# The real program under Xvfb, started with "debug": the guest opens the zoo
# from the menu, watches and hears three animals move, steps through the
# animals out with the keyboard alone (Space steps, Enter clicks) and
# answers; then the debug key (numeric-pad plus, one right animal a press)
# finishes the run and the menu comes back with the zoo done. Screenshots of
# the game in its phases go to the shots folder.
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
click "$window" 605 435  # the zoo, last in the third row
sleep 1.5
screenshot "$shots/zoo-phase0.png"
press "$window" Return
sleep 7.6   # 1 s, the instruction and 2 s; then an animal every 1400 ms
for shot in 1 2 3; do
  screenshot "$shots/zoo-demonstration$shot.png"
  sleep 1
done
sleep 5
screenshot "$shots/zoo-response.png"
press "$window" space space space
screenshot "$shots/zoo-stepped.png"
press "$window" Return
sleep 0.5
screenshot "$shots/zoo-answered.png"
for _ in $(seq 90); do xdotool key KP_Add; sleep 0.1; done
sleep 3
screenshot "$shots/zoo-bag.png"
# The coins go into the bag one by one, then the menu.
for _ in $(seq 150); do
  [ "$(pro_line Guest 61)" = 1 ] && break
  sleep 0.2
done
[ "$(pro_line Guest 61)" = 1 ] || fail "the game run did not end"
sleep 1
screenshot "$shots/menu-zoo-done.png"
kill "$pid"
wait "$pid" || true
echo "a zoo run from the menu and back"
