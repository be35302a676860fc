#!/usr/bin/env bash
# Installs what is needed, builds Velmora into build/ and runs every test: the unit
# tests, the same tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), and the end-to-end tests under a real X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" -LE e2e

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "e2e|bench"

ctest --test-dir build --output-on-failure -L e2e
