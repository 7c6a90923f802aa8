#!/usr/bin/env bash
# Builds the tests of the threaded libraries (the TCP server, the event
# loop, the monitor's command path, the signing of many texts) under
# ThreadSanitizer, in a build of their own, and runs them. With
# VERO_TSAN_ALL=1 (CI) also the monitor application's tests and the
# black-box tests, which need the whole program built so: about as long again as
# the build under AddressSanitizer. A data race reported by any test
# process, or by a monitor a black-box test started, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${TSAN_BUILD_DIR:-build-tsan}
JOBS=${JOBS:-$(nproc)}
# Twice as many tests as cores, as test.sh runs them (they mostly wait).
TEST_JOBS=${TEST_JOBS:-$((JOBS * 2))}
TARGETS=(test_net test_runtime test_monitor_answer test_monitor_command test_monitor_config test_monitor_vozu
         test_monitor_escpos test_json test_documents_core_ssl)
if [ "${VERO_TSAN_ALL:-0}" = 1 ]; then
  TARGETS+=(test_monitor_app test_monitor_blackbox)
fi

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DVERO_SANITIZE=OFF \
  -DVERO_TSAN=ON \
  -DVERO_BUILD_TESTS=ON \
  -DVERO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" -t "${TARGETS[@]}"

# Reports go to files, one per process: a monitor started by a black-box
# test writes there too, also when the test ends it by a signal, and also
# one started as another user (so the folder is outside the clone, which
# may sit where that user cannot reach, and open to every user).
reports=$(mktemp -d "${TMPDIR:-/tmp}/vero-tsan-XXXXXX")
chmod 1777 "$reports"
trap 'rm -rf "$reports"' EXIT
# The suppressions beside them, for the same reason.
cp scripts/tsan.supp "$reports/tsan.supp"
chmod 644 "$reports/tsan.supp"
export TSAN_OPTIONS="log_path=$reports/report:second_deadlock_stack=1:suppressions=$reports/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"

status=0
# Only what was built: the other folders' tests stand in ctest as NOT_BUILT.
ctest --test-dir "$BUILD_DIR" -j "$TEST_JOBS" --output-on-failure --timeout 600 -E '_NOT_BUILT$' || status=$?

if compgen -G "$reports/report*" >/dev/null; then
  echo "== ThreadSanitizer reports:"
  cat "$reports"/report*
  status=1
fi
exit "$status"
