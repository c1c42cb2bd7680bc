#!/usr/bin/env bash
# Fuzzes every reader of a file a user, a hand edit or an older version may
# leave: builds the libFuzzer harnesses of tests/fuzz/ with clang in
# build-fuzz/ and runs each for the given seconds (default 30) on a copy of
# its seed corpus, in a temporary folder, so the repository is never written.
# Prints each harness's executions and executions per second; fails when a
# harness finds a crash or a failed check, keeping the input that caused it
# in build-fuzz/findings/<harness>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
./scripts/install-packages.sh

harnesses=(text_file language profile options statistics diploma sequence_table digit_sequence paths)

# -O1 with line tables only: quick to build on a small machine, fast enough to
# fuzz, and the sanitizers' stack traces still name files and lines.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${harnesses[@]/#/fuzz_}"

# In memory where there is room: every run writes, replaces and syncs files.
work="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=()
for harness in "${harnesses[@]}"; do
  corpus="$work/corpus/$harness"
  findings="$PWD/build-fuzz/findings/$harness"
  mkdir -p "$corpus" "$findings" "$work/tmp"
  cp -r "tests/fuzz/corpus/$harness/." "$corpus/"
  log="$work/$harness.log"
  status=0
  # The harnesses make their working folders under TMPDIR.
  TMPDIR="$work/tmp" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/leaks.supp" \
    "build-fuzz/fuzz/fuzz_$harness" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  if [ "$status" -eq 0 ]; then
    printf '%-16s %10s executions %8s exec/s\n' "$harness" "${runs:-?}" "${speed:-?}"
    rmdir "$findings" 2>/dev/null || true
  else
    tail -n 60 "$log"
    printf '%-16s FAILED after %s executions; the input is in %s\n' "$harness" "${runs:-?}" "$findings"
    failed+=("$harness")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Fuzzing found faults in: ${failed[*]}"; exit 1; }
