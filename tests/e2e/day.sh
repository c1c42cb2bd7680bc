# Shared steps of the whole-day tests, by keys alone and by one switch: a
# profile prepared as after five earlier training days, playing a game's run
# to its end through the target rings, and the checks of what the day and
# the diploma left in the files.
# Usage: source xvfb.sh; source velmora.sh; source day.sh

GAME_WORDS=(- cans treasure pariswheel thecircle thepond ghosthouse space paint zoo)
ROUNDS=8

# A level-1 profile after five training days, last trained on an old date,
# with coins in the bag; "switch" sets one-switch scanning with a one-second
# step, "keys" the default two contacts. The games given make up the plan
# (all nine when none are given), as the settings' game selection would.
write_trained_profile() {  # name password coins keys|switch [game...]
  local game plan=(1 2 3 4 5 6 7 8 9)
  [ $# -gt 4 ] && plan=("${@:5}")
  mkdir -p data/profiles
  {
    printf '\xEF\xBB\xBF'
    printf '%s\r\n' "$1" "$2" 1 F 1 01/05/26 -
    printf '%s\r\n' - 01/01/26 01/02/26 01/03/26 01/04/26 01/05/26
    for _ in $(seq 19); do printf -- '-\r\n'; done
    printf '0\r\n'
    printf '5\r\n0\r\n0\r\n'  # the training day
    for game in 1 2 3 4 5 6 7 8 9; do
      printf '5\r\n3\r\n%s\r\n' "$([ "$game" = 6 ] && echo 1 || echo 0)"
    done
    printf '%s\r\n' "$3" "$ROUNDS" 25
  } >"data/profiles/$1.pro"
  local onecontact=0
  [ "$4" = switch ] && onecontact=1
  {
    printf '\xEF\xBB\xBF'
    # sound music usestop userabbit reward showcorrect onecontact extraframe;
    # the extra frame shows in screenshots where the ring put the pointer.
    printf '%s\r\n' 1 1 1 1 1 0 "$onecontact" 1
    printf '1\r\n'
    for game in 1 2 3 4 5 6 7 8 9; do
      [[ " ${plan[*]} " == *" $game "* ]] && printf '1\r\n' || printf '0\r\n'
    done
    printf '%s\r\n' 1 0.2 0 0  # scantime, the real setting, visual, senior
  } >"data/profiles/$1.opt"
}

# Keys alone: Space steps the ring and Enter chooses, over and over, until
# the run has ended. Space finds the start button while a trial waits to
# start (a second Space when it went to the stop button first) and an item
# while an answer is awaited; elsewhere both keys do nothing. The picture
# given is taken as the ring reaches the first item to answer with.
play_by_keys() {  # window name game [picture]
  local _ shot=${4:-} before
  for _ in $(seq 600); do
    [ "$(game_days "$2" "$3")" = 6 ] && return 0
    before=$(pointer_at)
    xdotool key --window "$1" space
    sleep 0.15
    if pointer_in $STOP_BUTTON; then
      xdotool key --window "$1" space
      sleep 0.15
    elif [ -n "$shot" ] && [ "$(pointer_at)" != "$before" ] && ! pointer_in $START_BUTTON; then
      screenshot "$shot"
      shot=
    fi
    xdotool key --window "$1" Return
    sleep 0.3
  done
}

# One switch: the rings step by themselves, and the switch is pressed as the
# pointer arrives somewhere: on the start button while a trial waits, on an
# item while an answer is awaited; never on the stop button. The picture
# given is taken as the scanning reaches the first item to answer with.
play_by_switch() {  # window name game [picture]
  local _ shot=${4:-} before now
  before=$(pointer_at)
  for _ in $(seq 4000); do
    [ "$(game_days "$2" "$3")" = 6 ] && return 0
    sleep 0.05
    now=$(pointer_at)
    if [ "$now" != "$before" ] && ! pointer_in $STOP_BUTTON; then
      if [ -n "$shot" ] && ! pointer_in $START_BUTTON; then
        screenshot "$shot"
        shot=
      fi
      xdotool key --window "$1" Return
    fi
    before=$now
  done
}

# Every game of the plan was played once more today, each run to its last round.
check_played_day() {  # name [game...]
  local game trials plan=(1 2 3 4 5 6 7 8 9)
  [ $# -gt 1 ] && plan=("${@:2}")
  for game in "${plan[@]}"; do
    [ "$(game_days "$1" "$game")" = 6 ] || fail "game $game: $(game_days "$1" "$game") days"
    trials=$(logged_trials "$1" "${GAME_WORDS[$game]}")
    [ "$trials" = $ROUNDS ] || fail "${GAME_WORDS[$game]}: $trials trials logged"
  done
  [ "$(pro_line "$1" 34)" = 6 ] || fail "the training day is $(pro_line "$1" 34), not 6"
}

# One sticker of the sixth day's diploma (the second block) was bought and placed.
check_sticker_bought() {  # name coins-before
  [ "$(pro_line "$1" 64)" = $(($2 - 17)) ] ||
    fail "$2 coins less a sticker's 17 should be left: $(pro_line "$1" 64)"
  local placed
  placed=$(tr -d '\r' <"data/profiles/$1.1dp" | sed 's/^\xEF\xBB\xBF//' |
    awk 'NR % 4 == 2 && $0 == 1' | wc -l)
  [ "$placed" = 1 ] || fail "the diploma holds $placed placed stickers"
}
