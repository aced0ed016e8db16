#!/usr/bin/env bash
# Runs the built program headless against the local backend on loopback, from launch to the
# hub as the demo account, and ends with the program's exit code (scripts/run.sh builds first
# and calls this; CTest calls it on its own build).
#
#   run-local.sh BIN_DIR SERVED_DIR [orlith arguments...]
#
# The local backend serves the demo account and the built content. Both processes get the
# same store ticket secret and store user id, made anew for each run. The program reads the
# backend's address and verification key from ORLITH_API_URL and
# ORLITH_SERVER_VERIFICATION_KEY, the content from ORLITH_CONTENT_URL, and plays
# scripts/to-hub.input unless the arguments name another --input-script. Its preferences and
# caches live in a temporary folder removed afterwards, unless XDG_DATA_HOME (preferences,
# the remembered sign-in) and XDG_CACHE_HOME (downloaded content) are set; a kept sign-in is
# refused by the next run's new backend (README.md, "How the run signs in").
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: run-local.sh BIN_DIR SERVED_DIR [orlith arguments...]" >&2; exit 2; }
bin=$1 served=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
backend=""
cleanup() {
  if [[ -n "$backend" ]]; then
    kill "$backend" 2>/dev/null || true
    wait "$backend" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A relative value is no XDG folder (the base directory rules ignore it): passed on, the
# program would fall back to the home folder, where an earlier run's remembered sign-in
# waits. Such a value is set aside for this run's own folder, with a line saying so.
for variable in XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME; do
  value=${!variable:-}
  if [[ -n "$value" && "$value" != /* ]]; then
    echo "run: $variable '$value' is not an absolute path: it is ignored" >&2
    unset "$variable"
  fi
done
export XDG_DATA_HOME="${XDG_DATA_HOME:-$work/data}"
export XDG_CACHE_HOME="${XDG_CACHE_HOME:-$work/cache}"
# One secret and one user id per run, the same for the store stand-in and the backend.
ORLITH_STORE_TICKET_SECRET=$(od -An -tx1 -N32 /dev/urandom | tr -d ' \n')
ORLITH_STORE_USER_ID=$(( ($(od -An -tu4 -N4 /dev/urandom | tr -d ' ') % 900000000) + 100000000 ))
export ORLITH_STORE_TICKET_SECRET ORLITH_STORE_USER_ID

# ORLITH_DEMO_OPTIONS: more of the demo account's options, space-separated (a screen run's
# DEMO_OPTIONS, say --demo-notice a).
read -r -a demo_options <<< "${ORLITH_DEMO_OPTIONS:-}"
"$bin/orlith-localbackend" --port 0 --demo "${demo_options[@]}" --static "$served" >"$work/backend.out" 2>"$work/backend.err" &
backend=$!
url="" key=""
for _ in $(seq 300); do
  url=$(grep -o -m 1 'http://127\.0\.0\.1:[0-9]*' "$work/backend.out" || true)
  key=$(sed -n 's/^orlith-localbackend: verification key \([A-Za-z0-9+/=]*\)$/\1/p' "$work/backend.err" | head -n 1)
  [[ -n "$url" && -n "$key" ]] && break
  if ! kill -0 "$backend" 2>/dev/null; then
    cat "$work/backend.out" "$work/backend.err" >&2
    echo "run: the local backend did not start" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ -z "$url" || -z "$key" ]]; then
  cat "$work/backend.out" "$work/backend.err" >&2
  echo "run: the local backend gave no address or no verification key" >&2
  exit 1
fi
echo "run: local backend at $url" >&2

script=()
[[ " $* " == *" --input-script "* ]] || script=(--input-script "$root/scripts/to-hub.input")
code=0
# The realtime client and the hub chat channel go to the same backend's scripted services;
# the online session connection (both its addresses) to its realtime service.
ORLITH_API_URL="$url" ORLITH_SERVER_VERIFICATION_KEY="$key" ORLITH_CONTENT_URL="$url" \
  ORLITH_REALTIME_URL="ws://${url#http://}/realtime" ORLITH_CHANNEL_URL="ws://${url#http://}/channel" \
  ORLITH_SESSION_URL="ws://${url#http://}/realtime" ORLITH_SESSION_URL_ALT="ws://${url#http://}/realtime" \
  "$bin/orlith" "${script[@]}" "$@" || code=$?
echo "run: orlith ended with exit code $code" >&2
exit "$code"
