#!/usr/bin/env bash
# Sets up the machine, builds the program and runs it; arguments go to orlith.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh default >&2
exec ./build/default/bin/orlith "$@"
