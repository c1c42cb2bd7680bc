#!/usr/bin/env bash
# The real program under Xvfb: it opens its window, runs its frame loop and,
# with no scene left to build, ends in order with exit code 0, windowed and
# with the display mode switch tried.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768x24

for switches in "window" ""; do
  timeout 20 "$program" $switches
  echo "ended in order with switches '$switches'"
done
