#!/usr/bin/env bash
# Prints where the last build's time went, from ninja's own log (.ninja_log in the build
# folder): the slowest steps, the build's wall time and its CPU time.
#
#   scripts/build-times.sh [BUILD_DIR] [COUNT]     (the checkout's build/default and 20 unless given)
#
# Each line of .ninja_log (format v5) is one output of a step: its start and end in
# milliseconds since that ninja run began, the output's mtime, its path and the command's hash.
# A step with several outputs has one line per output, all with the same times and hash; it is
# counted once. The log holds every run since it was last compacted, each run's lines in the
# order its steps ended, and every run starts again at 0. A run begins with the check of the
# source globs (CMake's verify_globs step, which every run of this project's builds makes
# first) or where the end times go backwards. A run that only checked the globs (a build with
# nothing to do) is passed over for the run before it.
#
# Wall time is from the first step's start to the last step's end. CPU time is the sum of the
# steps' elapsed times: a compile is one thread, so on a machine with a core for each job it is
# the CPU time; mold's links use more threads than one and count as one.
set -euo pipefail
dir="${1:-$(dirname "$0")/../build/default}"
count="${2:-20}"
log="$dir/.ninja_log"
if ! [[ "$count" =~ ^[1-9][0-9]*$ ]]; then
  echo "build-times: COUNT must be a whole number above 0, not '$count'" >&2
  exit 2
fi
if [[ ! -f "$log" ]]; then
  echo "build-times: no $log; build first (cmake --build --preset default)" >&2
  exit 1
fi
if ! head -n 1 "$log" | grep -q '^# ninja log v5$'; then
  echo "build-times: $log is not a ninja log of format v5: $(head -n 1 "$log")" >&2
  exit 1
fi

awk -F '\t' -v count="$count" -v logfile="$log" '
  NR == 1 || NF < 5 { next }
  {
    n++
    start[n] = $1 + 0; end[n] = $2 + 0; path[n] = $4; hash[n] = $5
  }
  # A step that only checks the globs or reruns CMake: a run made of nothing else built nothing.
  function bookkeeping(p) { return p ~ /cmake\.verify_globs$/ || p == "build.ninja" }
  END {
    if (n == 0) { print "build-times: " logfile " holds no step" > "/dev/stderr"; exit 1 }
    # Walk the runs from the last one back, stopping at the first that built something.
    last = n
    while (last >= 1) {
      first = last
      while (first > 1 && !(path[first] ~ /cmake\.verify_globs$/) && end[first - 1] <= end[first]) first--
      real = 0
      for (i = first; i <= last; i++) if (!bookkeeping(path[i])) real = 1
      if (real) break
      last = first - 1
    }
    if (last < 1) { print "build-times: " logfile " holds no run that built anything" > "/dev/stderr"; exit 1 }

    steps = 0; cpu = 0; wall_start = -1; wall_end = 0
    for (i = first; i <= last; i++) {
      key = start[i] SUBSEP end[i] SUBSEP hash[i]
      if (key in seen) continue
      seen[key] = 1
      steps++
      ms[steps] = end[i] - start[i]; name[steps] = path[i]
      cpu += ms[steps]
      if (wall_start < 0 || start[i] < wall_start) wall_start = start[i]
      if (end[i] > wall_end) wall_end = end[i]
    }
    # A selection of the slowest: count passes over the steps, which are few thousand at most.
    if (count > steps) count = steps
    printf "The %d slowest of the last build'"'"'s %d steps (seconds):\n", count, steps
    for (k = 1; k <= count; k++) {
      best = 0
      for (i = 1; i <= steps; i++) if (!(i in taken) && (best == 0 || ms[i] > ms[best])) best = i
      taken[best] = 1
      printf "%8.1f  %s\n", ms[best] / 1000, name[best]
    }
    wall = (wall_end - wall_start) / 1000
    printf "wall time: %.1f s (%d min %02d s)\n", wall, int(wall / 60), int(wall) % 60
    printf "CPU time:  %.0f s, the steps'"'"' elapsed times summed (%.1f cores busy on average)\n", \
           cpu / 1000, (wall > 0 ? cpu / 1000 / wall : 0)
  }
' "$log"
