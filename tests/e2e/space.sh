#!/usr/bin/env bash
# The real program under Xvfb, started with "debug", in Swedish: the guest
# opens the space game from the menu, watches a demonstration and answers
# with the keyboard alone (Space steps to a saucer, Enter clicks it); then
# the debug key (numeric-pad plus, one right item a press) finishes the run
# and the menu comes back with space done. Screenshots of the game in its
# phases go to the shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"
printf '\xEF\xBB\xBFswedish' > data/lang.txt

./velmora window debug &
pid=$!
window=$(program_window)
log_in_guest "$window"
click "$window" 155 435  # space, first in the third row
sleep 1.5
screenshot "$shots/space-phase0.png"
press "$window" Return
sleep 6.5   # 1 s, the instruction and 2 s
# A saucer stays lit for 800 ms of every 1500 ms: one of these shows it.
for shot in 1 2 3; do
  screenshot "$shots/space-demonstration$shot.png"
  sleep 0.5
done
sleep 5
screenshot "$shots/space-response.png"
press "$window" space space
screenshot "$shots/space-stepped.png"
press "$window" Return
sleep 0.5
screenshot "$shots/space-answered.png"
for _ in $(seq 70); do xdotool key KP_Add; sleep 0.1; done
sleep 3
screenshot "$shots/space-bag.png"
# The coins go into the bag one by one, then the menu.
for _ in $(seq 150); do
  [ "$(pro_line Gäst 55)" = 1 ] && break
  sleep 0.2
done
[ "$(pro_line Gäst 55)" = 1 ] || fail "the game run did not end"
sleep 1
screenshot "$shots/menu-space-done.png"
kill "$pid"
wait "$pid" || true
echo "a space run in Swedish from the menu and back"
