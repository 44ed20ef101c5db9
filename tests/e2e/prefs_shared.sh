#!/usr/bin/env bash
# Copies of the game on one preference file, started together on a file none
# has made yet, each storing and saving its own keys 30 times while the others
# do the same: all end cleanly, none falls back to a memory store, and a last
# run finds every key of every copy.
# Usage: prefs_shared.sh HUNT WORK_DIR [COPIES]
set -euo pipefail
hunt=$1
work=$2
copies=${3:-2}

rm -rf "$work"
mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
prefs="$work/prefs.sqlite3"
: >"$work/check.hunt"
for copy in $(seq 1 "$copies"); do
  : >"$work/$copy.hunt"
  for i in $(seq 1 30); do
    printf 'set pref int Copy%s_%d %d\nsave prefs\nframes 1\n' "$copy" "$i" "$i" >>"$work/$copy.hunt"
    printf 'expect pref Copy%s_%d %d\n' "$copy" "$i" "$i" >>"$work/check.hunt"
  done
done

pids=()
for copy in $(seq 1 "$copies"); do
  "$hunt" --headless --script "$work/$copy.hunt" --prefs "$prefs" --seed "$copy" --log-level warning \
    >"$work/$copy.out" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!pids[@]}"; do
  code=0
  wait "${pids[$i]}" || code=$?
  [[ $code -eq 0 ]] || { cat "$work/$((i + 1)).out"; echo "copy $((i + 1)): exit code $code" >&2; failed=1; }
done
[[ $failed -eq 0 ]] || exit 1
! grep -l "memory store" "$work"/*.out || { echo "a copy ran on a memory store" >&2; exit 1; }
"$hunt" --headless --script "$work/check.hunt" --prefs "$prefs" --log-level warning >"$work/check.out" 2>&1 ||
  { grep -v '^ok ' "$work/check.out"; exit 1; }
echo "$copies copies kept all $((copies * 30)) keys"
