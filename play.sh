#!/usr/bin/env bash
# Installs what is missing, builds and plays: ./play.sh [hexhouse options], e.g. ./play.sh --autoplay
set -euo pipefail
cd "$(dirname "$0")"
.ci/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build hexhouse
exec ./build/hexhouse "$@"
