#!/usr/bin/env bash
# The real program under Xvfb, by keys alone: the guest logs in, F1 opens the
# settings, the music goes off and one switch is chosen (after its question),
# the stepping time goes to five seconds, the game selection takes the cans
# out of the plan, and back in the menu the cans are no longer due. The
# stored options prove each step; screenshots of the screens go to the shots
# folder, the settings also in Swedish.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"

# Line n of the guest's options file.
opt_line() {
  sed -n "$1p" data/profiles/Guest.opt | tr -d '\r' | sed 's/^\xEF\xBB\xBF//'
}

./velmora window &
pid=$!
window=$(program_window)
sleep 9.5
click "$window" 400 205  # Guest, the second row
click "$window" 541 132  # log in
settle
press "$window" F1
settle
xdotool mousemove --window "$window" $((170 + 32 + AREA_X)) $((10 + 32 + AREA_Y))
sleep 0.5
screenshot "$shots/settings.png"

# The ring: stop, statistics, music. Enter switches the music off.
press "$window" space space space Return
# On to one switch, which asks first: Tab moves to Yes.
press "$window" space space space Return
sleep 0.5
screenshot "$shots/settings-question.png"
press "$window" Tab Return
# The stepping time is next: 3 + 2 gives 5 seconds.
press "$window" space Return Return
sleep 0.3
screenshot "$shots/settings-onecontact.png"
# Ten more steps to the game selection, well within the five seconds the
# automatic step now waits.
press "$window" space space space space space space space space space space Return
settle
[ "$(opt_line 2)" = 0 ] || fail "music is still on"
[ "$(opt_line 7)" = 1 ] || fail "one switch was not chosen"
[ "$(opt_line 19)" = 5 ] || fail "the stepping time is not 5: $(opt_line 19)"
screenshot "$shots/selectgame.png"

# The cans are the first card: out of the plan after Yes.
press "$window" space Return
press "$window" Tab Return
sleep 0.3
screenshot "$shots/selectgame-cans-out.png"
press "$window" Escape
settle
press "$window" Escape
settle
[ "$(opt_line 10)" = 0 ] || fail "the cans are still in the plan"
sleep 0.5
screenshot "$shots/menu-cans-out.png"
kill "$pid"
wait "$pid" || true

# The settings in Swedish, with a caption under the pointer.
echo swedish >data/lang.txt
./velmora window &
pid=$!
window=$(program_window)
sleep 9.5
click "$window" 400 205
click "$window" 541 132
settle
press "$window" F1
settle
xdotool mousemove --window "$window" $((410 + 32 + AREA_X)) $((10 + 32 + AREA_Y))
sleep 0.5
screenshot "$shots/settings-swedish.png"
press "$window" Escape
kill "$pid"
wait "$pid" || true
echo "settings and game selection by keys alone"
