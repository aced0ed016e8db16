#!/usr/bin/env bash
# Two runs of run-local.sh with relative XDG folders from one home folder: each is told that
# the values are ignored, signs in by name and password and reaches the hub, and neither
# leaves a remembered sign-in in the home folder for the next run's new backend to refuse.
#
#   relative_xdg.sh RUN_LOCAL BIN_DIR SERVED_DIR
set -uo pipefail
run_local=$1 bin=$2 served=$3
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
cd "$d" || exit 1
for run in 1 2; do
  HOME="$d/home" XDG_DATA_HOME=f/data XDG_CACHE_HOME=f/cache XDG_CONFIG_HOME=f/config \
    bash "$run_local" "$bin" "$served" > "$d/run-$run.log" 2>&1
  code=$?
  cat "$d/run-$run.log"
  [[ $code -eq 0 ]] || { echo "relative XDG: run $run ended with $code" >&2; exit 1; }
  grep -q "home: the hub is open" "$d/run-$run.log" || { echo "relative XDG: run $run did not reach the hub" >&2; exit 1; }
  for variable in XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME; do
    grep -q "$variable 'f/[a-z]*' is not an absolute path" "$d/run-$run.log" ||
      { echo "relative XDG: run $run did not name $variable" >&2; exit 1; }
  done
done
[[ ! -e "$d/f" && ! -e "$d/home/.local/share/orlith" ]] ||
  { echo "relative XDG: a run wrote into the relative folder or the home folder" >&2; exit 1; }
