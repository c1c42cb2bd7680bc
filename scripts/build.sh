#!/usr/bin/env bash
# Installs what is missing, then configures and builds the program, its tests
# and the runtime folder build/runtime/.
# VELMORA_WERROR=ON turns warnings into errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh
cmake -S . -B build -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
