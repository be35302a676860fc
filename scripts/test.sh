#!/usr/bin/env bash
# Installs what is needed, builds Velmora into build/ and runs every test: the unit,
# soak and leak tests; the libraries and unit tests built again with Clang
# (build-clang/); the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/); and the end-to-end tests under a real
# X server. Compiler warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
options=(-G Ninja -DVELMORA_WERROR=ON)

cmake -S . -B build "${options[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" -LE e2e

# Clang: that it compiles warning-free and that the unit tests hold. The soak,
# the leak test and the end-to-end tests run once, in the GCC builds.
CXX=clang++ cmake -S . -B build-clang "${options[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_BENCH=OFF
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang --output-on-failure -j "$jobs" -L unit

cmake -S . -B build-asan "${options[@]}" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "e2e|bench"

ctest --test-dir build --output-on-failure -L e2e
