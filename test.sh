#!/usr/bin/env bash
# Installs what is needed, checks that no header includes across the
# libraries' order, builds everything (tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, benchmarks too), runs every test, then the
# TCP server's and the monitor's tests under ThreadSanitizer, then the fuzz
# targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"

# The time of each stage, printed at the end (also when a stage fails).
stages=()
stage_start=$SECONDS
stage() {
  stages+=("$(printf '%-34s %5ds' "$1" $((SECONDS - stage_start)))")
  stage_start=$SECONDS
}
print_stages() {
  local rc=$?
  echo "== time of each stage"
  printf '%s\n' "${stages[@]}"
  printf '%-34s %5ds\n' "total" "$SECONDS"
  du -sh "${BUILD_DIR:-build-test}" "${TSAN_BUILD_DIR:-build-tsan}" "${FUZZ_BUILD_DIR:-build-fuzz}" 2>/dev/null || true
  return "$rc"
}
trap print_stages EXIT

bash scripts/install-test-deps.sh
stage "install"

# No header includes across the libraries' order (cmake/layers.txt).
python3 scripts/check-layers.py
stage "layer check"

BUILD_DIR=${BUILD_DIR:-build-test}
SANITIZE=${VERO_SANITIZE:-ON}
JOBS=${JOBS:-$(nproc)}
# Tests run twice as many at once as there are cores: most of a case's time
# is waiting on the program, a stand-in or a pseudo-terminal (a black-box run
# at one case a core kept the cores about 40 % busy).
TEST_JOBS=${TEST_JOBS:-$((JOBS * 2))}
export TEST_JOBS

# With VERO_PRUNE=1 (CI) each build's objects go once its programs are
# linked, and its programs once their tests have run: the three builds
# never stand on the disk together. What the tests leave (artefacts/) stays.
prune() {
  [ "${VERO_PRUNE:-0}" = 1 ] || return 0
  find "$1" \( -name '*.o' -o -name '*.gch' \) -delete
  if [ "${2:-}" = programs ]; then rm -rf "$1/bin" "$1/lib"; fi
  du -sh "$1"
}

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DVERO_SANITIZE="$SANITIZE" \
  -DVERO_BUILD_TESTS=ON \
  -DVERO_BUILD_BENCH=ON \
  -DVERO_WINDOW=ON
cmake --build "$BUILD_DIR" -j "$JOBS"
prune "$BUILD_DIR"
stage "build (ASan, UBSan)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" -j "$TEST_JOBS" --output-on-failure --timeout 600 "$@"
prune "$BUILD_DIR" programs
stage "tests (ASan, UBSan)"

# The threads of the TCP server and the monitor under ThreadSanitizer, in a
# build of their own.
JOBS="$JOBS" bash scripts/tsan.sh
prune "${TSAN_BUILD_DIR:-build-tsan}" programs
stage "build and tests (TSan)"

# The command parser and the INI reader under libFuzzer, a bounded time each.
JOBS="$JOBS" bash scripts/fuzz.sh
stage "fuzz"
