#!/usr/bin/env bash
# Sets up the machine, builds the program and runs it headless against the local backend on
# loopback, which serves the built content set. Arguments go to orlith
# (e.g. --frames 600); without --frames it runs until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh default >&2

bin=build/default/bin
served=build/default/content/served
log=$(mktemp)
"$bin/orlith-localbackend" --port 0 --static "$served" >"$log" 2>&1 &
backend=$!
trap 'kill "$backend" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q 'http://127.0.0.1:' "$log" && break
  kill -0 "$backend" 2>/dev/null || { cat "$log" >&2; echo "run: the local backend did not start" >&2; exit 1; }
  sleep 0.1
done
url=$(grep -o 'http://127.0.0.1:[0-9]*' "$log" | head -n 1)
[[ -n "$url" ]] || { cat "$log" >&2; echo "run: the local backend did not start" >&2; exit 1; }
echo "run: local backend at $url" >&2
ORLITH_CONTENT_URL="$url" "$bin/orlith" "$@"
