#!/usr/bin/env bash
# The real program under Xvfb, killed with SIGKILL in the middle of its saves,
# again and again, from a seed printed at the start (VELMORA_KILL_SEED repeats
# a run). inotifywait sees the program's writes in the profiles folder and
# the kill follows a random one of them, so most kills land inside a save.
#
# First the built-in profiles, which every start writes afresh: before each
# start their six files are hand-edited to an old version of that round, and
# after the kill each file must be exactly the old or exactly the fresh one.
# Then a trainee's profile while playing (the debug keys end a run, which
# saves the profile, the statistics and the trial log): after each kill every
# file is the one before or a complete new one, the trial log holds only
# whole lines, and the next start lists the trainee, logs in, shows the menu
# and plays on from the values in the file. Temporary files a kill leaves
# never stop a start, are never listed as profiles and never pile up.
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
seed=${VELMORA_KILL_SEED:-4711}
start_kills=${VELMORA_START_KILLS:-200}
play_kills=${VELMORA_PLAY_KILLS:-3}
# A trainee's kill comes a random 0..most_delay_ms after the first write of a save.
most_delay_ms=${VELMORA_KILL_MOST_MS:-50}
echo "seed $seed (VELMORA_KILL_SEED=$seed repeats this run)"
RANDOM=$seed
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/velmora.sh"
start_e2e "$program" "$shots"
profiles=data/profiles
refs="$E2E_TMP/refs"
mkdir -p "$refs"
built_in=(Demo.pro Demo.opt Demo.sta Guest.pro Guest.opt Guest.sta)
began=$SECONDS

# Watches the profiles folder: one name a line on WATCH, from now on.
watch_profiles() {
  local line
  coproc WATCH { exec inotifywait -m -e create,modify,moved_to --format '%f' "$profiles" 2>&1; }
  while read -r -u "${WATCH[0]}" line && [ "$line" != "Watches established." ]; do :; done
}

stop_watching() {
  kill "$WATCH_PID" 2>/dev/null || true
  wait "$WATCH_PID" 2>/dev/null || true
}

# Starts the program (with the given switches) and kills it at the count-th
# event on a file whose name matches pattern, or at an event matching last,
# whichever comes first, and then after delay ms; false when no event came.
kill_during_save() {  # pattern last count delay switches...
  local pattern=$1 last=$2 count=$3 delay=$4 event seen=0
  shift 4
  watch_profiles
  ./velmora "$@" &
  VELMORA_PID=$!
  while read -r -t 30 -u "${WATCH[0]}" event; do
    [[ "$event" =~ $pattern ]] && seen=$((seen + 1))
    [ "$seen" -ge "$count" ] && break
    [ -n "$last" ] && [[ "$event" =~ $last ]] && break
  done
  if [ "$seen" -gt 0 ] && [ "$delay" -gt 0 ]; then sleep "$(printf '0.%03d' "$delay")"; fi
  kill -KILL "$VELMORA_PID" 2>/dev/null || true
  wait "$VELMORA_PID" 2>/dev/null || true
  stop_watching
  [ "$seen" -gt 0 ]
}

# Keeps a file that failed its check in the shots folder, and fails.
broken() {  # file message
  cp "$1" "$shots/kill-broken-$(basename "$1")"
  fail "$2 (seed $seed)"
}

# Temporary files left behind: only ones named after a profile file, at most
# one each, so they cannot pile up.
check_leftovers() {
  local tmp
  for tmp in $(find "$profiles" -name '.*.tmp' -printf '%f\n'); do
    [[ "$tmp" =~ ^\.(Demo|Guest|Kim)\.(pro|opt|sta|[0-4]dp|png)\.tmp$ ]] ||
      fail "a temporary file of no profile file: $tmp"
  done
}

# --- the built-in profiles, killed while a start writes them afresh ---------

# The fresh version: a start that is left to finish its writes, once to make
# the folder and once more to count the events of its saves; the kills come
# at a random one of them, so they spread over the saves however fast the
# disk is.
built_in_files='^\.?(Demo|Guest)\.'
mkdir -p "$profiles"
for _ in 1 2; do
  watch_profiles
  ./velmora window &
  pid=$!
  events=0
  while read -r -t 30 -u "${WATCH[0]}" event; do
    [[ "$event" =~ $built_in_files ]] && events=$((events + 1))
    [ "$event" = Guest.sta ] && break
  done
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  stop_watching
done
[ "$events" -gt 0 ] || fail "the start wrote no built-in profile"
for file in "${built_in[@]}"; do cp "$profiles/$file" "$refs/$file.new"; done

declare -A outcomes=()
for round in $(seq "$start_kills"); do
  # This round's old version: the fresh file with a line of its own added.
  for file in "${built_in[@]}"; do
    { cat "$refs/$file.new"; printf 'old %d\r\n' "$round"; } >"$refs/$file.old"
    cp "$refs/$file.old" "$profiles/$file"
  done
  touch "$E2E_TMP/round-start"
  kill_during_save "$built_in_files" '^Guest\.sta$' $((1 + RANDOM % events)) 0 window ||
    fail "round $round: the start wrote nothing"
  state=""
  for file in "${built_in[@]}"; do
    if cmp -s "$profiles/$file" "$refs/$file.old"; then
      state+=o
    elif cmp -s "$profiles/$file" "$refs/$file.new"; then
      state+=n
    else
      broken "$profiles/$file" "round $round: $file is neither the old nor the new version"
    fi
  done
  check_leftovers
  if [ "$state" = oooooo ] && [ -z "$(find "$profiles" -name '.*.tmp' -newer "$E2E_TMP/round-start")" ]; then
    outcomes[before]=$((${outcomes[before]:-0} + 1))
  elif [ "$state" = nnnnnn ]; then
    outcomes[after]=$((${outcomes[after]:-0} + 1))
  else
    outcomes[during]=$((${outcomes[during]:-0} + 1))
  fi
done
start_seconds=$((SECONDS - began))
echo "start rewrites ($events events): $start_kills kills in ${start_seconds} s; before the first write" \
  "${outcomes[before]:-0}, inside the saves ${outcomes[during]:-0}, after the last" \
  "${outcomes[after]:-0}; temporary files left: $(find "$profiles" -name '.*.tmp' | wc -l)"
[ "${outcomes[during]:-0}" -ge $((start_kills / 4)) ] ||
  fail "too few kills landed inside the saves: ${outcomes[during]:-0} of $start_kills"

# --- a trainee's profile, killed while a run's end saves it ------------------

# Kim, a trainee of her own: a copy of the guest with coins, rounds and plan
# of her own, so a start that lost them shows.
for ext in pro opt sta; do cp "$refs/Guest.$ext.new" "$profiles/Kim.$ext"; done
sed -i -e '1s/Guest/Kim/' -e '64s/.*/37\r/' -e '65s/.*/10\r/' -e '66s/.*/20\r/' "$profiles/Kim.pro"

ends_line() {  # file: its last bytes are CR LF
  [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]
}

# A complete profile file: byte-order mark, 66 lines, each ending CR LF; the
# name, password, level, gender and plan as before, no coins or days lost.
check_pro() {  # file before
  local file=$1 before=$2 line
  [ "$(head -c 3 "$file")" = $'\xEF\xBB\xBF' ] || return 1
  [ "$(wc -l <"$file")" = 66 ] && [ "$(grep -c $'\r$' "$file")" = 66 ] || return 1
  ends_line "$file" || return 1
  for line in 1 2 3 4 65 66; do
    [ "$(sed -n "${line}p" "$file")" = "$(sed -n "${line}p" "$before")" ] || return 1
  done
  [ "$(sed -n 64p "$file" | tr -d '\r')" -ge "$(sed -n 64p "$before" | tr -d '\r')" ] || return 1
  for line in $(seq 37 3 61); do
    [ "$(sed -n "${line}p" "$file" | tr -d '\r')" -ge "$(sed -n "${line}p" "$before" | tr -d '\r')" ] || return 1
  done
}

# The statistics: as many whole lines as before, ending CR LF.
check_sta() {  # file before
  [ "$(wc -l <"$1")" = "$(wc -l <"$2")" ] && ends_line "$1" &&
    [ "$(grep -vc $'\r$' "$1")" = 0 ]
}

# The trial log: what it held before, then whole lines of eleven cells. A
# line a kill cut short may stay (a write of many pages can stop part way),
# but on a line of its own: no line holds a time stamp after its start.
check_log() {  # file before
  local file=$1 before=$2
  [ -f "$file" ] || return 0
  cmp -s -n "$(stat -c %s "$before")" "$file" "$before" || return 1
  tail -n +2 "$file" | tr -d '\r' | awk -F, -v stamp="$stamp" '
    substr($0, 2) ~ stamp { bad = 1 }
    END { exit bad }'
}
stamp='[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'

# The first game, played with the debug keys until the run's end has saved
# Kim's profile; false when it never did.
play_a_run() {  # window
  press "$1" space Return
  for _ in $(seq 6); do
    sleep 2.5
    debug_finish_round "$1"
    for _ in $(seq 20); do
      cmp -s "$profiles/Kim.pro" "$refs/Kim.pro.before" || return 0
      sleep 0.2
    done
  done
  return 1
}

# A game is played once a day: Kim's last day goes back, so each start is a
# new training day and the first game can be played again.
come_back_another_day() {
  sed -i '6s/.*/-\r/' "$profiles/Kim.pro"
}

log_in_kim() {  # window
  sleep 9.5
  xdotool mousemove --window "$1" 1000 740
  # Demo, Guest, Kim: Enter chooses Kim, one more step reaches the log-in button.
  press "$1" space space space Return space Return
  sleep 1.5
}

touch "$refs/Kim.csv.before"
played=0
for round in $(seq "$play_kills"); do
  come_back_another_day
  for ext in pro sta csv; do
    if [ -f "$profiles/Kim.$ext" ]; then cp "$profiles/Kim.$ext" "$refs/Kim.$ext.before"; fi
  done
  coins_before=$(pro_line Kim 64)
  # Every other round waits for the run's end saving the profile; the others
  # for the first line of the trial log.
  if [ $((round % 2)) = 0 ]; then pattern='^\.Kim\.pro\.tmp$'; else pattern='^Kim\.csv$'; fi
  (
    window=$(program_window)
    log_in_kim "$window"
    play_a_run "$window"
  ) 2>/dev/null &
  keys=$!
  kill_during_save "$pattern" '' 1 $((RANDOM % (most_delay_ms + 1))) window debug ||
    fail "round $round: Kim was never saved"
  kill "$keys" 2>/dev/null || true
  wait "$keys" 2>/dev/null || true
  cmp -s "$profiles/Kim.pro" "$refs/Kim.pro.before" ||
    check_pro "$profiles/Kim.pro" "$refs/Kim.pro.before" ||
    broken "$profiles/Kim.pro" "round $round: Kim.pro is neither the old nor a complete new version"
  cmp -s "$profiles/Kim.sta" "$refs/Kim.sta.before" ||
    check_sta "$profiles/Kim.sta" "$refs/Kim.sta.before" ||
    broken "$profiles/Kim.sta" "round $round: Kim.sta is neither the old nor a complete new version"
  check_log "$profiles/Kim.csv" "$refs/Kim.csv.before" ||
    broken "$profiles/Kim.csv" "round $round: the trial log lost lines or holds a torn one"
  check_leftovers
  if [ "$(pro_line Kim 64)" -gt "$coins_before" ]; then played=$((played + 1)); fi
done

# After the last kill: the program starts, lists Kim, logs her in with the
# values in her file and plays a whole run, which saves on from them, past
# half-written temporary files that a kill left and a trial log whose last
# line was cut short, as a power cut may leave it.
come_back_another_day
torn='2026-12-13 05:0'
printf '%s' "$torn" >>"$profiles/Kim.csv"
for ext in pro csv; do cp "$profiles/Kim.$ext" "$refs/Kim.$ext.before"; done
for ext in pro sta; do printf 'half a file' >"$profiles/.Kim.$ext.tmp"; done
./velmora window debug &
pid=$!
window=$(program_window)
log_in_kim "$window"
screenshot "$shots/kill-menu-after-kills.png"
play_a_run "$window" || fail "Kim's run after the kills did not save"
for _ in $(seq 25); do
  [ -e "$profiles/.Kim.pro.tmp" ] || [ -e "$profiles/.Kim.sta.tmp" ] || break
  sleep 0.2
done
kill "$pid"
wait "$pid" || true
[ ! -e "$profiles/.Kim.pro.tmp" ] && [ ! -e "$profiles/.Kim.sta.tmp" ] ||
  fail "a save left its temporary file behind"
check_pro "$profiles/Kim.pro" "$refs/Kim.pro.before" || fail "Kim's values did not come back"
check_log "$profiles/Kim.csv" "$refs/Kim.csv.before" && grep -qx "$torn"$'\r' "$profiles/Kim.csv" ||
  broken "$profiles/Kim.csv" "the next trial joined the line cut short"
[ "$(pro_line Kim 64)" -gt "$(sed -n 64p "$refs/Kim.pro.before" | tr -d '\r')" ] ||
  fail "Kim's last run did not save"
echo "a trainee's saves: $play_kills kills, $played of them after a run had saved;" \
  "$((start_kills + play_kills)) kills in $((SECONDS - began)) s"
