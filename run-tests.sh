#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs all tests: the unit
# and scene tests (headless) and the end-to-end tests of the real program
# under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
