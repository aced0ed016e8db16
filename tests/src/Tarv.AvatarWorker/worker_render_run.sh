#!/bin/sh
# Runs orlith-avatar-worker end to end against orlith-localbackend serving the avatar
# catalogues (--static) and the job API (--jobs, --uploads): one job is claimed, rendered and
# uploaded (metadata, still and animation kept), one naming an unknown part is reported as
# not retryable, and a SIGTERM then ends the worker with 0. The game's API address
# (ORLITH_API_URL) points at a listener of this script: the worker runs none of the game's
# boot, so nothing may reach it and no boot line may be logged.
#   worker_render_run.sh <bin dir> <avatar served dir> <scratch dir>
# Every wait is for a condition, bounded only to end a hang.
set -u
bin=$1; served=$2; dir=$3
rm -rf "$dir"; mkdir -p "$dir/sa" "$dir/up"
export ORLITH_WORKER_TOKEN="tok-$$-secret"
lb=""; w=""; game=""
fail() {
  echo "FAIL: $*"; tail -40 "$dir/w.log" 2>/dev/null
  [ -n "$w" ] && kill "$w" 2>/dev/null; [ -n "$lb" ] && kill "$lb" 2>/dev/null
  [ -n "$game" ] && kill "$game" 2>/dev/null; exit 1
}
# Waits up to 100 s for a command to succeed.
await() { i=0; while ! eval "$1"; do i=$((i + 1)); [ $i -gt 1000 ] && fail "timed out: $1"; sleep 0.1; done; }

cat > "$dir/jobs.json" <<JOBS
{"ContentVersion": "v1", "Jobs": [
  {"Id": "job-1", "Reference": "r1", "Appearance": {"PartKeyA": "robe", "PartKeyB": "cape",
   "PartKeyC": "staff", "PartKeyD": "torso", "BodyColour": "ffcc99"}},
  {"Id": "job-2", "Reference": "r2", "Appearance": {"PartKeyA": "robe", "PartKeyB": "no-such-cape"}}]}
JOBS
# A small capture keeps the software rendering quick; the framing is the default one
# (128 / 12.5 = 1024 / 100 world units).
cat > "$dir/sa/avatar-worker.json" <<CONFIG
{"CaptureSize": 128, "OutputSize": 96, "PixelsPerUnit": 12.5, "FramesPerSecond": 8,
 "DurationSeconds": 3}
CONFIG
"$bin/orlith-localbackend" --static "$served" --jobs "$dir/jobs.json" --uploads "$dir/up" \
  > "$dir/lb.out" 2>/dev/null &
lb=$!
await "grep -q '^http' '$dir/lb.out'"
url=$(grep -m1 '^http' "$dir/lb.out")
export ORLITH_WORKER_API_URL="$url" ORLITH_WORKER_CONTENT_URL="$url" ORLITH_WORKER_POLL_SECONDS=0.2
# The game's API: every connection is written down (its first line) as it is accepted, one
# after another, and answered 503.
python3 -c '
import socket, sys
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(64)
print(server.getsockname()[1], flush=True)
while True:
    conn, _ = server.accept()
    conn.settimeout(5)
    try:
        first = conn.recv(4096).split(b"\r\n")[0]
    except OSError:
        first = b"(nothing read)"
    with open(sys.argv[1], "ab") as log:
        log.write(b"request " + first + b"\n")
    try:
        conn.sendall(b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
    except OSError:
        pass
    conn.close()
' "$dir/game.log" > "$dir/game.port" 2>/dev/null &
game=$!
await "[ -s '$dir/game.port' ]"
gameurl="http://127.0.0.1:$(head -1 "$dir/game.port")"
export ORLITH_API_URL="$gameurl"
ORLITH_WORKER_ID=test-render "$bin/orlith-avatar-worker" --streaming-assets "$dir/sa" \
  --persistent-data "$dir/pd" > "$dir/w.log" 2>&1 &
w=$!

await "grep -q 'job job-1 uploaded' '$dir/w.log'"
await "[ -f '$dir/up/job-2/failure.json' ]"
kill -TERM "$w"
wait "$w"; rc=$?; w=""
[ $rc -eq 0 ] || fail "worker exit $rc"

j1="$dir/up/job-1"
for f in metadata.json preview.png still.png avatar.webp; do [ -s "$j1/$f" ] || fail "job-1 has no $f"; done
[ -f "$j1/failure.json" ] && fail "job-1 was also reported failed"
# v1 loops 1.0 s and 0.5 s: 8 frames at 8 fps, 1000 ms, at the output size.
for want in '"FrameCount":8' '"DurationMilliseconds":1000' '"Width":96' '"FramesPerSecond":8'; do
  grep -q "$want" "$j1/metadata.json" || fail "metadata lacks $want: $(cat "$j1/metadata.json")"
done
[ "$(od -An -tx1 -N8 "$j1/still.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "still.png is no PNG"
[ "$(od -An -c -j8 -N4 "$j1/avatar.webp" | tr -d ' \n')" = WEBP ] || fail "avatar.webp is no WebP"
# An empty capture compresses to a few hundred bytes; the dressed avatar does not.
[ "$(wc -c < "$j1/still.png")" -gt 2000 ] || fail "still.png looks empty"
if command -v webpinfo > /dev/null; then
  webpinfo -summary "$j1/avatar.webp" 2>/dev/null | grep -q "Number of frames: *8" ||
    fail "avatar.webp does not hold 8 frames"
fi
grep -q '"Retryable": *false' "$dir/up/job-2/failure.json" || fail "job-2 was not failed for good"
grep -q "no-such-cape" "$dir/up/job-2/failure.json" || fail "job-2's failure does not name the key"
grep -q "$ORLITH_WORKER_TOKEN" "$dir/w.log" && fail "the token was logged"
# A probe of its own, after the worker ended: once it is written down, every connection
# made before it was too.
curl -s -o /dev/null "$gameurl/probe-after-the-run"
await "grep -q 'probe-after-the-run' '$dir/game.log' 2>/dev/null"
[ "$(grep -vc 'probe-after-the-run' "$dir/game.log")" = 0 ] ||
  fail "the worker reached the game's API: $(grep -v 'probe-after-the-run' "$dir/game.log")"
grep -i 'boot' "$dir/w.log" && fail "the worker logged the game's boot"
kill "$game"; wait "$game" 2>/dev/null; game=""
kill "$lb"; wait "$lb" 2>/dev/null
echo "PASS render"
