#!/usr/bin/env bash
# The desktop figures side by side (see bench/desktop_compare.py): the game
# beside a blank window in alternating pairs, under Xvfb at 1280x720 on two
# CPU cores (0 and 1, or HUNT_BENCH_CORES), judged against the aims.
# Usage: bench/desktop_compare.sh [BUILD_DIR] [desktop_compare.py options...]
#   e.g. bench/desktop_compare.sh build/release --old /tmp/old/build/release --pairs 9
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/release
if [[ $# -gt 0 && $1 != --* ]]; then
  build=$1
  shift
fi
exec "$root/tests/support/in_xvfb.sh" 1280x720 taskset -c "${HUNT_BENCH_CORES:-0,1}" python3 "$root/bench/desktop_compare.py" --build "$build" "$@"
