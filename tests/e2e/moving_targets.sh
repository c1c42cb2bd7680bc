#!/usr/bin/env bash
# The real program under Xvfb: the guest opens the Paris wheel and then the
# pond from the menu and plays a round of each by keys alone. Enter starts
# the trial; after the demonstration Space puts the pointer on the first
# wagon or fish, and the pointer rides on it as it moves, with no mouse
# input; Enter clicks it, and Space and Enter go on until the round is
# judged. The trial log shows each round was judged, the wheel's on wagon 0
# first; Escape, Tab and Enter go back to the menu. Screenshots of every
# phase go to the shots folder.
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

pointer() {
  eval "$(xdotool getmouselocation --shell)"
  echo "$X $Y"
}

logged() {  # game: trials of the game in the trial log
  local count
  count=$(grep -c ",$1," data/profiles/Guest.csv 2>/dev/null) || true
  echo "${count:-0}"
}

play_round() {  # game menu-x menu-y instruction-seconds profile-line-of-its-days
  local game=$1
  click "$window" "$2" "$3"
  sleep 1.5
  screenshot "$shots/$game-phase0.png"
  press "$window" Return
  # 1 s, the instruction, 2 s, then the first item lights.
  sleep "$(echo "$4 + 2.9" | bc)"
  screenshot "$shots/$game-demonstration.png"
  sleep 5.5  # the last items, then the trainee's turn
  screenshot "$shots/$game-response.png"
  press "$window" space
  local before after
  before=$(pointer)
  sleep 1.5
  after=$(pointer)
  screenshot "$shots/$game-keys.png"
  read -r bx by <<<"$before"
  read -r ax ay <<<"$after"
  local moved=$(((ax - bx) * (ax - bx) + (ay - by) * (ay - by)))
  [ "$moved" -ge 9 ] || fail "$game: the pointer stayed at $before instead of riding on its target"
  press "$window" Return
  for _ in $(seq 10); do
    [ "$(logged "$game")" -ge 1 ] && break
    sleep 0.5
    press "$window" space
    sleep 0.3
    press "$window" Return
  done
  [ "$(logged "$game")" -ge 1 ] || fail "$game: no round was judged"
  screenshot "$shots/$game-verdict.png"
  # The first click went to the ring's first target, wagon 0. (Fish may
  # overlap, and where they do the one that is due takes the click.)
  local clicked
  clicked=$(grep ",$game," data/profiles/Guest.csv | head -n 1 | cut -d, -f8)
  [ -n "$clicked" ] || fail "$game: no click in the trial log"
  [ "$game" != pariswheel ] || [ "${clicked%% *}" = 0 ] || fail "$game: the first click went to $clicked"
  # The verdict, the praise or encouragement, then the next trial waits:
  # Escape asks, Tab and Enter say yes, and the menu comes back.
  sleep 8
  press "$window" Escape
  screenshot "$shots/$game-stop-question.png"
  press "$window" Tab Return
  for _ in $(seq 25); do
    [ "$(pro_line Guest "$5")" = 1 ] && break
    sleep 0.2
  done
  [ "$(pro_line Guest "$5")" = 1 ] || fail "$game: did not go back to the menu "
  sleep 1
}

play_round pariswheel 605 135 5.3 43
play_round thepond 380 285 4.7 49
screenshot "$shots/menu-after-moving-targets.png"
kill "$pid"
wait "$pid" || true
echo "a round of the Paris wheel and of the pond by keys alone"
