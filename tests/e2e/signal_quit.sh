#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT during a headless script run end it cleanly: the
# exit code is 0, the log says which signal came, and what the script stored
# is in the store for the next run. Output read by something that stops
# reading early (hunt ... | head) does not end the run unsaved either.
# Usage: signal_quit.sh HUNT WORK_DIR
set -euo pipefail
set -m  # background runs get SIGINT too, as a run in a terminal would
hunt=$1
work=$2

rm -rf "$work"
mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
printf 'set pref int SignalSaved 1\nwait 3600\n' >"$work/long.hunt"
printf 'expect pref SignalSaved 1\n' >"$work/check.hunt"

for signal in TERM HUP INT; do
  echo "== SIG$signal"
  prefs="$work/$signal.sqlite3"
  out="$work/$signal.out"
  "$hunt" --headless --script "$work/long.hunt" --prefs "$prefs" --seed 1 --log-level info >"$out" 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    grep -q "ok set pref" "$out" && break
    sleep 0.05
  done
  kill "-$signal" "$pid"
  code=0
  wait "$pid" || code=$?
  cat "$out"
  [[ $code -eq 0 ]] || { echo "SIG$signal: exit code $code" >&2; exit 1; }
  grep -q "Got SIG$signal; quitting" "$out" || { echo "SIG$signal: no quit line" >&2; exit 1; }
  ! grep -q "ok wait 3600" "$out" || { echo "SIG$signal: the script ran to its end first" >&2; exit 1; }
  "$hunt" --headless --script "$work/check.hunt" --prefs "$prefs" --log-level warning
done

echo "== output closed early"
prefs="$work/pipe.sqlite3"
{
  printf 'frames 1\n'
  for i in $(seq 1 2000); do printf 'set pref int Line%d %d\n' "$i" "$i"; done
  printf 'set pref int SignalSaved 1\nquit\n'
} >"$work/many.hunt"
set +o pipefail
"$hunt" --headless --script "$work/many.hunt" --prefs "$prefs" --log-level warning 2>/dev/null | head -n 1
code=${PIPESTATUS[0]}
set -o pipefail
[[ $code -eq 0 ]] || { echo "a closed output ended the run with exit code $code" >&2; exit 1; }
"$hunt" --headless --script "$work/check.hunt" --prefs "$prefs" --log-level warning
