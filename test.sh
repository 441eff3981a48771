#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the test suite, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a bounded time.
#   ./test.sh          everything (what CI runs)
#   ./test.sh --quick  only the build and the test suite
set -euo pipefail
cd "$(dirname "$0")"
quick=0
[ "${1:-}" = --quick ] && quick=1

# Two tracked paths (files or folders) that differ only in case are one path on a case-insensitive
# file system: the second would overwrite the first in a checkout there.
if git rev-parse --git-dir >/dev/null 2>&1; then
  clashes=$(git ls-files | awk -F/ '{ p = $1; print p; for (i = 2; i <= NF; i++) { p = p "/" $i; print p } }' |
    sort -u | awk '{ k = tolower($0); if (k in seen) print seen[k] " and " $0; else seen[k] = $0 }')
  if [ -n "$clashes" ]; then
    echo "paths that differ only in case:" >&2
    echo "$clashes" >&2
    exit 1
  fi
fi

.ci/install-deps

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
[ "$quick" = 1 ] && exit 0

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXHOUSE_SANITIZE=ON -DHEXHOUSE_BENCH=OFF
ninja -C build-asan -j"$jobs"
# On this kind of VM the leak checker's own tracer now and then crashes at exit in runs of the whole
# game ("LeakSanitizer has encountered a fatal error", no report): a test that fails gets two more tries.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --repeat until-pass:3

# Every fuzz target of fuzz/ for a bounded time from its seeds (a crash or a hang fails the run).
HEXHOUSE_JOBS="$jobs" fuzz/run.sh 60
