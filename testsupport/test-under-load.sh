#!/usr/bin/env bash
# Runs the whole suite several times in a row beside a CPU hog, with twice as
# many tests at once as there are cores: what a busy CI machine does to the
# tests' time-outs and readiness checks. Stops at the first failing round.
#
#   testsupport/test-under-load.sh [ROUNDS] [BUILD_DIR]
#
# The build folder must already hold a test build (./test.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."

ROUNDS=${1:-3}
BUILD_DIR=${2:-${BUILD_DIR:-build-test}}
CORES=$(nproc)
[ -f "$BUILD_DIR/CTestTestfile.cmake" ] || { echo "no test build in $BUILD_DIR: run ./test.sh first" >&2; exit 2; }
command -v stress-ng >/dev/null || { echo "stress-ng is missing: bash scripts/install-test-deps.sh" >&2; exit 2; }

# One busy worker per core for as long as the rounds take.
stress-ng --cpu 0 --cpu-method matrixprod --quiet &
HOG=$!
trap 'kill "$HOG" 2>/dev/null || true; wait "$HOG" 2>/dev/null || true' EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for round in $(seq 1 "$ROUNDS"); do
  echo "== round $round of $ROUNDS: ctest -j$((CORES * 2)) beside $CORES busy workers"
  if ! ctest --test-dir "$BUILD_DIR" -j "$((CORES * 2))" --timeout 600 --output-on-failure; then
    echo "== round $round failed" >&2
    exit 1
  fi
done
echo "== $ROUNDS rounds passed under load"
