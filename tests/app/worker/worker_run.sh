#!/bin/sh
# Runs orlith-avatar-worker against orlith-localbackend --jobs and checks one scenario.
#   worker_run.sh <bin dir> <scratch dir> <scenario>
# Scenarios: term (one SIGTERM mid-run: exit 0, the job back in the queue), term2 (two
# signals: exit 0, re-queued), two (two workers on one queue: each job claimed by one at a
# time, every job ends back in the queue or failed, never twice in flight).
# Every wait is for a condition, bounded only to end a hang.
set -u
bin=$1; dir=$2; scenario=$3
rm -rf "$dir"; mkdir -p "$dir/sa"
export ORLITH_WORKER_TOKEN="tok-$$-secret"
fail() { echo "FAIL: $*"; cat "$dir"/w*.log 2>/dev/null | tail -40; kill "$lb" 2>/dev/null; exit 1; }
# Waits up to 60 s for a command to succeed.
await() { i=0; while ! eval "$1"; do i=$((i + 1)); [ $i -gt 600 ] && fail "timed out: $1"; sleep 0.1; done; }

cat > "$dir/jobs.json" <<JOBS
{"ContentVersion": "v1", "Jobs": [
  {"Id": "job-1", "Reference": "r1", "Appearance": {"PartKeyA": "hat"}},
  {"Id": "job-2", "Reference": "r2", "Appearance": {"PartKeyA": "hat"}}]}
JOBS
"$bin/orlith-localbackend" --jobs "$dir/jobs.json" --lease-seconds 600 > "$dir/lb.out" 2>/dev/null &
lb=$!
await "grep -q '^http' '$dir/lb.out'"
url=$(grep -m1 '^http' "$dir/lb.out")
export ORLITH_WORKER_API_URL="$url" ORLITH_WORKER_CONTENT_URL="$url" ORLITH_WORKER_POLL_SECONDS=0.2
info() { curl -s -H "X-Worker-Token: $ORLITH_WORKER_TOKEN" "$url/jobs/info"; }

start() {  # start <n>
  ORLITH_WORKER_ID="test-$1" "$bin/orlith-avatar-worker" --streaming-assets "$dir/sa" \
    --persistent-data "$dir/pd$1" > "$dir/w$1.log" 2>&1 &
  eval "w$1=\$!"
}

case "$scenario" in
  term|term2)
    start 1
    await "grep -q 'job job-1 started' '$dir/w1.log' 2>/dev/null"
    kill -TERM "$w1"
    [ "$scenario" = term2 ] && kill -TERM "$w1"
    wait "$w1"; rc=$?
    [ $rc -eq 0 ] || fail "worker exit $rc"
    grep -q 'stop requested' "$dir/w1.log" || fail "no stop logged"
    ;;
  two)
    start 1; start 2
    await "grep -q 'job job-' '$dir/w1.log' 2>/dev/null && grep -q 'job job-' '$dir/w2.log' 2>/dev/null"
    kill -TERM "$w1" "$w2"
    wait "$w1"; rc1=$?; wait "$w2"; rc2=$?
    [ $rc1 -eq 0 ] && [ $rc2 -eq 0 ] || fail "worker exits $rc1 $rc2"
    ;;
esac
# Nothing was left leased: every claimed job was reported back (here: retryable, since no
# catalogue is served), and the token never reached a log line.
await "info | grep -q '\"QueuedJobs\":2'"
grep -q "$ORLITH_WORKER_TOKEN" "$dir"/w*.log && fail "the token was logged"
kill "$lb"; wait "$lb" 2>/dev/null
echo "PASS $scenario"
