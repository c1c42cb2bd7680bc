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
