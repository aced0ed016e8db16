# Console phases for the set-up and build scripts (sourced, not run). The console gets one line
# per phase; everything the phase's commands print (apt, CMake, ninja, the compilers) goes to
# one log file, whose path is printed first. A phase that fails prints the log's last 40 lines
# and the phase's name, and its exit code becomes the script's.
#
#   phase_log PREFIX FILE        start a log (emptied), print its path
#   phase NAME COMMAND...        run one phase
#   phase_progress NAME COMMAND... the same, with ninja's [N/M] as one progress line
#
# The progress line rewrites itself on a terminal; on a pipe or a file every tenth step (and
# the last) is printed, so a CI log shows progress without 800 lines.

phase_prefix=""
phase_file=""

phase_log() {
  phase_prefix=$1
  phase_file=$2
  mkdir -p "$(dirname "$phase_file")"
  : > "$phase_file"
  echo "$phase_prefix: the full output goes to $phase_file" >&2
}

# Prints the tail of the log and the failed phase, then ends the script with its code.
phase_failed() {
  local name=$1 code=$2
  {
    echo "$phase_prefix: $name failed (exit code $code); the last 40 lines of $phase_file:"
    tail -n 40 "$phase_file"
    echo "$phase_prefix: $name failed"
  } >&2
  exit "$code"
}

# The phase's line on the console and its heading in the log.
phase_heading() {
  local name=$1
  shift
  echo "$phase_prefix: $name" >&2
  echo "==== $name: $*" >> "$phase_file"
}

phase() {
  local name=$1
  phase_heading "$@"
  shift
  local code=0
  "$@" >> "$phase_file" 2>&1 || code=$?
  ((code == 0)) || phase_failed "$name" "$code"
}

# Reads ninja's lines from stdin and keeps one progress line on the console.
phase_progress_lines() {
  local name=$1 line done_steps=0 total=0 shown=""
  local terminal=0
  [[ -t 2 ]] && terminal=1
  while IFS= read -r line; do
    [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    done_steps=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    if ((terminal)); then
      printf '\r%s: %s [%d/%d]' "$phase_prefix" "$name" "$done_steps" "$total" >&2
      shown=1
    elif ((done_steps % 10 == 0 || done_steps == total)); then
      printf '%s: %s [%d/%d]\n' "$phase_prefix" "$name" "$done_steps" "$total" >&2
    fi
  done
  [[ -n "$shown" ]] && printf '\n' >&2
  return 0
}

phase_progress() {
  local name=$1
  phase_heading "$@"
  shift
  local code=0
  # The log gets every line as it comes; the console only the progress line. The command's own
  # code is the phase's (the subshell keeps it from pipefail and errexit).
  (
    set +o pipefail
    "$@" 2>&1 | tee -a "$phase_file" | phase_progress_lines "$name"
    exit "${PIPESTATUS[0]}"
  ) || code=$?
  ((code == 0)) || phase_failed "$name" "$code"
}
