#!/usr/bin/env bash
# Plays a level in the window under a virtual display with SDL's disk audio
# driver and checks what reached the "speakers": with the sound switch never
# touched the recording holds sound; switched off, it is silent; with the
# settings' effects volume at 0 (master left at 100 %) it is silent too.
# Usage: window_sound.sh HUNT SCRIPT WORK_DIR
set -euo pipefail
hunt=$1
script=$2
work=$3

if [[ -z "${HUNT_IN_XVFB:-}" ]]; then
  export HUNT_IN_XVFB=1
  exec "$(dirname "$0")/../support/in_xvfb.sh" 1280x720 "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config"
export SDL_AUDIODRIVER=disk

# The loudest sample of a recording of 32-bit float frames.
peak() {
  od -An -v -tf4 "$1" | awk '{ for (i = 1; i <= NF; ++i) { v = $i < 0 ? -$i : $i; if (v > max) max = v } } END { printf "%.4f\n", max + 0 }'
}

play() {
  local name=$1
  shift
  SDL_DISKAUDIOFILE="$work/$name.raw" "$hunt" --script "$@" --prefs "$work/$name.sqlite3" --seed 1 --log-level warning
  test -s "$work/$name.raw" || { echo "no recording for $name"; exit 1; }
}

play on "$script"
# The same level with the menu's switch off first.
{ echo "set pref string Sounds False"; cat "$script"; } >"$work/off.hunt"
play off "$work/off.hunt"

# The same level on a store whose effects volume was set to 0 before the window opened.
printf 'set pref int hunt.settings.effects_volume_percent 0\nsave prefs\nquit\n' >"$work/effects.hunt"
"$hunt" --headless --script "$work/effects.hunt" --prefs "$work/effects.sqlite3" --log-level warning
play effects "$script"

on=$(peak "$work/on.raw")
off=$(peak "$work/off.raw")
effects=$(peak "$work/effects.raw")
echo "peak with sound on: $on, switched off: $off, effects volume 0: $effects"
awk -v on="$on" -v off="$off" -v effects="$effects" 'BEGIN { exit !(on > 0.05 && off == 0 && effects == 0) }'
