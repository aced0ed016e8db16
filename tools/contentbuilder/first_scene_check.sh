#!/bin/sh
# The program's run against the local backend: the local backend serves the built content,
# the program brings the catalogue up and opens its first scene through the navigator with
# transition art from that content. Used by CTest (program.first_scene_from_content).
#   first_scene_check.sh ORLITH LOCALBACKEND SERVED_DIR
set -eu
orlith=$1 backend=$2 served=$3
out=$(mktemp -d)
"$backend" --port 0 --static "$served" >"$out/backend" 2>&1 &
backend_pid=$!
trap 'kill $backend_pid 2>/dev/null; rm -rf "$out"' EXIT
i=0
while ! grep -q 'http://127.0.0.1:' "$out/backend" 2>/dev/null; do
  i=$((i + 1)); [ $i -gt 100 ] && { echo "the local backend did not start"; cat "$out/backend"; exit 1; }
  sleep 0.1
done
url=$(grep -o 'http://127.0.0.1:[0-9]*' "$out/backend" | head -n 1)
ORLITH_CONTENT_URL=$url "$orlith" --frames 300
