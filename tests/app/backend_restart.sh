#!/usr/bin/env bash
# The local backend killed and started again on the same port and data folder under the
# running program, as an operator's restart does. The program's step file takes the picture
# NAME (the moment to restart: the screen is up and nothing is loading), then waits for the
# file "restarted" in the run's folder, which this script makes once the new backend listens;
# the steps after it prove that the program goes on (the session renewed, the tokens known).
#
#   backend_restart.sh BIN_DIR SERVED_DIR STEPFILE NAME RUN_DIR
#
# In STEPFILE, @RESTARTED@ becomes the signal file's path and @STEPS@ the folder of the shared
# steps (scripts/steps), for its includes. With RESTART_FORGET=1 the backend comes back
# without its saved state (its accounts start afresh, so the tokens handed out before are
# unknown to it). Ends with the program's exit code, or 1 when the backend does not come back.
set -euo pipefail
[[ $# -eq 5 ]] || { echo "usage: backend_restart.sh BIN_DIR SERVED_DIR STEPFILE NAME RUN_DIR" >&2; exit 2; }
bin=$1 served=$2 stepfile=$3 name=$4 run=$5
root=$(cd "$(dirname "$0")/../.." && pwd)

rm -rf "$run"
mkdir -p "$run/home" "$run/pictures"
backend=""
program=""
cleanup() {
  for pid in $program $backend; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

export HOME="$run/home" XDG_DATA_HOME="$run/data" XDG_CACHE_HOME="$run/cache"
ORLITH_STORE_TICKET_SECRET=$(od -An -tx1 -N32 /dev/urandom | tr -d ' \n')
ORLITH_STORE_USER_ID=$(( ($(od -An -tu4 -N4 /dev/urandom | tr -d ' ') % 900000000) + 100000000 ))
export ORLITH_STORE_TICKET_SECRET ORLITH_STORE_USER_ID

# Starts the backend on port $1 (0: a free one), its lines in backend-N.out/err; sets url.
start_backend() {
  local n=$2
  "$bin/orlith-localbackend" --port "$1" --demo --static "$served" --data-dir "$run/backend" \
    >"$run/backend-$n.out" 2>"$run/backend-$n.err" &
  backend=$!
  url=""
  until [[ -n "$url" ]]; do
    url=$(grep -o -m 1 'http://127\.0\.0\.1:[0-9]*' "$run/backend-$n.out" || true)
    if [[ -z "$url" ]] && ! kill -0 "$backend" 2>/dev/null; then
      cat "$run/backend-$n.out" "$run/backend-$n.err" >&2
      return 1
    fi
    sleep 0.05
  done
}

start_backend 0 1 || { echo "restart test: the backend did not start" >&2; exit 1; }
port=${url##*:}
key=$(sed -n 's/^orlith-localbackend: verification key \([A-Za-z0-9+/=]*\)$/\1/p' "$run/backend-1.err" | head -n 1)
sed -e "s|@RESTARTED@|$run/restarted|g" -e "s|@STEPS@|$root/scripts/steps|g" "$stepfile" \
  > "$run/steps.steps"

ORLITH_API_URL="$url" ORLITH_SERVER_VERIFICATION_KEY="$key" ORLITH_CONTENT_URL="$url" \
  ORLITH_REALTIME_URL="ws://${url#http://}/realtime" ORLITH_CHANNEL_URL="ws://${url#http://}/channel" \
  ORLITH_SESSION_URL="ws://${url#http://}/realtime" ORLITH_SESSION_URL_ALT="ws://${url#http://}/realtime" \
  "$bin/orlith" --input-script "$run/steps.steps" \
  --screenshot-dir "$run/pictures" >"$run/program.log" 2>&1 &
program=$!

# The moment: the picture is there (or the program ended before it).
until [[ -f "$run/pictures/$name.png" ]]; do
  if ! kill -0 "$program" 2>/dev/null; then break; fi
  sleep 0.05
done
if kill -0 "$program" 2>/dev/null; then
  kill -TERM "$backend"
  wait "$backend" || true
  echo "restart test: the backend is stopped" >&2
  # Down for a moment, as a restart is: the program's calls meanwhile find no one.
  sleep 2
  if [[ "${RESTART_FORGET:-0}" == 1 ]]; then
    rm -f "$run/backend/"*.json
    echo "restart test: the backend's saved state is gone" >&2
  fi
  start_backend "$port" 2 || { cat "$run/program.log"; echo "restart test: the backend did not come back on port $port" >&2; exit 1; }
  echo "restart test: the backend is back at $url" >&2
  touch "$run/restarted"
fi
code=0
wait "$program" || code=$?
program=""
cat "$run/program.log"
cat "$run/backend-1.err" "$run/backend-2.err" 2>/dev/null >&2 || true
echo "restart test: orlith ended with exit code $code" >&2
exit "$code"
