#!/usr/bin/env bash
# The program's cost as a user's machine sees it: the real program under Xvfb,
# its CPU share and the X server's on a still login screen, a still menu and
# the cans game demonstrating, the time from exec to its first frame, and
# the time from a click to the first frame of the next scene.
# Usage: bench/measure-under-x.sh build/runtime/velmora
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../tests/e2e/xvfb.sh"
source "$here/../tests/e2e/velmora.sh"
start_xvfb 1024x768x24
runtime_copy "$1"
cd "$RUN_DIR"

ticks() {  # pid: its user and system time so far, in clock ticks
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Percent of one core that the program and the X server take over 10 s.
cpu_share() {  # label
  local program_before server_before
  program_before=$(ticks "$pid")
  server_before=$(ticks "$XVFB_PID")
  sleep 10
  local hz
  hz=$(getconf CLK_TCK)
  echo "$1: program $(( ($(ticks "$pid") - program_before) * 100 / (10 * hz) )) %," \
    "X server $(( ($(ticks "$XVFB_PID") - server_before) * 100 / (10 * hz) )) % of one core"
}

started=$(date +%s%3N)
VELMORA_REPORT_FRAMES=1 ./velmora window 2>"$E2E_TMP/report" &
pid=$!
window=$(program_window)
sleep 9.5  # the splash
cpu_share "still login screen"
log_in_guest "$window" 0
cpu_share "still menu"
click "$window" 155 135  # the cans
sleep 1.5
press "$window" Return
sleep 3
cpu_share "cans demonstrating"
echo "resident memory: $(awk '/VmRSS/ { print $2 / 1024 " MB" }' "/proc/$pid/status")"
kill "$pid"  # SDL turns it into a quit: the program ends in order and reports
wait "$pid" || true
first=$(sed -n 's/^first frame at \([0-9]*\) ms.*/\1/p' "$E2E_TMP/report")
echo "exec to first frame: $((first - started)) ms"
sed -n 's/^scene \(.*\)/scene \1/p' "$E2E_TMP/report"
