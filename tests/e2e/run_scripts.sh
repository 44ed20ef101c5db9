#!/usr/bin/env bash
# Runs hunt headless with each script in turn, all on one fresh preference
# file, so later scripts see what earlier runs stored.
# Usage: run_scripts.sh HUNT WORK_DIR SCRIPT...
set -euo pipefail
hunt=$1
work=$2
shift 2

rm -rf "$work"
mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config"  # no user settings of whoever runs the tests
export XDG_STATE_HOME="$work/state"    # and the log beside the run, not in their home
export XDG_CACHE_HOME="$work/cache"    # and the kept navigation mesh too
for script in "$@"; do
  echo "== $(basename "$script")"
  "$hunt" --headless --script "$script" --prefs "$work/prefs.sqlite3" --seed 1 --log-level warning
done
