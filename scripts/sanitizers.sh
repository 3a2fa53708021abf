#!/usr/bin/env bash
# Builds the libraries below the windows and their tests (the varnholt_core_tests of
# tests/CMakeLists.txt) with AddressSanitizer and UndefinedBehaviorSanitizer in <build>-asan, and
# the storage, list and export tests with ThreadSanitizer in <build>-tsan, and runs them: any report fails the run.
# Only those libraries are compiled there: their test programs link no window.
#
#   scripts/sanitizers.sh          builds, then runs
#   scripts/sanitizers.sh build    builds only (./test does it while the suite runs)
#   scripts/sanitizers.sh run      runs what was built
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${VARNHOLT_BUILD_DIR:-build}"
JOBS="$(nproc)"
STEP="${1:-all}"
# The ThreadSanitizer run: the test folders of the libraries that start threads of their own.
TSAN_FOLDERS=(storage lists exports)

configure() {   # <dir> <sanitizers>
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNHOLT_CORE_TESTS_ONLY=ON \
        -DVARNHOLT_SANITIZE="$2" >/dev/null
}

if [ "$STEP" != run ]; then
  configure "$BUILD_DIR-asan" address,undefined
  configure "$BUILD_DIR-tsan" thread
  cmake --build "$BUILD_DIR-asan" -j"$JOBS" --target varnholt_core_tests
  cmake --build "$BUILD_DIR-tsan" -j"$JOBS" --target "${TSAN_FOLDERS[@]/#/test_}"
fi
[ "$STEP" = build ] && exit 0

export QT_QPA_PLATFORM=offscreen
# Stop at the first report, with the whole stack. A child process (the tests fork writers under a
# file size limit) reports and fails the same way.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$PWD/scripts/tsan.supp"

# Both runs run; either failing fails the script.
status=0
echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$BUILD_DIR-asan" && ctest --output-on-failure -j"$JOBS" -L '^core-') || status=1
echo "== ThreadSanitizer"
# Not the tests of several processes (their names say "Process"): ThreadSanitizer checks the threads
# of one, and runs their thousands of large rewrites a hundred times slower.
(cd "$BUILD_DIR-tsan" && ctest --output-on-failure -j"$JOBS" -L "^core-($(IFS='|'; echo "${TSAN_FOLDERS[*]}"))\$" -E 'Process') || status=1
exit $status
