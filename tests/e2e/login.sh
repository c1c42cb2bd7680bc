#!/usr/bin/env bash
# The real program under Xvfb: from the splash to the login screen, which
# lists the built-in profiles; a profile is made and selected with the mouse,
# another one with the keyboard alone, and the second one logs in through the
# password screen to the menu, opens the cans game and leaves it again, and
# stops the visit. Screenshots of every screen go to the shots folder.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"
profiles=data/profiles

./velmora window &
pid=$!
window=$(program_window)
sleep 9.5
[ -f $profiles/Demo.pro ] && [ -f $profiles/Guest.pro ] || fail "no built-in profiles"
screenshot "$shots/login.png"

# The mouse: new profile, a name, the girl, OK.  The login window is at
# (205, 85), the new-profile window at (200, 150).
click "$window" 541 201
settle
screenshot "$shots/newprofile-empty.png"
click "$window" 260 209
type_text "$window" "Mia"
click "$window" 307 277
click "$window" 557 407
settle
[ -f $profiles/Mia.pro ] || fail "Mia was not created"
[ "$(pro_line Mia 4)" = F ] || fail "Mia is not a girl"
click "$window" 400 300  # Mia is the third row
screenshot "$shots/login-mia.png"

# The keyboard alone. Demo, Guest, Mia, then the buttons: the second is new profile.
press "$window" space space space space space Return
type_text "$window" "Kai"
press "$window" Tab
type_text "$window" "pw"
press "$window" Tab
screenshot "$shots/newprofile-keyboard.png"
# From level 1 the ring goes on to 10 rounds, boy, girl, the weeks, cancel, OK.
press "$window" space space space space space space space space space space space space Return
[ -f $profiles/Kai.pro ] || fail "Kai was not created"
[ "$(pro_line Kai 2)" = pw ] || fail "Kai has no password"
# Demo, Guest, Kai, Mia: Kai is the third row; the log-in button comes after Mia.
press "$window" space space space Return
screenshot "$shots/login-kai.png"
press "$window" space space Return
screenshot "$shots/password.png"
type_text "$window" "pw"
press "$window" Return
sleep 1
screenshot "$shots/menu.png"

# The cans, the first card; Escape before the start asks, Tab and Enter say yes.
click "$window" 155 135
sleep 1.5
screenshot "$shots/cans-start.png"
press "$window" Escape
screenshot "$shots/cans-stop-question.png"
press "$window" Tab Return
sleep 1
[ "$(pro_line Kai 37)" = 1 ] || fail "leaving the cans did not count the game run"
screenshot "$shots/menu-after-cans.png"
# The other games are left for today: the question again, yes, then the login.
press "$window" Escape Tab Return
settle

# The number-test button opens the test; Escape before its first trial asks,
# Tab and Enter say yes, and the login screen comes back.
click "$window" 541 408
settle
kill -0 "$pid" || fail "the number-test button ended the program"
screenshot "$shots/login-numbertest.png"
press "$window" Escape Tab Return
settle

# A name longer than the login list shows is cut as it is typed; a double
# click on OK makes the profile once, and its second click (on the login's
# number-test button at the same place) does nothing.
click "$window" 541 201
settle
click "$window" 260 209
type_text "$window" "Maximiliana-Charlotta von Wolkenstein-Rodenegg und Trostburg"
xdotool mousemove --window "$window" $((557 + AREA_X)) $((407 + AREA_Y)) click --repeat 2 --delay 120 1
sleep 0.5
kill -0 "$pid" || fail "the double click on OK ended the program"
[ -f "$profiles/Maximiliana-Char.pro" ] || fail "the long name was not cut to the list's width"
screenshot "$shots/login-long-name.png"
press "$window" Escape
timeout 10 tail --pid="$pid" -f /dev/null
wait "$pid" || fail "the program failed"
echo "profiles made and selected with the mouse and with the keyboard; menu and cans reached"
