#!/usr/bin/env bash
# The same --seed gives the same autoplay run from two builds of the game (the
# GCC and the Clang build in CI): the bot's steps and every ad step, which the
# sandbox network fills or refuses by seeded draws, must match line for line.
# Usage: same_seed.sh HUNT_A HUNT_B SEED...
set -euo pipefail
hunt_a=$1
hunt_b=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The run's log without clock times: the bot's lines, then the ad lines (each
# kind keeps its order; the two kinds interleave by wall-clock timing).
outcome() {
  local hunt=$1 seed=$2 home
  home=$(mktemp -d "$work/home.XXXXXX")
  HOME=$home XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state XDG_CONFIG_HOME=$home/config \
    HUNT_ADS_SANDBOX_FILL_RATE=0.5 HUNT_ADS_SANDBOX_SEED=$seed \
    "$hunt" --headless --autoplay --seed "$seed" --levels 2 --prefs "$home/prefs.sqlite3" 2>"$home/log" >/dev/null
  sed -n 's/^.* info \(autoplay: .*\)$/\1/p' "$home/log" | sed 's/ in [0-9.e+-]* s of wall clock.*//'
  sed -n 's/^.* info \(GG >> .*\)$/\1/p' "$home/log"
}

for seed in "$@"; do
  outcome "$hunt_a" "$seed" >"$work/a"
  outcome "$hunt_b" "$seed" >"$work/b"
  grep -q "autoplay: level 2 won" "$work/a" || { echo "seed $seed: the run did not win two levels"; cat "$work/a"; exit 1; }
  if ! diff -u "$work/a" "$work/b"; then
    echo "seed $seed: the two builds played differently"
    exit 1
  fi
  echo "seed $seed: the same run from both builds ($(wc -l <"$work/a") lines)"
done
