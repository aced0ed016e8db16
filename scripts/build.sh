#!/usr/bin/env bash
# Sets up the machine and builds one preset (default unless given): every target, or only the
# targets named after the preset (orlith_content, when named, is built last, as a phase of its
# own). The console gets one line per phase (packages, configure, build with one progress line,
# content); everything apt, CMake and ninja print goes to build/<preset>/build.log, or to the
# file ORLITH_BUILD_LOG names, and a phase that fails prints that log's last 40 lines.
# ORLITH_PHASE_PREFIX is the phase lines' prefix (the calling script's name).
#
#   build.sh [PRESET [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
(($# > 0)) && shift
source scripts/phases.sh

phase_log "${ORLITH_PHASE_PREFIX:-build}" "${ORLITH_BUILD_LOG:-build/$preset/build.log}"
phase packages ./scripts/setup.sh
phase configure cmake --preset "$preset"
targets=() content=0
for target in "$@"; do
  if [[ "$target" == orlith_content ]]; then content=1; else targets+=(--target "$target"); fi
done
if ((content == 0 || ${#targets[@]} > 0)); then
  phase_progress build cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
fi
if ((content)); then
  phase content cmake --build --preset "$preset" -j "$(nproc)" --target orlith_content
fi
