#!/usr/bin/env bash
# Sets up the machine, builds the program and runs it headless against the local backend on
# loopback, from launch to the hub as the demo account (scripts/to-hub.input), then ends with
# the program's exit code. Arguments go to orlith (e.g. --frames 600, or --input-script FILE
# for another step file). README.md, "Running it", says how the run signs in.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh default >&2
exec ./scripts/run-local.sh build/default/bin build/default/content/served "$@"
