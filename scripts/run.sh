#!/usr/bin/env bash
# Sets up the machine, builds what the run needs (the program, the local backend and the served
# content, in the build folder the test command uses, so that it reuses every object), and runs
# the program headless against the local backend on loopback, from launch to the hub as the demo
# account (scripts/to-hub.input), then ends with the program's exit code. Arguments go to orlith
# (e.g. --frames 600, or --input-script FILE for another step file). README.md, "Run", says how
# the run signs in and what the console shows.
set -euo pipefail
cd "$(dirname "$0")/.."
ORLITH_PHASE_PREFIX=run ORLITH_BUILD_LOG=build/default/run.log \
  ./scripts/build.sh default orlith_exe orlith-localbackend orlith_content
exec ./scripts/run-local.sh build/default/bin build/default/content/served "$@"
