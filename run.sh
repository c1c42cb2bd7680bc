#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and starts Velmora.
# Any arguments are passed to the program as its switches (debug, window, ...).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
exec ./build/runtime/velmora "$@"
