#!/usr/bin/env bash
# The real program under Xvfb opens with the splash: the background and the
# title picture of the chosen language, for about eight seconds, then the
# login screen, where Escape ends it. Runs once in English and once in a copy
# of the runtime folder whose data\lang.txt chooses Swedish, and leaves the
# screenshots in the shots folder given as second argument.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_xvfb 1024x768x24
runtime_copy "$program"
mkdir -p "$shots"

below_title="700x300+50+280"
title="500x160+150+40"

# Runs the program in folder: the splash at 3 s into shot, still the splash
# at 6.5 s, the login screen at 10 s; then Escape ends it.
show_splash() {  # folder shot
  (cd "$1" && exec ./velmora window) &
  local pid=$!
  local window
  window=$(program_window)
  sleep 3
  screenshot "$2"
  sleep 3.5
  screenshot "$E2E_TMP/later.png"
  local moved
  moved=$(differing_pixels "$2" "$E2E_TMP/later.png" "800x600+0+0")
  [ "$moved" -lt 100 ] || { echo "the splash ended before 6 s" >&2; return 1; }
  sleep 3.5
  screenshot "$E2E_TMP/login.png"
  moved=$(differing_pixels "$2" "$E2E_TMP/login.png" "390x430+205+85")
  [ "$moved" -gt 50000 ] || { echo "no login screen after the splash" >&2; return 1; }
  press "$window" Escape
  timeout 10 tail --pid="$pid" -f /dev/null
  wait "$pid" || { echo "the program failed" >&2; return 1; }
}

show_splash "$RUN_DIR" "$shots/splash-english.png"
background="$RUN_DIR/gfx/splash/background.png"
off=$(differing_pixels "$shots/splash-english.png" "$background" "$below_title")
[ "$off" -lt 100 ] || { echo "the background is not on screen ($off pixels differ)" >&2; exit 1; }
on=$(differing_pixels "$shots/splash-english.png" "$background" "$title")
[ "$on" -gt 5000 ] || { echo "no title over the background ($on pixels differ)" >&2; exit 1; }

# A runtime folder of its own whose language is Swedish.
swedish="$E2E_TMP/swedish"
cp -a "$RUN_DIR" "$swedish"
printf 'Swedish\r\n' >"$swedish/data/lang.txt"
show_splash "$swedish" "$shots/splash-swedish.png"
changed=$(differing_pixels "$shots/splash-english.png" "$shots/splash-swedish.png" "$title")
[ "$changed" -gt 1000 ] || { echo "the Swedish title looks like the English one" >&2; exit 1; }
echo "splash shown in English and Swedish, then the login screen"
