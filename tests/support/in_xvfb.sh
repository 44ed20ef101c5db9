#!/usr/bin/env bash
# Runs a command on a virtual display of its own: in_xvfb.sh WxH COMMAND [ARG...].
# The X server picks a free display number itself (-displayfd), so runs started
# at the same moment never share one, as xvfb-run -a's guess can. Exits 77 (a
# skip for CTest) when there is no Xvfb; else with the command's exit code.
set -euo pipefail
size=$1
shift
command -v Xvfb >/dev/null || { echo "needs Xvfb; skipped"; exit 77; }

numbers=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$numbers" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$numbers"' EXIT
for _ in $(seq 1 200); do
  [[ -s "$numbers" ]] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[[ -s "$numbers" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$numbers")"
status=0
"$@" || status=$?
exit "$status"
