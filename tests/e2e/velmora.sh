# Shared steps of the end-to-end tests: a private copy of the runtime folder
# to run the program in, and driving its window with xdotool.
# Usage: source xvfb.sh; source velmora.sh; start_xvfb ...; runtime_copy PROGRAM

# The usual start of a test: Xvfb, a runtime folder of its own as the working
# folder, and the shots folder made.
start_e2e() {  # program shots
  start_xvfb 1024x768x24
  runtime_copy "$1"
  mkdir -p "$2"
  cd "$RUN_DIR"
}

# A runtime folder of our own, so the test's profiles never mix with others:
# the program and its data copied, the pictures and sounds linked.
runtime_copy() {  # program
  local runtime
  runtime=$(dirname "$(realpath "$1")")
  RUN_DIR="$E2E_TMP/run"
  mkdir -p "$RUN_DIR"
  cp "$runtime/velmora" "$RUN_DIR/"
  for folder in gfx sfx speech; do ln -s "$runtime/$folder" "$RUN_DIR/$folder"; done
  cp -r "$runtime/data" "$RUN_DIR/data"
  rm -rf "$RUN_DIR/data/profiles"
}

# The program's window, once it is visible.
program_window() {
  xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1
}

# The window covers the 1024 x 768 screen, with the 800 x 600 area centred on black.
AREA_X=112
AREA_Y=84

click() {  # window x y   (pixels of the 800 x 600 area)
  xdotool mousemove --window "$1" $(($2 + AREA_X)) $(($3 + AREA_Y)) click 1
  sleep 0.3
}

# Keys to the window; the pointer goes into it first, as focus follows it.
press() {  # window key...
  local window=$1
  shift
  for key in "$@"; do
    xdotool key --window "$window" "$key"
    sleep 0.15
  done
  sleep 0.3
}

# Past the splash (unless told to wait less), the guest logs in and the menu shows.
log_in_guest() {  # window [seconds of splash]
  sleep "${2:-9.5}"
  click "$1" 400 205  # Guest, the second row
  click "$1" 541 132  # log in
  sleep 1
}

# A new screen takes no click in its first half second (the second click of
# a double click lands on nothing); wait for it as a person would.
settle() {
  sleep 0.6
}

type_text() {  # window text
  xdotool type --window "$1" --delay 60 "$2"
  sleep 0.3
}

screenshot() {  # file
  import -window root "$E2E_TMP/screen.png"
  convert "$E2E_TMP/screen.png" -crop 800x600+$AREA_X+$AREA_Y +repage "$1"
}

# How many pixels of a region differ between two pictures of the 800 x 600 area.
differing_pixels() {  # picture picture region
  convert "$1" -crop "$3" +repage "$E2E_TMP/a.png"
  convert "$2" -crop "$3" +repage "$E2E_TMP/b.png"
  compare -metric AE -fuzz 4% "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true
}

fail() {
  echo "$1" >&2
  exit 1
}

# Line n of a stored profile file, without its CR LF and byte-order mark.
pro_line() {  # name n
  sed -n "$2p" "data/profiles/$1.pro" | tr -d '\r' | sed 's/^\xEF\xBB\xBF//'
}

# A game's played days (game 1..9) as the profile's main file keeps them.
game_days() {  # name game
  pro_line "$1" $((34 + 3 * $2))
}

# Waits until a game's run has ended and its day reached the file; false when
# it has not within the seconds given.
wait_for_game_day() {  # name game days seconds
  local _
  for _ in $(seq $(($4 * 5))); do
    [ "$(game_days "$1" "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  [ "$(game_days "$1" "$2")" = "$3" ]
}

# The trials of one game (its folder word) in a profile's trial log.
logged_trials() {  # name game-word
  [ -f "data/profiles/$1.csv" ] || { echo 0; return; }
  cut -d, -f2 "data/profiles/$1.csv" | grep -cx "$2" || true
}

# The pointer in pixels of the 800 x 600 area: "x y". Only read, never moved:
# the keyboard and switch tests watch where the program's target ring put it.
pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  echo "$((X - AREA_X)) $((Y - AREA_Y))"
}

pointer_in() {  # x0 y0 x1 y1   (the area's pixels, both corners inside)
  local x y
  read -r x y < <(pointer_at)
  [ "$x" -ge "$1" ] && [ "$x" -le "$3" ] && [ "$y" -ge "$2" ] && [ "$y" -le "$4" ]
}

# Steps a screen's target ring with Space until the pointer is on the place
# given, as a keyboard user watches where the highlight went. At least one
# step: a pointer that merely rests there has not been put there by the ring.
ring_to() {  # window x0 y0 x1 y1
  local _
  for _ in $(seq 24); do
    xdotool key --window "$1" space
    sleep 0.25
    pointer_in "$2" "$3" "$4" "$5" && return 0
  done
  fail "the target ring never reached $2,$3 $4,$5"
}

# One switch: waits until the scanning ring puts the pointer on the place
# given and presses the switch (Enter) as it arrives, a whole step before the
# ring moves on.
switch_on() {  # window x0 y0 x1 y1 [seconds]
  local _ before now
  before=$(pointer_at)
  for _ in $(seq $((${6:-30} * 20))); do
    sleep 0.05
    now=$(pointer_at)
    if [ "$now" != "$before" ] && pointer_in "$2" "$3" "$4" "$5"; then
      xdotool key --window "$1" Return
      sleep 0.3
      return 0
    fi
    before=$now
  done
  fail "the scanning never reached $2,$3 $4,$5"
}

# Places the target rings put the pointer on, as rectangles of the area
# (x0 y0 x1 y1) for ring_to and switch_on.
LOGIN_FIRST_ROW="235 115 484 170"
LOGIN_BUTTON="514 105 569 160"
LOGIN_END_BUTTON="233 442 288 497"
STOP_BUTTON="10 20 74 84"        # the menu's, a game's and the diploma's
START_BUTTON="10 523 130 587"    # a game's
MENU_BAG="660 460 800 600"
DIPLOMA_COLUMN="600 0 800 470"   # the stickers still to buy

menu_game_button() {  # game 1..9: the menu's 3 x 3 grid of 170 x 150 cards
  local x=$((70 + ($1 - 1) % 3 * 225)) y=$((60 + ($1 - 1) / 3 * 150))
  echo "$x $y $((x + 170)) $((y + 150))"
}

# The login screen, once the splash has had its eight seconds.
wait_for_login_screen() {
  sleep 9.5
}

# The program ended by itself, in order, within a few seconds.
wait_for_exit() {  # pid
  local _
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$1" 2>/dev/null && fail "the program did not end"
  wait "$1" || fail "the program ended with an error"
}

# In a game started with "debug": skip to the last round (Right) and answer
# its trial right (numeric-pad plus), once.
debug_finish_round() {  # window
  for _ in $(seq 10); do xdotool key --window "$1" Right; sleep 0.05; done
  for _ in $(seq 12); do xdotool key --window "$1" KP_Add; sleep 0.1; done
}
