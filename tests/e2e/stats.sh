#!/usr/bin/env bash
# The real program under Xvfb and openbox: a guest with eight days of
# training opens the statistics from the settings, chooses the first week and
# the best spans, opens one game in detail, saves the screen as PNG through
# zenity (the saved picture must equal the screen), exports the numbers as
# CSV, and goes back: stop to the overview; by keys alone into a game's
# detail and back; Escape to the settings. The
# overview is also shot in Swedish. Screenshots go to the shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
here=$(dirname "$0")
source "$here/xvfb.sh"
source "$here/velmora.sh"
source "$here/stats_profile.sh"
start_e2e "$program" "$shots"
openbox --sm-disable >/dev/null 2>&1 &  # it ends with the X server
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
documents="$HOME/Documents"
mkdir -p "$documents"

# Polls a command until it prints something (up to 60 s) and prints its first line.
wait_for() {
  for _ in $(seq 600); do
    out=$("$@" 2>/dev/null | head -n 1) || true
    [ -n "$out" ] && { echo "$out"; return 0; }
    sleep 0.1
  done
  fail "timed out waiting for: $*"
}

# Types an absolute path into zenity's save chooser.
save_through_zenity() {  # typed path, file expected
  local chooser
  chooser=$(wait_for xdotool search --onlyvisible --class zenity)
  xdotool windowactivate --sync "$chooser" >/dev/null 2>&1 || xdotool windowfocus --sync "$chooser"
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
  wait_for ls "${2:-$1}" >/dev/null
  sleep 1  # the program takes the window back and draws again
}

# The statistics of the guest, from the login on.
open_statistics() {  # window
  give_guest_statistics
  log_in_guest "$1"
  press "$1" F1
  settle
  click "$1" 122 42  # the settings' statistics button
  settle
}

./velmora window &
pid=$!
window=$(program_window)
open_statistics "$window"
xdotool mousemove --window "$window" $((10 + AREA_X)) $((590 + AREA_Y))
sleep 0.5
screenshot "$shots/stats-overview.png"
# Eight days reached: the second week is shown, so its tab is the chosen one.
[ "$(convert "$shots/stats-overview.png" -format '%[hex:p{481,34}]' info:)" != \
  "$(convert "$shots/stats-overview.png" -format '%[hex:p{444,34}]' info:)" ] ||
  fail "the first two week tabs look alike"

click "$window" 444 41  # week 1
click "$window" 573 16  # the best spans
screenshot "$shots/stats-week1-bestspan.png"
click "$window" 495 317  # game 5's icon
screenshot "$shots/stats-detail.png"

click "$window" 766 34  # save
save_through_zenity "$documents/stats.png"
screenshot "$E2E_TMP/after-save.png"
differing=$(compare -metric AE "$documents/stats.png" "$E2E_TMP/after-save.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the saved picture differs from the screen in $differing pixels"

click "$window" 650 34  # export
save_through_zenity "$documents/results" "$documents/results.csv"
head -n 1 "$documents/results.csv" | grep -q "^.*day,game,game name," || fail "no table header"
# Eight days of nine games.
[ "$(($(wc -l <"$documents/results.csv") - 1))" = 72 ] || fail "not 72 rows of results"

click "$window" 42 42  # stop: back to the overview
screenshot "$E2E_TMP/overview-again.png"
[ "$(convert "$E2E_TMP/overview-again.png" -format '%[hex:p{444,34}]' info:)" != \
  "$(convert "$E2E_TMP/overview-again.png" -format '%[hex:p{481,34}]' info:)" ] ||
  fail "stop did not lead back to the overview"
# By keys alone: Space walks stop, save, print, export, the two kinds, the
# six weeks and on to the third game; Enter opens it, and Enter on the first
# place of the detail, stop, leads back.
press "$window" space space space space space space space space space space space space space space space
press "$window" Return
screenshot "$shots/stats-keys-detail.png"
[ "$(convert "$shots/stats-keys-detail.png" -format '%[hex:p{444,34}]' info:)" = FFFFFF ] ||
  fail "Enter on the third game did not open its detail"
press "$window" space Return
screenshot "$E2E_TMP/overview-by-keys.png"
[ "$(convert "$E2E_TMP/overview-by-keys.png" -format '%[hex:p{444,34}]' info:)" != FFFFFF ] ||
  fail "Enter on stop did not lead back to the overview"
press "$window" Escape
settle
screenshot "$E2E_TMP/settings.png"
[ "$(convert "$E2E_TMP/settings.png" -format '%[hex:p{400,5}]' info:)" != FFFFFF ] ||
  fail "Escape did not lead back to the settings"
kill "$pid"
wait "$pid" || true

echo swedish >data/lang.txt
./velmora window &
pid=$!
window=$(program_window)
open_statistics "$window"
xdotool mousemove --window "$window" $((10 + AREA_X)) $((590 + AREA_Y))
sleep 0.5
screenshot "$shots/stats-swedish.png"
kill "$pid"
wait "$pid" || true
echo "statistics: weeks, detail, saved picture equal to the screen, exported table"
