#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (under AddressSanitizer
# and UndefinedBehaviorSanitizer) in a build of their own, and runs each for
# a bounded time from the seeds in fuzz/corpus. A crash, a leak or a failed
# check fails the run; the input that caused it is left in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
JOBS=${JOBS:-$(nproc)}
TARGETS=(fuzz_vozucmd fuzz_inifile fuzz_resposta fuzz_documentos fuzz_json)

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DVERO_SANITIZE=ON \
  -DVERO_BUILD_FUZZ=ON \
  -DVERO_BUILD_TESTS=OFF \
  -DVERO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" -t "${TARGETS[@]}"

# The targets run side by side when there are cores for them (each is one
# process), else one after another; each one's output is shown whole once
# it ends, in the list's order.
run_target() {
  local target=$1
  local seeds="fuzz/corpus/${target#fuzz_}"
  local corpus="$BUILD_DIR/corpus/${target#fuzz_}"
  local artifacts="$BUILD_DIR/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  "$BUILD_DIR/bin/$target" -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "$seeds"
}

status=0
if [ "$JOBS" -ge "${#TARGETS[@]}" ]; then
  pids=()
  for target in "${TARGETS[@]}"; do
    run_target "$target" >"$BUILD_DIR/$target.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!TARGETS[@]}"; do
    target=${TARGETS[$i]}
    result=0
    wait "${pids[$i]}" || result=$?
    echo "== $target: ${SECONDS_EACH}s"
    cat "$BUILD_DIR/$target.log"
    if [ "$result" -ne 0 ]; then
      echo "== $target failed (exit $result)"
      status=1
    fi
  done
else
  for target in "${TARGETS[@]}"; do
    echo "== $target: ${SECONDS_EACH}s"
    run_target "$target" || { echo "== $target failed"; status=1; }
  done
fi
exit "$status"
