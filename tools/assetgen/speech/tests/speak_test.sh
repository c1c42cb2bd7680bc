#!/usr/bin/env bash
# Runs a copy of speak.sh (given as the argument) on small tables of its own:
# bad rows are reported by line and nothing is spoken; good rows become
# trimmed 44.1 kHz mono clips, and clips newer than their table are kept.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <speak.sh>" >&2; exit 2; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
passed=0
failed=0
check() {  # description, then a command that succeeds when it holds
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $what" >&2; fi
}

mkdir -p "$root/tool" "$root/runtime"
cp "$1" "$root/tool/speak.sh"

# Bad rows: every one is named with its line; nothing is written.
printf '%s\n' '# comment' 'numbers/n1.wav	One.' '/etc/x.wav	Out.' '../x.wav	Up.' \
  'numbers/n1.wav	Again.' 'no-tab.wav' 'a.wav	' 'b.mp3	Bee.' 'c.wav	C	D' \
  'numbers/../c.wav	Up.' > "$root/tool/english.tsv"
printf 'x.wav\tWords.\n' > "$root/tool/klingon.tsv"
errors=$("$root/tool/speak.sh" "$root/runtime" 2>&1 >/dev/null)
status=$?
check "bad tables fail" [ "$status" -eq 1 ]
for expected in 'english.tsv:3:' 'english.tsv:4:' 'english.tsv:5: "numbers/n1.wav" is already on line 2' \
    'english.tsv:6:' 'english.tsv:7:' 'english.tsv:8:' 'english.tsv:9:' 'english.tsv:10:' \
    'klingon.tsv: no voice for the language "klingon"' '9 errors in the tables, nothing spoken'; do
  check "reports $expected" grep -qF "$expected" <<< "$errors"
done
check "reports no good row" [ "$(grep -c 'english.tsv:[12]:' <<< "$errors")" -eq 0 ]
check "writes nothing for bad tables" [ -z "$(ls -A "$root/runtime")" ]
rm "$root/tool/klingon.tsv"

# Good rows, one a language, the Swedish one with Windows line ends.
printf 'numbers/n1.wav\tOne.\n' > "$root/tool/english.tsv"
printf '# ett\r\nnumbers/n1.wav\tEtt.\r\n' > "$root/tool/swedish.tsv"
output=$("$root/tool/speak.sh" "$root/runtime" 2>&1)
check "speaks good tables" [ $? -eq 0 ]
check "says what it spoke" grep -qF "2 clips spoken, 0 up to date" <<< "$output"
for clip in english/numbers/n1.wav swedish/numbers/n1.wav; do
  file="$root/runtime/speech/$clip"
  check "$clip exists" [ -s "$file" ]
  check "$clip is 44.1 kHz 16-bit mono" [ "$(soxi -r "$file") $(soxi -b "$file") $(soxi -c "$file")" = "44100 16 1" ]
  length=$(soxi -D "$file")
  check "$clip is trimmed to a word ($length s)" awk -v l="$length" 'BEGIN { exit !(l > 0.15 && l < 1.2) }'
  peak=$(sox "$file" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
  check "$clip peaks at -1 dBFS ($peak)" awk -v p="$peak" 'BEGIN { exit !(p > -1.2 && p < -0.8) }'
  last=$(sox "$file" -n reverse trim 0 0.04 stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
  check "$clip ends in silence ($last)" awk -v p="$last" 'BEGIN { exit !(p == "-inf" || p < -60) }'
done

# A second run keeps what is newer than its table; a changed table speaks again.
output=$("$root/tool/speak.sh" "$root/runtime" 2>&1)
check "keeps up-to-date clips" grep -qF "0 clips spoken, 2 up to date" <<< "$output"
touch -d "@$(($(date +%s) + 5))" "$root/tool/swedish.tsv"
output=$("$root/tool/speak.sh" "$root/runtime" 2>&1)
check "speaks a changed table again" grep -qF "1 clips spoken, 1 up to date" <<< "$output"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
