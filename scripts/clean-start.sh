#!/usr/bin/env bash
# The demo account's run from launch to the open hub (scripts/to-hub.input, as scripts/run.sh
# plays it) must log no warning and no error: a fresh player meets a clean start. Fails naming
# every [Warning], [Error], [Assert] or [Exception] line and every crash report the program
# logs, except those the allow-list file explains (one extended regular expression a line,
# with # comments).
#
#   clean-start.sh BIN_DIR SERVED_DIR ALLOW_LIST
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: clean-start.sh BIN_DIR SERVED_DIR ALLOW_LIST" >&2; exit 2; }
bin=$1 served=$2 allow=$3
root=$(cd "$(dirname "$0")/.." && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

code=0
"$root/scripts/run-local.sh" "$bin" "$served" > "$log" 2>&1 || code=$?
cat "$log"
if ((code != 0)); then
  echo "clean start: the run to the hub ended with exit code $code" >&2
  exit "$code"
fi
patterns=$(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$allow" || true)
found=$(grep -E '^\[(Warning|Error|Assert|Exception)\]|crash reporter' "$log" || true)
if [[ -n "$patterns" && -n "$found" ]]; then
  found=$(grep -v -E -f <(printf '%s\n' "$patterns") <<< "$found" || true)
fi
if [[ -n "$found" ]]; then
  echo "clean start: the run to the hub logged these lines:" >&2
  printf '%s\n' "$found" >&2
  exit 1
fi
echo "clean start: the run to the hub logged no warning and no error" >&2
