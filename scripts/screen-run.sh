#!/usr/bin/env bash
# One screen run: the program led through its screens by a step file against the local
# backend's demo account (as scripts/run-local.sh runs it), writing the step file's pictures
# into a folder of their own; then every picture the step file names is checked: it exists,
# has the screen's size and is not of one colour (a blank or white screen).
#
#   screen-run.sh BIN_DIR SERVED_DIR STEPFILE PICTURE_DIR
#
# Ends with the program's exit code when that is not 0, else 1 when a picture fails its check.
set -euo pipefail
[[ $# -eq 4 ]] || { echo "usage: screen-run.sh BIN_DIR SERVED_DIR STEPFILE PICTURE_DIR" >&2; exit 2; }
bin=$1 served=$2 steps=$3 pictures=$4
root=$(cd "$(dirname "$0")/.." && pwd)
# The system's Python, which has Pillow (python3-pil, installed by scripts/setup.sh).
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3

rm -rf "$pictures"
mkdir -p "$pictures"
# What scripts/screen_pictures.py's page reads: the step file, and how the run ended.
echo "$steps" > "$pictures/steps.txt"
echo "running" > "$pictures/status.txt"
code=0
"$root/scripts/run-local.sh" "$bin" "$served" --input-script "$steps" --screenshot-dir "$pictures" \
  2>&1 | tee "$pictures/run.log" || code=${PIPESTATUS[0]}
if [[ $code -ne 0 ]]; then
  echo "screen run: the program ended with exit code $code" >&2
  echo "failed: exit code $code" > "$pictures/status.txt"
  exit "$code"
fi
if ! "$python" "$root/scripts/screen_pictures.py" check "$steps" "$pictures"; then
  echo "failed: a picture is missing, of the wrong size or blank" > "$pictures/status.txt"
  exit 1
fi
echo "passed" > "$pictures/status.txt"
