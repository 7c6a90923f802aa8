#!/usr/bin/env bash
# Installs what is needed, checks that no header includes across the
# libraries' order, builds the programs and their tests under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test;
# while those tests run, builds the benchmarks, builds and runs the threaded
# libraries' tests under ThreadSanitizer (with VERO_TSAN_ALL=1 also the
# program's, scripts/tsan.sh), then the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"

# The time of each stage, printed at the end (also when a stage fails): how
# long it took, and when it began and ended from the start of the run (the
# stages after the build run beside the tests).
stages=()
stage_start=$SECONDS
# stage <name> [<began at> [<ended at>]]: a stage that ends now, or then.
stage() {
  local began=${2:-$stage_start} ended=${3:-$SECONDS}
  stages+=("$(printf '%-40s %5ds   %5ds to %5ds' "$1" $((ended - began)) "$began" "$ended")")
  stage_start=$SECONDS
}
print_stages() {
  local rc=$?
  echo "== time of each stage"
  printf '%s\n' "${stages[@]}"
  printf '%-40s %5ds\n' "total" "$SECONDS"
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
# Each sanitized test process may hold up to about 1 GB (the window's page
# pictures, the answers of the size-bound cases), so no more run at once
# than the memory holds one each: more were killed by the kernel on a
# machine of 23 GB and 15 cores.
if [[ -z ${TEST_JOBS:-} ]]; then
  TEST_JOBS=$((JOBS * 2))
  memoria_gb=$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)
  if ((memoria_gb > 0 && memoria_gb < TEST_JOBS)); then TEST_JOBS=$memoria_gb; fi
  ((TEST_JOBS >= 1)) || TEST_JOBS=1
fi
export TEST_JOBS

# With VERO_PRUNE=1 (CI) each build's objects go once its programs are
# linked, and its programs once their tests have run: the disk holds at
# most one build's objects and the programs under test (the other two
# builds are small beside the first one's objects). What the tests leave
# (artefacts/) stays.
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
  -DVERO_BENCH_APART=ON \
  -DVERO_WINDOW=ON
cmake --build "$BUILD_DIR" -j "$JOBS"
stage "build (ASan, UBSan)"

# Most of the tests' time is waiting (on the program, a stand-in, a
# pseudo-terminal): while they run, the benchmarks, the ThreadSanitizer
# build and the fuzz targets take the cores they leave, at a lower
# priority. Each part's output is shown whole once everything has ended.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
logs=$(mktemp -d "${TMPDIR:-/tmp}/vero-test-XXXXXX")
tests_began=$SECONDS
(
  status=0
  # A process that fails runs once more; a second failure fails the run,
  # and every first failure is named at the end.
  ctest --test-dir "$BUILD_DIR" -j "$TEST_JOBS" --output-on-failure --timeout 600 --repeat until-pass:2 "$@" \
    > "$logs/asan" 2>&1 ||
    status=$?
  echo "$SECONDS" > "$logs/asan-ended"
  exit "$status"
) &
tests_pid=$!
# Whatever ends the run, the tests do not go on without it.
trap 'kill "$tests_pid" 2>/dev/null || true; print_stages' EXIT

failed=()
stage_start=$SECONDS
if nice -n 10 cmake --build "$BUILD_DIR" -j "$JOBS" -t vero_bancadas > "$logs/bench" 2>&1; then
  # The objects go once every program of this build is linked.
  prune "$BUILD_DIR" >> "$logs/bench"
else
  failed+=("benchmarks build")
fi
stage "benchmarks build (beside the tests)"

# The threads under ThreadSanitizer, in a build of their own.
if JOBS="$JOBS" nice -n 10 bash scripts/tsan.sh > "$logs/tsan" 2>&1; then
  prune "${TSAN_BUILD_DIR:-build-tsan}" programs >> "$logs/tsan"
else
  failed+=("TSan")
fi
stage "build and tests (TSan)"

# The command parser and the INI reader under libFuzzer, a bounded time each.
if ! JOBS="$JOBS" nice -n 10 bash scripts/fuzz.sh > "$logs/fuzz" 2>&1; then
  failed+=("fuzz")
fi
stage "fuzz"

if wait "$tests_pid"; then
  prune "$BUILD_DIR" programs >> "$logs/asan"
else
  failed+=("tests (ASan, UBSan)")
fi
trap print_stages EXIT
stage "tests (ASan, UBSan)" "$tests_began" "$(cat "$logs/asan-ended" 2>/dev/null || echo "$SECONDS")"

for part in asan bench tsan fuzz; do
  echo "== $part"
  cat "$logs/$part"
done
# The names of the failed tests come last again: only the end of a long
# output may be kept.
if grep -q "tests passed" "$logs/asan" 2>/dev/null; then
  echo "== tests (ASan, UBSan): summary"
  sed -n '/tests passed/,$p' "$logs/asan"
  echo "== tests (ASan, UBSan) that failed a first run (their output is above):"
  grep -E 'Test +#[0-9]+: .*\*\*\*' "$logs/asan" | sed -E 's/^ *[0-9]*\/?[0-9]* *Test +#[0-9]+: ([^ ]+) .*\*\*\*(.*)$/  \1 (\2)/' || echo "  none"
fi
rm -rf "$logs"
if [ ${#failed[@]} -gt 0 ]; then
  echo "== failed: ${failed[*]}"
  exit 1
fi
