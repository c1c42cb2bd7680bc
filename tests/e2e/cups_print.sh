#!/usr/bin/env bash
# Printing from the statistics screen of the real program through a real
# CUPS scheduler of the test's own: its own configuration, spool, state and
# log folders and a Unix socket (no network port, no root needed), made the
# default server for this test alone. First without any queue: the screen
# shows that printing failed and nothing is spooled. Then with a PDF queue
# writing to a file, made the default destination: one page arrives under
# the profile's name, and rendered it shows the screen's graphs; the diploma
# printer's page follows it to the same queue.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
here=$(realpath "$(dirname "$0")")
source "$here/xvfb.sh"
source "$here/velmora.sh"
source "$here/stats_profile.sh"
export PATH="$PATH:/usr/sbin:/sbin"
for tool in cupsd lpadmin lpstat cupsaccept cupsenable pdfinfo pdftoppm python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-packages.sh installs it"
done
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -f "$ppd" ] || fail "$ppd is missing (cups-filters)"

start_e2e "$program" "$shots"
export HOME="$E2E_TMP/home"  # no lpoptions of the user's choose a printer
mkdir -p "$HOME"

# --- the private scheduler ---------------------------------------------------
cups="$E2E_TMP/cups"
mkdir -p "$cups"/{conf,spool,cache,state,logs,tmp,out}
# Run as root, the scheduler hands the jobs to filters running as lp.
chmod 755 "$E2E_TMP" "$cups"
chmod 1777 "$cups/tmp" "$cups/out"
cat >"$cups/conf/cupsd.conf" <<CONF
Listen $cups/cups.sock
Browsing No
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$cups/conf/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $cups/conf
RequestRoot $cups/spool
StateDir $cups/state
CacheDir $cups/cache
TempDir $cups/tmp
AccessLog $cups/logs/access_log
ErrorLog $cups/logs/error_log
PageLog $cups/logs/page_log
CONF
cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" >"$cups/logs/stdout" 2>&1 &
cupsd_pid=$!
trap 'kill $cupsd_pid 2>/dev/null || true; kill $XVFB_PID 2>/dev/null || true; rm -rf "$E2E_TMP"' EXIT
export CUPS_SERVER="$cups/cups.sock"
unset PRINTER LPDEST
for _ in $(seq 200); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.05
done
lpstat -r | grep -q "is running" || { cat "$cups/logs/stdout" >&2; fail "cupsd did not start"; }

# Polls a command until it succeeds (up to 30 s).
wait_until() {
  for _ in $(seq 300); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The guest's statistics, with the pointer out of the way.
start_statistics() {
  ./velmora window &
  pid=$!
  window=$(program_window)
  give_guest_statistics
  log_in_guest "$window"
  press "$window" F1
  settle
  click "$window" 122 42  # the settings' statistics button
  settle
  xdotool mousemove --window "$window" $((10 + AREA_X)) $((590 + AREA_Y))
  sleep 0.5
}
stop_program() {
  kill "$pid"
  wait "$pid" || true
}
PRINT_X=708 PRINT_Y=34

# --- no queue at all -----------------------------------------------------------
start_statistics
click "$window" $PRINT_X $PRINT_Y
xdotool mousemove --window "$window" $((10 + AREA_X)) $((590 + AREA_Y))
sleep 0.5
screenshot "$shots/stats-printing-failed.png"
# The notice: black on pale yellow in the middle of the screen.
[ "$(convert "$shots/stats-printing-failed.png" -format '%[hex:p{400,290}]' info:)" = FFFFE1 ] ||
  [ "$(convert "$shots/stats-printing-failed.png" -format '%[hex:p{400,305}]' info:)" = FFFFE1 ] ||
  fail "no notice that printing failed"
[ -z "$(lpstat -W all -o 2>/dev/null)" ] || fail "a job was spooled without a printer"
[ -z "$(ls "$cups/spool" | grep '^[cd]0' || true)" ] || fail "something lies in the spool"
stop_program

# --- a PDF queue as the default destination ------------------------------------
# (lpadmin warns that printer drivers are deprecated; the PPD still works.)
lpadmin -p Test -v "file://$cups/out/page.pdf" -P "$ppd" 2>/dev/null
lpadmin -d Test
cupsaccept Test
cupsenable Test
lpstat -d | grep -q "destination: Test" || fail "Test is not the default"

start_statistics
screenshot "$E2E_TMP/screen.png"
click "$window" $PRINT_X $PRINT_Y
# The page log has a line per job once it is printed: its pages and its name.
wait_until grep -q " total " "$cups/logs/page_log" || fail "no job was printed"
stop_program
grep -q "^Test [^ ]* 1 .* total 1 - [^ ]* Guest " "$cups/logs/page_log" ||
  { cat "$cups/logs/page_log" >&2; fail "not one page under the name Guest"; }
[ "$(lpstat -W completed -o Test | wc -l)" = 1 ] || fail "not exactly one job"
grep -q "^Pages: *1$" <(pdfinfo "$cups/out/page.pdf") || fail "not one page"

pdftoppm -r 144 -singlefile "$cups/out/page.pdf" "$E2E_TMP/page"
convert "$E2E_TMP/page.ppm" "$shots/stats-printed-page.png"
convert "$E2E_TMP/screen.png" "$E2E_TMP/screen.ppm"
python3 "$here/page_matches_screen.py" "$E2E_TMP/page.ppm" "$E2E_TMP/screen.ppm" ||
  fail "the printed page does not show the screen"

# --- the diploma printer's page, to the same queue -----------------------------
./velmora window &
pid=$!
window=$(program_window)
log_in_guest "$window"
press "$window" F1
settle
click "$window" 682 122  # the settings' diplomas button
settle
click "$window" 34 128   # print
wait_until test "$(grep -c " total " "$cups/logs/page_log")" = 2 || fail "no diploma page was printed"
stop_program
[ "$(grep -c "^Test [^ ]* [0-9]* .* total 1 - [^ ]* Guest " "$cups/logs/page_log")" = 2 ] ||
  { cat "$cups/logs/page_log" >&2; fail "the diplomas are not one page under the name Guest"; }
pdftoppm -r 72 -singlefile "$cups/out/page.pdf" "$E2E_TMP/diplomas"
convert "$E2E_TMP/diplomas.ppm" "$shots/diplomaprinter-printed-page.png"
# The first diploma's jungle green covers a good part of the page.
python3 - "$E2E_TMP/diplomas.ppm" <<'PY' || fail "the printed page does not show the diplomas"
import sys
data = open(sys.argv[1], "rb").read()
fields = data.split(maxsplit=4)
pixels = fields[4]
green = sum(1 for i in range(0, len(pixels) - 2, 3)
            if pixels[i + 1] > pixels[i] + 30 and pixels[i + 1] > pixels[i + 2] + 30)
sys.exit(0 if green > len(pixels) // 3 // 50 else 1)
PY
echo "printing: no queue reported on screen; one page named Guest showing the graphs, one with the diplomas"
