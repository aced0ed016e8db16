#!/usr/bin/env bash
# with_xvfb.sh COMMAND [ARGS...]: runs the command with DISPLAY set to a private Xvfb, which
# picks a free display number itself (-displayfd), so runs side by side never race for one;
# stops the server afterwards and exits with the command's status.
set -uo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$folder/display" &
server=$!
# The read ends when Xvfb writes its number, or at end of file when it dies first; the time
# bound only guards against a hang.
number=""
read -r -t 30 number <"$folder/display" || true
if [[ -z "$number" ]]; then
  echo "with_xvfb: Xvfb did not start (is the xvfb package installed?)" >&2
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  exit 1
fi
DISPLAY=":$number" SDL_VIDEODRIVER=x11 "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
