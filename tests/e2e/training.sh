#!/usr/bin/env bash
# The real program under Xvfb, started with "debug": the guest logs in, opens
# the cans game from the menu and watches a demonstration; then the debug key
# (numeric-pad plus, one right item a press) finishes the run, the coins are
# poured into the bag and the menu comes back with the cans done. Screenshots
# of the game in its phases go to the shots folder.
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
click "$window" 155 135  # the cans
sleep 1.5
screenshot "$shots/cans-phase0.png"
press "$window" Return
sleep 8.2   # 1 s, the instruction, 2 s, and the first cans
screenshot "$shots/cans-demonstration.png"
sleep 6
screenshot "$shots/cans-response.png"
for _ in $(seq 45); do xdotool key KP_Add; sleep 0.1; done
sleep 3
screenshot "$shots/cans-bag.png"
# The coins go into the bag one by one, then the menu.
for _ in $(seq 150); do
  [ "$(pro_line Guest 37)" = 1 ] && break
  sleep 0.2
done
[ "$(pro_line Guest 37)" = 1 ] || fail "the game run did not end"
# The guest plays 9 rounds.
[ "$(pro_line Guest 64)" = 9 ] || fail "not nine coins in the bag: $(pro_line Guest 64)"
sleep 1
screenshot "$shots/menu-cans-done.png"
kill "$pid"
wait "$pid" || true
echo "a whole cans run from the menu and back"
