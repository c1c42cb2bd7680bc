#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# but only when one of them is missing, so a ready machine starts at once.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev libcups2-dev libfontconfig1-dev
  fonts-liberation2 fonts-dejavu-core
  espeak-ng festival festvox-us-slt-hts sox lame
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool openbox x11-utils imagemagick zenity
  cups-daemon cups-client cups-filters poppler-utils
  inotify-tools
  dpkg-dev file desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
