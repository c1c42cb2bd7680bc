#!/usr/bin/env bash
# Speaks every clip of the language tables into <runtime folder>/speech/.
#
# Each table beside this script, <language>.tsv, holds one clip a line: its
# path under speech/<language>/, a tab, the words ('#' lines and blank lines
# are skipped). Every clip is trimmed of the silence around it, levelled to
# -1 dBFS, given short fades and a short silent tail, and written as 16-bit
# mono WAV at 44.1 kHz, the rate the program mixes at. A clip newer than its
# table and this script is kept as it is.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <runtime folder>" >&2; exit 2; }
runtime=$1
here=$(cd "$(dirname "$0")" && pwd)
script="$here/$(basename "$0")"

# English: festival's HTS voice (female, 32 kHz), the most natural English
# voice Debian offers; -r 0.9 speaks about 10 % slower than its default.
english_voice='(begin (voice_cmu_us_slt_arctic_hts)
  (set! hts_engine_params (append hts_engine_params (quote (("-r" 0.9))))))'
speak_english() {  # words, raw output file
  printf '%s\n' "$1" | text2wave -eval "$english_voice" -o "$2"
}

# Swedish: espeak-ng, the only Swedish voice on Debian. The female variant f2
# has the cleanest sound of its variants; 150 words a minute (default 175)
# matches the English pace.
speak_swedish() {
  printf '%s' "$1" | espeak-ng -v sv+f2 -s 150 -w "$2"
}

for tool in text2wave espeak-ng sox; do
  command -v "$tool" >/dev/null ||
    { echo "speak.sh: $tool is missing: run scripts/install-packages.sh" >&2; exit 1; }
done

shopt -s nullglob
tables=("$here"/*.tsv)
[ ${#tables[@]} -gt 0 ] || { echo "speak.sh: no tables (*.tsv) in $here" >&2; exit 1; }

# Splits a table line into path and words at its first tab; a line ending in
# CR LF reads like one ending in LF.
split_row() {
  line=${1%$'\r'}
  path=${line%%$'\t'*}
  words=${line#*$'\t'}
}

# Checks every table before anything is spoken, so a bad row never leaves a
# half-done set: paths stay inside the language folder, each clip once.
valid_path='^[A-Za-z0-9_-]+(/[A-Za-z0-9_-]+)*\.wav$'
errors=0
for table in "${tables[@]}"; do
  language=$(basename "$table" .tsv)
  if ! declare -F "speak_$language" >/dev/null; then
    echo "$table: no voice for the language \"$language\"" >&2
    errors=$((errors + 1))
    continue
  fi
  declare -A seen=()
  number=0
  while IFS= read -r row || [ -n "$row" ]; do
    number=$((number + 1))
    split_row "$row"
    [[ -z "$line" || "$line" == \#* ]] && continue
    if [[ "$line" != *$'\t'* || "$words" == *$'\t'* || -z "${words// /}" ]]; then
      echo "$table:$number: expected a path, one tab and the words" >&2
      errors=$((errors + 1))
    elif ! [[ "$path" =~ $valid_path ]]; then
      echo "$table:$number: \"$path\" is not a relative .wav path of letters, digits, _ and -" >&2
      errors=$((errors + 1))
    elif [ -n "${seen[$path]:-}" ]; then
      echo "$table:$number: \"$path\" is already on line ${seen[$path]}" >&2
      errors=$((errors + 1))
    else
      seen[$path]=$number
    fi
  done < "$table"
  unset seen
done
[ "$errors" -eq 0 ] || { echo "speak.sh: $errors errors in the tables, nothing spoken" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
spoken=0
kept=0
for table in "${tables[@]}"; do
  language=$(basename "$table" .tsv)
  while IFS= read -r row || [ -n "$row" ]; do
    split_row "$row"
    [[ -z "$line" || "$line" == \#* ]] && continue
    out="$runtime/speech/$language/$path"
    if [ "$out" -nt "$table" ] && [ "$out" -nt "$script" ]; then
      kept=$((kept + 1))
      continue
    fi
    mkdir -p "$(dirname "$out")"
    "speak_$language" "$words" "$work/raw.wav"
    # Level first so the silence threshold is relative to the voice, whatever
    # its loudness; resample first so the level holds after it. The end is
    # trimmed and faded while the clip runs backwards: its length is unknown.
    # Written beside its place and renamed: a stopped build leaves no half
    # clip that looks up to date.
    sox "$work/raw.wav" -b 16 -c 1 -t wav "$out.part" rate -v 44100 norm -1 \
      silence 1 0.02 0.5% reverse silence 1 0.02 0.5% fade q 0.02 reverse \
      fade q 0.005 pad 0 0.05
    mv -f "$out.part" "$out"
    spoken=$((spoken + 1))
  done < "$table"
done
echo "speak.sh: $spoken clips spoken, $kept up to date"
