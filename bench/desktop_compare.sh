#!/usr/bin/env bash
# The desktop figures side by side: the game in its window during autoplay and
# a blank SDL window that only clears and presents, in one run under Xvfb at
# 1280x720 on two CPU cores. Prints both lines and the ratios against the aims
# (game fps >= 60 and >= 0.45x blank; first frame <= 1.5x; peak memory <= 1.5x).
# Usage: bench/desktop_compare.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
hunt=$build/src/hunt
blank=$build/bench/bench_desktop_blank
if [[ -z "${HUNT_IN_XVFB:-}" ]]; then
  export HUNT_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0,1 "$0" "$build"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

blank_line=$("$blank" 3000 2>/dev/null | grep "Blank window:")
"$hunt" --autoplay --prefs "$work/prefs.sqlite3" --seed 1 --log-level info >"$work/game.log" 2>&1
game_line=$(grep -o "Desktop run:.*" "$work/game.log")
echo "$blank_line"
echo "$game_line"

figure() { sed -E "s/.*$2.*/\\1/" <<<"$1"; }
b_first=$(figure "$blank_line" "first frame after ([0-9.]+) s")
g_first=$(figure "$game_line" "first frame after ([0-9.]+) s")
b_fps=$(figure "$blank_line" "frames at ([0-9.]+) fps")
g_fps=$(figure "$game_line" "frames at ([0-9.]+) fps")
b_mem=$(figure "$blank_line" "peak memory ([0-9]+) KB")
g_mem=$(figure "$game_line" "peak memory ([0-9]+) KB")
awk -v bf="$b_fps" -v gf="$g_fps" -v bs="$b_first" -v gs="$g_first" -v bm="$b_mem" -v gm="$g_mem" 'BEGIN {
  printf "game fps %.1f (aim >= 60), %.2fx blank (aim >= 0.45)\n", gf, gf / bf
  printf "first frame %.3f s, %.2fx blank (aim <= 1.5)\n", gs, gs / bs
  printf "peak memory %d KB, %.2fx blank (aim <= 1.5)\n", gm, gm / bm
}'
