#!/usr/bin/env bash
# The real program under Xvfb, started with "debug": the number test is
# opened from the login screen, its first trial is heard and answered on the
# keys with the digits of its file, the debug key (numeric-pad plus, a right
# trial a press) plays the rest, the grade is shown, and the test goes back to
# the login screen by itself, where Escape ends the program. The test writes
# no profile. Screenshots of its phases go to the shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"

./velmora window debug &
pid=$!
window=$(program_window)
sleep 9.5
touch "$E2E_TMP/before-test"
click "$window" 541 408  # the number test
settle
screenshot "$shots/numbertest-phase0.png"
press "$window" Return
sleep 7.5
screenshot "$shots/numbertest-demonstration.png"
sleep 5.5  # the second digit, 2 s, then the keypad
screenshot "$shots/numbertest-response.png"
for digit in $(tr -d '\r' < data/testnumbers/fw1a.txt | sed 's/^\xEF\xBB\xBF//'); do
  press "$window" "$digit"
  sleep 0.3
done
screenshot "$shots/numbertest-verdict.png"
for _ in $(seq 17); do
  press "$window" KP_Add
done
sleep 1
screenshot "$shots/numbertest-grade.png"
sleep 6.5   # the grade stays six seconds
screenshot "$shots/numbertest-back-at-login.png"
press "$window" Escape  # on the login screen this ends the program
timeout 10 tail --pid="$pid" -f /dev/null || fail "not back at the login screen"
wait "$pid" || fail "the program failed"
changed=$(find data/profiles -type f -newer "$E2E_TMP/before-test" ! -name '*.csv')
[ -z "$changed" ] || fail "the test wrote profile files: $changed"
echo "the number test from the login screen to its grade and back"
