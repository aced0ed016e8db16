#!/usr/bin/env bash
# Builds the default preset when needed, plays every screen run (or those named: hub_walk
# boot_to_hub ...), and writes build/default/screens/index.html with every run's pictures,
# each under its step file's name and line, beside the layout check's findings. Prints the
# page's path; ends non-zero naming each run that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh default >&2
regex="."
if [[ $# -gt 0 ]]; then
  regex="^program\\.($(IFS='|'; echo "$*"))\$"
fi
code=0
ctest --preset default -L screens -R "$regex" -j "$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))" \
  --output-on-failure >&2 || code=$?
mkdir -p build/default/screens
python3 scripts/screen_pictures.py page build/default/screens
failed=()
for status in build/default/screens/*/status.txt; do
  [[ -e "$status" ]] || continue
  [[ "$(cat "$status")" == passed ]] || failed+=("$(basename "$(dirname "$status")")")
done
if ((${#failed[@]} > 0)); then
  echo "screens: failed: ${failed[*]}" >&2
  exit 1
fi
exit "$code"
