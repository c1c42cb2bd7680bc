#!/usr/bin/env bash
# The real program under Xvfb: it opens its window, runs its frame loop, goes
# from the splash to the login screen and, when Escape is pressed there, ends
# in order with exit code 0, windowed and with the display mode switch tried.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_xvfb 1024x768x24
runtime_copy "$1"
cd "$RUN_DIR"

for switches in "window" ""; do
  ./velmora $switches &
  pid=$!
  window=$(program_window)
  sleep 9  # the splash
  press "$window" Escape
  timeout 10 tail --pid="$pid" -f /dev/null
  wait "$pid"
  echo "ended in order with switches '$switches'"
done
