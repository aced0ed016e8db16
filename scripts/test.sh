#!/usr/bin/env bash
# Sets up the machine, builds and runs every test: the default build, then the
# sanitizer build of the same tests. Fails on any failure or when no test ran. The default
# build's tests run a second time in random order with twice as many at once as there are
# cores, so a test that leans on timing or on another test's leftovers shows up here.
# Then the fuzz targets run for a few seconds each (ORLITH_FUZZ=0 skips them).
# ORLITH_TEST_PRESETS="default" runs only the first preset.
# ORLITH_TEST_PRUNE=1 removes each preset's build folder once its tests passed, so a
# machine with little disk holds one build at a time (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
presets="${ORLITH_TEST_PRESETS:-default asan}"
for preset in $presets; do
  # The build's phases print one line each (the full output goes to build/<preset>/build.log).
  ORLITH_PHASE_PREFIX="== $preset" ./scripts/build.sh "$preset"
  echo "== $preset: test" >&2
  ctest --preset "$preset" -j "$(nproc)"
  if [[ "$preset" == default ]]; then
    echo "== $preset: test again, shuffled and under load" >&2
    ctest --preset "$preset" --schedule-random -j "$((2 * $(nproc)))"
  fi
  if [[ "${ORLITH_TEST_PRUNE:-0}" == 1 ]]; then
    rm -rf "build/$preset"
  fi
done
if [[ "${ORLITH_FUZZ:-1}" != 0 ]]; then
  echo "== fuzz" >&2
  ./scripts/fuzz.sh
fi
