#!/usr/bin/env bash
# Plays the same scripted runs in a window on a GL 3.3 core context and on a
# GL ES 3.0 context (Mesa offers both under Xvfb) and requires the log to name
# each kind and the screenshots to be the same, but for the last bit of
# rounding two drivers may differ by. Skips (exit 77) without Xvfb.
# Usage: window_es.sh HUNT CHECKER WORK_DIR SCRIPT...
set -euo pipefail
hunt=$1
checker=$2
work=$3
shift 3

if [[ -z "${HUNT_IN_XVFB:-}" ]]; then
  export HUNT_IN_XVFB=1
  exec "$(dirname "$0")/../support/in_xvfb.sh" 1280x720 "$0" "$hunt" "$checker" "$work" "$@"
fi

rm -rf "$work"
export SDL_AUDIODRIVER=dummy
for api in gl es; do
  mkdir -p "$work/$api"
  export XDG_CONFIG_HOME="$work/$api/config"
  export XDG_STATE_HOME="$work/$api/state"
  for script in "$@"; do
    HUNT_RENDER_GL_API=$api "$hunt" --script "$script" --prefs "$work/$api/prefs.sqlite3" --seed 1 \
      --log-level info --screenshot "$work/$api/$(basename "$script" .hunt).png" >>"$work/$api/run.log" 2>&1
  done
done
grep -q "Window open: OpenGL [0-9].*Core Profile" "$work/gl/run.log" || { echo "no GL 3.3 core window" >&2; exit 1; }
grep -q "Window open: OpenGL ES 3" "$work/es/run.log" || { echo "no GL ES 3 window" >&2; exit 1; }
for script in "$@"; do
  shot=$(basename "$script" .hunt).png
  if ! "$checker" "$work/gl/$shot" 1280 720 "same:$work/es/$shot:2"; then
    echo "$shot differs between GL and ES; the runs said:" >&2
    diff <(grep -v "^20" "$work/gl/run.log") <(grep -v "^20" "$work/es/run.log") >&2 || true
    exit 1
  fi
done
echo "the same frames on GL and ES"
