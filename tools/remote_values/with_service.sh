#!/usr/bin/env bash
# Runs a command with the local remote-values service listening on a free port
# of 127.0.0.1, the game pointed at it through HUNT_FEED_URL and given
# GAME_PASSWORD through HUNT_FEED_PASSWORD; the service is stopped afterwards.
# Usage: with_service.sh SERVICE ROWS IMAGES SERVICE_PASSWORD GAME_PASSWORD COMMAND...
set -euo pipefail
service=$1 rows=$2 images=$3 service_password=$4 game_password=$5
shift 5

coproc SERVICE { HUNT_FEED_PASSWORD="$service_password" exec "$service" --host 127.0.0.1 --port 0 \
  --rows "$rows" --images "$images"; }
service_pid=$SERVICE_PID
trap 'kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true' EXIT
# The service's first line names its address once it listens.
read -r line <&"${SERVICE[0]}"
url=${line##* }
case "$url" in
  http://127.0.0.1:*) ;;
  *) echo "with_service: the service did not start: $line" >&2; exit 1 ;;
esac
echo "with_service: $url"
HUNT_FEED_URL="$url" HUNT_FEED_PASSWORD="$game_password" "$@"
