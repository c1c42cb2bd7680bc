#!/usr/bin/env bash
# Speaks every clip of the language tables into <runtime folder>/speech/.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <runtime folder>" >&2; exit 2; }
