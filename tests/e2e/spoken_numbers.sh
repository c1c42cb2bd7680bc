#!/usr/bin/env bash
# The real program under Xvfb: the guest logs in, opens the treasure game
# from the menu, listens to the numbers, answers on the keys 1 to 9 and
# leaves; then the same in the ghost house, after its walk up to the house.
# Each answer must reach the trial log, each game run the profile.
# Screenshots of the phases go to the shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"

./velmora window &
pid=$!
window=$(program_window)
log_in_guest "$window"

# Waits until the trial log holds n lines of the game.
wait_for_trials() {  # game n
  for _ in $(seq 150); do
    [ "$(grep -c ",$1," data/profiles/Guest.csv 2>/dev/null || true)" -ge "$2" ] && return 0
    sleep 0.2
  done
  fail "no trial of $1 reached the trial log"
}

# Plays one trial by the keys 1 to 9 (one key a half second, past the click
# guard) and leaves the game when its start button is back.
answer_by_keys_and_leave() {  # game shot-prefix
  for key in 1 2 3 4 5 6 7 8 9; do
    press "$window" "$key"
    sleep 0.2
  done
  wait_for_trials "$1" 1
  screenshot "$shots/$2-verdict.png"
  sleep 9  # praise and coin, or encouragement; then the start button is back
  press "$window" Escape
  screenshot "$shots/$2-stop-question.png"
  press "$window" Tab Return
  sleep 1
}

# Treasure, the second card.
click "$window" 380 135
sleep 1.5
screenshot "$shots/treasure-phase0.png"
press "$window" Return
sleep 7
screenshot "$shots/treasure-demonstration.png"
sleep 10   # the rest of the numbers, then the chest opens
screenshot "$shots/treasure-response.png"
answer_by_keys_and_leave treasure treasure
[ "$(pro_line Guest 40)" = 1 ] || fail "leaving the treasure did not count the game run"
line=$(grep ',treasure,' data/profiles/Guest.csv | head -n 1)
echo "$line" | grep -Eq ',[1-9]( [1-9])*,(right|wrong),' || fail "the keys did not answer: $line"
screenshot "$shots/menu-after-treasure.png"

# The ghost house, the last card of the second row.
click "$window" 605 285
sleep 0.8
screenshot "$shots/ghosthouse-entrance.png"
sleep 2.5
screenshot "$shots/ghosthouse-phase0.png"
press "$window" Return
sleep 7
screenshot "$shots/ghosthouse-demonstration.png"
sleep 10
screenshot "$shots/ghosthouse-response.png"
answer_by_keys_and_leave ghosthouse ghosthouse
[ "$(pro_line Guest 52)" = 1 ] || fail "leaving the ghost house did not count the game run"
grep -q ',ghosthouse,.*,backward,' data/profiles/Guest.csv || fail "no backward trial of the ghost house"
screenshot "$shots/menu-after-ghosthouse.png"

kill "$pid"
wait "$pid" || true
echo "treasure and ghost house answered by keys, from the menu and back"
