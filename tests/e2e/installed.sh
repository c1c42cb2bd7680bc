#!/usr/bin/env bash
# The Debian package: cpack builds it from the build folder given as first
# argument, it is unpacked into a scratch root (never into the system), its
# layout is checked, and the scratch root is made read-only. The INSTALLED
# program then starts under Xvfb from an empty working folder with a home of
# its own: the splash and the login show their pictures, the guest logs in to
# the menu, the profiles land in $XDG_DATA_HOME/velmora/profiles/ and nothing
# is written anywhere else. Screenshots go to the shots folder.
set -euo pipefail
build=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_xvfb 1024x768x24
mkdir -p "$shots"

# --- the package -------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$E2E_TMP/pack" >"$E2E_TMP/cpack.log" ||
  { cat "$E2E_TMP/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$E2E_TMP"/pack/velmora_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || fail "the package is not called velmora"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "no section"
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libcairo2 libcups2 fonts-liberation2; do
  dpkg-deb -f "$deb" Depends | grep -q "$library" || fail "the package does not depend on $library"
done

root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
[ -x "$root/usr/bin/velmora" ] || fail "no usr/bin/velmora"
for folder in gfx sfx speech data; do
  [ -d "$share/velmora/$folder" ] || fail "no share/velmora/$folder"
done
[ -f "$share/velmora/CREDITS.md" ] || fail "no CREDITS.md"
[ -f "$share/velmora/data/lang.txt" ] || fail "no data/lang.txt"
[ ! -e "$share/velmora/data/profiles" ] || fail "the package ships a profiles folder"
[ ! -e "$share/velmora/gfx/icons/desktop" ] || fail "the theme's icons are also in gfx"
# The same pictures as the build's runtime folder.
[ "$(cd "$build/runtime/gfx" && find . -path ./icons/desktop -prune -o -type f -print | wc -l)" = \
  "$(cd "$share/velmora/gfx" && find . -type f | wc -l)" ] || fail "pictures differ from the build's"
for size in 16 22 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x$size/apps/org.velmora.Velmora.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "no ${size}px icon"
done
appstreamcli validate-tree --no-net "$root/usr" >"$E2E_TMP/tree.log" 2>&1 ||
  { cat "$E2E_TMP/tree.log" >&2; fail "the installed tree's metainfo does not validate"; }

# --- the installed program, read-only ------------------------------------------
# The scratch root becomes a read-only mount in a mount namespace of the
# program's own (mode bits would not stop root); a user who is not root maps
# themself to root in a user namespace to be allowed the mount.
run_read_only() {  # command...
  local map=()
  [ "$(id -u)" -eq 0 ] || map=(--map-root-user)
  exec unshare --mount "${map[@]}" sh -c \
    'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" && shift && exec "$@"' \
    "$root" _ "$@"
}

home="$E2E_TMP/home"
export HOME="$home" XDG_DATA_HOME="$E2E_TMP/data-home" XDG_CONFIG_HOME="$home/.config"
export VELMORA_REPORT_MISSING=1
mkdir -p "$home" "$E2E_TMP/work"
cd "$E2E_TMP/work"
touch "$E2E_TMP/before"
(run_read_only "$root/usr/bin/velmora" window) 2>"$E2E_TMP/stderr" &
pid=$!
window=$(program_window)
sleep 3
screenshot "$shots/installed-splash.png"
background="$share/velmora/gfx/splash/background.png"
off=$(differing_pixels "$shots/installed-splash.png" "$background" "700x300+50+280")
[ "$off" -lt 100 ] || fail "the splash's background is not on screen ($off pixels differ)"
sleep 6.5
screenshot "$shots/installed-login.png"
moved=$(differing_pixels "$shots/installed-splash.png" "$shots/installed-login.png" "390x430+205+85")
[ "$moved" -gt 50000 ] || fail "no login screen after the splash"
log_in_guest "$window" 0
screenshot "$shots/installed-menu.png"
moved=$(differing_pixels "$shots/installed-login.png" "$shots/installed-menu.png" "800x600+0+0")
[ "$moved" -gt 100000 ] || fail "the guest did not reach the menu"
kill "$pid"
wait "$pid" || true

! grep -i "missing" "$E2E_TMP/stderr" || fail "the installed program misses files"
profiles="$XDG_DATA_HOME/velmora/profiles"
for file in Demo.pro Guest.pro Guest.opt Guest.sta; do
  [ -f "$profiles/$file" ] || fail "no $file in $profiles"
done
[ -z "$(ls -A "$E2E_TMP/work")" ] || fail "the program wrote into its working folder"
[ -z "$(find "$root" -newer "$E2E_TMP/before")" ] || fail "the program wrote into its install"
others=$(find "$home" "$XDG_DATA_HOME" -newer "$E2E_TMP/before" -type f ! -path "$profiles/*")
[ -z "$others" ] || fail "the program wrote elsewhere: $others"
echo "the package installs, and the installed program runs read-only from $share"
