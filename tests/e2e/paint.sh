#!/usr/bin/env bash
# The real program under Xvfb, started with "debug", in Swedish: the guest
# switches the visual cue on in the settings, opens the paint game from the
# menu, starts by keys, watches the colours named and shown in the cue (read
# off the screen), and chooses the pots of those colours by keys alone (Space
# steps to the next pot, Enter takes it): a stroke of paint appears on the
# easel. The next trial is answered wrong with the mouse. Then the debug key
# (numeric-pad plus, one right item a press) finishes the run, the clown
# comes on over the bag, and the menu comes back with paint done.
# Screenshots of the game in its phases go to the shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"
printf '\xEF\xBB\xBFswedish' > data/lang.txt

# The colour the visual cue shows now (its paint blob, left in the cue
# frame at 623, 510), as a pot number, or -1 for none of the eight.
cue_colour() {
  import -window root "$E2E_TMP/cue.png"
  convert "$E2E_TMP/cue.png" -crop 1x1+$((667 + AREA_X))+$((550 + AREA_Y)) -depth 8 txt:- |
    tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/' |
    python3 -c '
import sys
r, g, b = map(int, sys.stdin.read().split()[:3])
pots = [(0xE8, 0x41, 0x2E), (0xFF, 0xD2, 0x1F), (0x2F, 0x7F, 0xE0), (0x4D, 0xB3, 0x3A),
        (0xFF, 0x8A, 0x1F), (0x8E, 0x55, 0xD0), (0xF7, 0x7F, 0xB0), (0x8B, 0x5A, 0x34)]
far = [sum((a - c) ** 2 for a, c in zip((r, g, b), pot)) for pot in pots]
best = min(range(8), key=far.__getitem__)
print(best if far[best] < 45 ** 2 else -1)'
}

# Watches a demonstration of span colours; prints the colours in order.
watch_colours() {  # span
  local seen=() last=-1 colour
  for _ in $(seq 120); do
    colour=$(cue_colour)
    if [ "$colour" != -1 ] && [ "$colour" != "$last" ]; then seen+=("$colour"); fi
    last=$colour
    [ ${#seen[@]} -ge "$1" ] && break
    sleep 0.2
  done
  echo "${seen[@]}"
}

# The middle of pot k on the screen's 800 x 600 area.
pot_x() { echo $((350 + ($1 % 4) * 76 + 28)); }
pot_y() { echo $((342 + 3 * $1 + ($1 >= 4 ? 100 : 0) + 34)); }

./velmora window debug &
pid=$!
window=$(program_window)
log_in_guest "$window"
press "$window" F1
settle
click "$window" 522 122  # the visual cue, in the settings' second row
press "$window" Escape
settle
click "$window" 380 435  # paint, second in the third row
sleep 1.5
screenshot "$shots/paint-phase0.png"

press "$window" Return
colours=($(watch_colours 3))
[ ${#colours[@]} = 3 ] || fail "three colours were not shown: ${colours[*]}"
screenshot "$shots/paint-demonstration.png"
sleep 2.5   # 1.8 s after the last colour, then the trainee's turn
screenshot "$shots/paint-response.png"
# The ring steps through the four pots from the first; it stays on a pot taken.
at=-1
for colour in "${colours[@]}"; do
  steps=$(( at < 0 ? colour + 1 : (colour - at + 4) % 4 ))
  for _ in $(seq "$steps"); do press "$window" space; done
  press "$window" Return
  at=$colour
  sleep 0.2
done
sleep 1.3
screenshot "$shots/paint-right.png"
grep -q ',paint,.*,right,' data/profiles/Gäst.csv || fail "the colours clicked were not right"

sleep 3.5   # praise and the coin
press "$window" Return
colours=($(watch_colours 1))
sleep 6
wrong=$(( (colours[0] + 1) % 4 ))
click "$window" "$(pot_x "$wrong")" "$(pot_y "$wrong")"
sleep 0.5
screenshot "$shots/paint-wrong.png"
[ "$(grep -c ',paint,' data/profiles/Gäst.csv)" = 2 ] || fail "the wrong answer was not logged"

sleep 4
for _ in $(seq 70); do xdotool key KP_Add; sleep 0.1; done
sleep 3
screenshot "$shots/paint-clown.png"
for _ in $(seq 150); do
  [ "$(pro_line Gäst 58)" = 1 ] && break
  sleep 0.2
done
[ "$(pro_line Gäst 58)" = 1 ] || fail "the game run did not end"
sleep 1
screenshot "$shots/menu-paint-done.png"
kill "$pid"
wait "$pid" || true
echo "a paint run in Swedish from the menu and back, right by the colours shown"
