#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, beside the g++ build) and runs each one for a few seconds
# from its seed corpus in fuzz/corpus/<target>/. Exits non-zero when a target fails to
# build, crashes, leaks, hangs or breaks one of its checks; the input that did it is
# left in the build folder as <target>-crash-* (or -leak-, -timeout-).
#
#   ORLITH_FUZZ_SECONDS  run time of each target (default 5)
#   ORLITH_FUZZ_DIR      build folder (default build/fuzz)
#   ORLITH_FUZZ_CXX      compiler (default clang++)
set -euo pipefail
cd "$(dirname "$0")/.."

out="${ORLITH_FUZZ_DIR:-build/fuzz}"
seconds="${ORLITH_FUZZ_SECONDS:-5}"
cxx="${ORLITH_FUZZ_CXX:-clang++}"
targets=(records_msgpack records_json)

# What the targets stand on: the records area and the runtime helpers it calls. Our own
# code builds with errors on for warnings; the runtime files keep their own build's rules.
own_sources=(engine/records/*.cpp)
runtime_sources=(engine/runtime/Base64.cpp engine/runtime/Hex.cpp engine/runtime/Utf8.cpp)

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -ffp-contract=off -I.
       -fsanitize=address,undefined -fno-sanitize-recover=undefined)
strict=(-Wall -Wextra -Werror)

mkdir -p "$out/obj"

# Rebuilds everything when any source or header the targets may include is newer
# than the last build.
stamp="$out/.built"
if [[ ! -f "$stamp" ]] || [[ -n "$(find engine/records engine/runtime fuzz -newer "$stamp" \
      \( -name '*.h' -o -name '*.cpp' \) -print -quit)" ]]; then
  echo "== fuzz: build with $cxx" >&2
  pids=()
  objects=()
  compile() {  # source, object, extra flags...
    local source="$1" object="$2"
    shift 2
    "$cxx" "${flags[@]}" "$@" -fsanitize=fuzzer-no-link -c "$source" -o "$object"
  }
  for source in "${own_sources[@]}" "${runtime_sources[@]}"; do
    object="$out/obj/$(echo "${source%.cpp}" | tr / _).o"
    objects+=("$object")
    extra=()
    [[ "$source" == engine/records/* ]] && extra=("${strict[@]}")
    compile "$source" "$object" "${extra[@]}" &
    pids+=($!)
    if (( ${#pids[@]} >= 4 )); then
      wait "${pids[0]}"
      pids=("${pids[@]:1}")
    fi
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  for target in "${targets[@]}"; do
    "$cxx" "${flags[@]}" "${strict[@]}" -fsanitize=fuzzer "fuzz/$target.cpp" "${objects[@]}" \
      -o "$out/$target"
  done
  touch "$stamp"
fi

for target in "${targets[@]}"; do
  echo "== fuzz: $target for ${seconds}s" >&2
  # New inputs go to a scratch corpus in the build folder; the seeds stay as committed.
  work="$out/corpus/$target"
  mkdir -p "$work"
  "$out/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/$target-" "$work" "fuzz/corpus/$target"
done
echo "== fuzz: no failures" >&2
