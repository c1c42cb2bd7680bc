# A guest with eight days of training in every game, for the statistics
# screen: the built-in profile's files, which the program writes at every
# start, are replaced before the guest logs in.
# Usage: source stats_profile.sh; give_guest_statistics (in the runtime copy)

# Forward spans up to 3..6 (by day and game), backward one less, a wrong
# trial one span further, and the points those trials earn.
write_guest_statistics() {
  awk 'BEGIN {
    printf "\xEF\xBB\xBF"
    for (d = 0; d < 25; d++) for (g = 0; g < 10; g++) for (s = 0; s < 10; s++) {
      rf = rb = wf = wb = pts = 0
      if (d < 8 && g >= 1 && s >= 2) {
        best = 3 + (d + g) % 4
        if (s <= best) { rf = 1; pts += s * s }
        if (s <= best - 1) { rb = 1; pts += s * (s + 8) }
        if (s == best + 1) { wf = 1; pts += s - 1 }
      }
      printf "%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n", rf, rb, wf, wb, pts
    }
  }' >data/profiles/Guest.sta
}

# Every game played on eight days, the ninth day begun: line 34 holds the
# training day, lines 37, 40, ... 61 the days of games 1..9.
give_guest_statistics() {
  for _ in $(seq 200); do
    [ -s data/profiles/Guest.pro ] && [ -s data/profiles/Guest.sta ] && break
    sleep 0.05
  done
  sed -i "34s/^[0-9]*/9/;37,61{37~3s/^[0-9]*/8/}" data/profiles/Guest.pro
  write_guest_statistics
}
