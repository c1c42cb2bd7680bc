#!/usr/bin/env bash
# The real program under Xvfb opens with the splash: the background and the
# title picture of the chosen language, for about eight seconds, then (with no
# login screen to go to) it ends in order. Runs once in English and once in a
# copy of the runtime folder whose data\lang.txt chooses Swedish, and leaves
# the screenshots in the shots folder given as second argument.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
runtime=$(dirname "$program")
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768x24
mkdir -p "$shots"

# The 800 x 600 area sits centred on the 1024 x 768 screen.
area="800x600+112+84"
below_title="700x300+50+280"
title="500x160+150+40"

differing_pixels() {  # picture picture region
  convert "$1" -crop "$3" +repage "$E2E_TMP/a.png"
  convert "$2" -crop "$3" +repage "$E2E_TMP/b.png"
  compare -metric AE -fuzz 4% "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true
}

# Runs the program in folder, screenshots the splash after 3 s into shot.
show_splash() {  # folder shot
  local started=$SECONDS
  "$1/velmora" window &
  local pid=$!
  sleep 3
  import -window root "$E2E_TMP/screen.png"
  convert "$E2E_TMP/screen.png" -crop "$area" +repage "$2"
  sleep 3
  kill -0 "$pid" || { echo "the splash ended before 6 s" >&2; return 1; }
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt 200 ]; do sleep 0.1; waited=$((waited + 1)); done
  wait "$pid" || { echo "the program failed" >&2; return 1; }
  local shown=$((SECONDS - started))
  [ $shown -ge 7 ] && [ $shown -le 14 ] || { echo "the splash stayed $shown s" >&2; return 1; }
}

show_splash "$runtime" "$shots/splash-english.png"
background="$runtime/gfx/splash/background.png"
off=$(differing_pixels "$shots/splash-english.png" "$background" "$below_title")
[ "$off" -lt 100 ] || { echo "the background is not on screen ($off pixels differ)" >&2; exit 1; }
on=$(differing_pixels "$shots/splash-english.png" "$background" "$title")
[ "$on" -gt 5000 ] || { echo "no title over the background ($on pixels differ)" >&2; exit 1; }

# A runtime folder of its own whose language is Swedish.
swedish="$E2E_TMP/swedish"
mkdir -p "$swedish"
cp "$program" "$swedish/"
for folder in gfx sfx speech; do ln -s "$runtime/$folder" "$swedish/$folder"; done
cp -r "$runtime/data" "$swedish/data"
printf 'Swedish\r\n' >"$swedish/data/lang.txt"
show_splash "$swedish" "$shots/splash-swedish.png"
changed=$(differing_pixels "$shots/splash-english.png" "$shots/splash-swedish.png" "$title")
[ "$changed" -gt 1000 ] || { echo "the Swedish title looks like the English one" >&2; exit 1; }
echo "splash shown in English and Swedish"
