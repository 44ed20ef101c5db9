#!/usr/bin/env bash
# Runs hunt in its window under a virtual display (Xvfb, started here) and
# checks what it showed. Skips (exit 77) when no virtual display can be made.
# Usage: window_run.sh HUNT CHECKER WORK_DIR SCREEN(WxH) -- RUN... where each RUN is
#   "script FILE [PNG [size:WxH] CHECK...]" (PNG is written at the end of the script, at
#   the screen's size unless the script resized the window to the size given) or
#   "close[:SIGNAL] FILE CHECK_FILE" (SIGTERM, or SIGHUP/SIGINT as close:HUP/close:INT, ends the
#   run while the script's last line waits; the run must end cleanly, and CHECK_FILE then runs
#   headless on the same store, a fresh one for each such run).
set -euo pipefail
hunt=$1
checker=$2
work=$3
screen=$4
shift 5

rm -rf "$work"
mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state"
export SDL_AUDIODRIVER=dummy
# Xvfb has no window manager, so the keyboard focus SDL waits for may never
# come, and without it SDL drops controller input; the tests' virtual pad must
# not hang on that.
export SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1
width=${screen%x*}
height=${screen#*x}

if [[ -z "${HUNT_IN_XVFB:-}" ]]; then
  export HUNT_IN_XVFB=1
  exec "$(dirname "$0")/../support/in_xvfb.sh" "$screen" "$0" "$hunt" "$checker" "$work" "$screen" -- "$@"
fi

run=0
while [[ $# -gt 0 ]]; do
  mode=$1
  script=$2
  shift 2
  run=$((run + 1))
  case $mode in
    script)
      png=$1
      shift
      shot_width=$width
      shot_height=$height
      if [[ $# -gt 0 && $1 == size:* ]]; then
        shot=${1#size:}
        shot_width=${shot%x*}
        shot_height=${shot#*x}
        shift
      fi
      checks=()
      while [[ $# -gt 0 && $1 != script && $1 != close ]]; do checks+=("$1"); shift; done
      echo "== $(basename "$script") -> $png"
      "$hunt" --script "$script" --prefs "$work/prefs.sqlite3" --seed 1 --log-level warning --screenshot "$work/$png"
      if [[ ${#checks[@]} -gt 0 ]]; then "$checker" "$work/$png" "$shot_width" "$shot_height" "${checks[@]}"; fi
      ;;
    close | close:*)
      signal=${mode#close}
      signal=${signal#:}
      signal=${signal:-TERM}
      echo "== $(basename "$script"), ended from outside by SIG$signal"
      log="$work/close$run.log"
      prefs="$work/prefs-close$run.sqlite3"
      set -m  # its own job, so SIGINT reaches it as it would a run in a terminal
      "$hunt" --script "$script" --prefs "$prefs" --seed 1 --log-level info >"$log" 2>&1 &
      pid=$!
      set +m
      # SIGTERM ends the windowed run through the same clean quit as closing the
      # window, once the script has run every line before its last (the long wait);
      # a loaded machine may open the window well before that.
      ready="ok $(grep -v -e '^#' -e '^[[:space:]]*$' "$script" | tail -n 2 | head -n 1)"
      for _ in $(seq 1 600); do
        grep -q "Window open" "$log" && grep -qxF "$ready" "$log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      # The window carries the title the game's identity gives it.
      # (Read whole first: grep -q leaving early would fail the pipe under pipefail.)
      windows=$(xwininfo -root -tree)
      if ! grep -q '"Monster Hunt"' <<<"$windows"; then
        printf 'no window titled Monster Hunt in:\n%s\nthe game said:\n' "$windows" >&2
        cat "$log" >&2
        kill -TERM "$pid"
        exit 1
      fi
      kill "-$signal" "$pid"
      wait "$pid"
      grep -q "Got SIG$signal; quitting" "$log"
      "$hunt" --headless --script "$1" --prefs "$prefs" --log-level warning
      shift
      ;;
    *)
      echo "unknown run mode $mode" >&2
      exit 2
      ;;
  esac
done
