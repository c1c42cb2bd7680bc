#!/usr/bin/env bash
# The real dialogs' file choosers under Xvfb and openbox, driven by xdotool.
# zenity opens above the program's window, which covers the screen and stays
# drawn, dimmed, behind it; an absolute path typed into zenity comes back from
# ChooseFileToOpen and ChooseFileToSave, and Escape cancels. Without zenity on
# PATH the program's own path box takes what is typed into it. Screenshots of
# both choosers go to the shots folder given as second argument.
set -euo pipefail
chooser=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768x24
mkdir -p "$shots"
openbox --sm-disable >/dev/null 2>&1 &  # it ends with the X server
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
documents="$HOME/Documents"
mkdir -p "$documents" "$E2E_TMP/nobin"
touch "$documents/photo.png"

# Polls a command until it prints something (up to 60 s, for a busy machine)
# and prints its first line.
wait_for() {
  local out
  for _ in $(seq 600); do
    out=$("$@" 2>/dev/null | head -n 1) || true
    if [ -n "$out" ]; then
      echo "$out"
      return 0
    fi
    sleep 0.1
  done
  echo "timed out waiting for: $*" >&2
  return 1
}

start_chooser() {  # open|save [suggested name]
  "$chooser" "$@" >"$E2E_TMP/answer" &
  CHOOSER_PID=$!
}

# Starts the chooser and waits for its zenity window; ZENITY_WINDOW is the
# window, with the keyboard. On a loaded machine GTK now and then never maps
# the window: the chooser is then started once more afresh.
zenity_chooser() {  # open|save [suggested name]
  local attempt window
  for attempt in 1 2; do
    start_chooser "$@"
    if window=$(wait_for xdotool search --onlyvisible --class zenity); then
      xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
      ZENITY_WINDOW=$window
      return 0
    fi
    pkill -P "$CHOOSER_PID" 2>/dev/null || true
    kill "$CHOOSER_PID" 2>/dev/null || true
    wait "$CHOOSER_PID" 2>/dev/null || true
  done
  exit 1
}

expect_answer() {  # what expected
  wait "$CHOOSER_PID"
  local got
  got=$(cat "$E2E_TMP/answer")
  [ "$got" = "$2" ] || { echo "$1: got '$got', expected '$2'" >&2; exit 1; }
  echo "$1: $got"
}

brightness() {  # picture region
  convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# zenity: open by typing an absolute path.
zenity_chooser open
window=$ZENITY_WINDOW
sleep 1  # only for the screenshot: let the chooser finish painting
import -window root "$E2E_TMP/zenity.png"
cp "$E2E_TMP/zenity.png" "$shots/file-chooser-zenity.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The chooser is on top: its middle is light, unlike the program's darker frame.
inside=$(brightness "$E2E_TMP/zenity.png" "100x100+$((X + WIDTH / 2 - 50))+$((Y + HEIGHT / 2 - 50))")
awk -v b="$inside" 'BEGIN { exit !(b > 0.6) }' || { echo "zenity is not on top ($inside)" >&2; exit 1; }
xdotool type --delay 40 "$documents/photo.png"
xdotool key Return
expect_answer "zenity, open" "$documents/photo.png"

# zenity: save under a typed absolute path in place of the suggested name.
zenity_chooser save "picture.png"
xdotool key ctrl+a
xdotool type --delay 40 "$documents/saved.png"
xdotool key Return
expect_answer "zenity, save" "$documents/saved.png"

# zenity: Escape cancels.
zenity_chooser open
xdotool key Escape
expect_answer "zenity, cancel" "(cancelled)"

# No zenity: the program's own path box, starting in the documents folder.
PATH="$E2E_TMP/nobin" start_chooser open
window=$(wait_for xdotool search --onlyvisible --name '^Velmora$')
xdotool windowfocus --sync "$window"
xdotool type --delay 40 "photo.png"
sleep 1  # only for the screenshot: let the typing show
import -window root "$shots/file-chooser-path-box.png"
xdotool key Return
expect_answer "path box, open" "$documents/photo.png"

PATH="$E2E_TMP/nobin" start_chooser save "new.png"
window=$(wait_for xdotool search --onlyvisible --name '^Velmora$')
xdotool windowfocus --sync "$window"
xdotool key Return
expect_answer "path box, save" "$documents/new.png"
