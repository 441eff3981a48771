#!/usr/bin/env bash
# Builds every fuzz target (fuzz/NAME.cpp) with clang and the sanitizers and runs each for SECONDS
# (default 60) from its seeds (fuzz/corpus/NAME/); extra libFuzzer flags for one target may be put in
# fuzz/NAME.args. A crash, leak, sanitizer report or hang (10 s per input) fails the run; the input
# that did it is kept in BUILD/artifacts/NAME/, new inputs found grow BUILD/corpus/NAME/.
#   fuzz/run.sh [SECONDS]   (HEXHOUSE_FUZZ_BUILD: the build folder, default build-fuzz; HEXHOUSE_JOBS)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${HEXHOUSE_FUZZ_BUILD:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXHOUSE_FUZZ=ON \
  -DHEXHOUSE_BENCH=OFF >/dev/null
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
ninja -C "$build" -j"${HEXHOUSE_JOBS:-$(nproc)}" "${targets[@]}"

# 0 seconds: only a pass over the seeds (libFuzzer reads -max_total_time=0 as "no limit").
if [ "$seconds" = 0 ]; then limit=(-runs=0); else limit=(-max_total_time="$seconds"); fi
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "fuzz/corpus/$t"
  extra=()
  if [ -f "fuzz/$t.args" ]; then read -ra extra < "fuzz/$t.args"; fi
  echo "fuzz: $t for ${seconds} s"
  "$build/fuzz/$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t/" "${extra[@]}" "$build/corpus/$t" "fuzz/corpus/$t"
done
