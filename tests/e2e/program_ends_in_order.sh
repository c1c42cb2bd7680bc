#!/usr/bin/env bash
# The real program under Xvfb: it opens its window, runs its frame loop, goes
# from the splash to the login screen and, when Escape is pressed there, ends
# in order with exit code 0, windowed and with the display mode switch tried.
# Windowed it also stays 5 s on the still login screen, and the frames its
# loop presented over the whole run are counted: a still screen presents
# nothing, so a handful is expected (one per scene and splash stage), not the
# 1400 a loop drawing every frame would present.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_xvfb 1024x768x24
runtime_copy "$1"
cd "$RUN_DIR"

for switches in "window" ""; do
  VELMORA_REPORT_FRAMES=1 ./velmora $switches 2>"$E2E_TMP/stderr" &
  pid=$!
  window=$(program_window)
  sleep 9  # the splash
  [ -z "$switches" ] || sleep 5  # the still login screen
  press "$window" Escape
  timeout 10 tail --pid="$pid" -f /dev/null
  wait "$pid"
  frames=$(sed -n 's/^frames presented by the loop: //p' "$E2E_TMP/stderr")
  echo "ended in order with switches '$switches', $frames frames presented"
  [ -n "$frames" ] && [ "$frames" -le 20 ] || fail "a still screen kept presenting: $frames frames"
done
