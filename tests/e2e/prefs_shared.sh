#!/usr/bin/env bash
# Two copies of the game on one preference file, each storing and saving its
# own keys 30 times while the other does the same: both end cleanly and a
# third run finds every key of both.
# Usage: prefs_shared.sh HUNT WORK_DIR
set -euo pipefail
hunt=$1
work=$2

rm -rf "$work"
mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
prefs="$work/prefs.sqlite3"
: >"$work/check.hunt"
for copy in A B; do
  : >"$work/$copy.hunt"
  for i in $(seq 1 30); do
    printf 'set pref int Copy%s_%d %d\nsave prefs\nframes 1\n' "$copy" "$i" "$i" >>"$work/$copy.hunt"
    printf 'expect pref Copy%s_%d %d\n' "$copy" "$i" "$i" >>"$work/check.hunt"
  done
done

"$hunt" --headless --script "$work/A.hunt" --prefs "$prefs" --seed 1 --log-level warning >"$work/A.out" 2>&1 &
a=$!
"$hunt" --headless --script "$work/B.hunt" --prefs "$prefs" --seed 2 --log-level warning >"$work/B.out" 2>&1 &
b=$!
codeA=0
codeB=0
wait "$a" || codeA=$?
wait "$b" || codeB=$?
[[ $codeA -eq 0 && $codeB -eq 0 ]] || { cat "$work/A.out" "$work/B.out"; echo "exit codes $codeA $codeB" >&2; exit 1; }
! grep -q "memory store" "$work/A.out" "$work/B.out" || { echo "a copy ran on a memory store" >&2; exit 1; }
"$hunt" --headless --script "$work/check.hunt" --prefs "$prefs" --log-level warning >"$work/check.out" 2>&1 ||
  { cat "$work/check.out"; exit 1; }
echo "both copies kept all 60 keys"
