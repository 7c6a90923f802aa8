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
TARGETS=(fuzz_vozucmd fuzz_inifile fuzz_resposta fuzz_documentos)

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DVERO_SANITIZE=ON \
  -DVERO_BUILD_FUZZ=ON \
  -DVERO_BUILD_TESTS=OFF \
  -DVERO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" -t "${TARGETS[@]}"

for target in "${TARGETS[@]}"; do
  seeds="fuzz/corpus/${target#fuzz_}"
  corpus="$BUILD_DIR/corpus/${target#fuzz_}"
  artifacts="$BUILD_DIR/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: ${SECONDS_EACH}s"
  "$BUILD_DIR/bin/$target" -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "$seeds"
done
