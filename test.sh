#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the sanitizer build,
# a Release build with clang, and a short fuzz run. Our builds treat warnings
# as errors (Z2_WERROR); a plain configure does not.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
z2_ensure_packages

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZ2_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# A short run, so that a benchmark that no longer works shows up here.
build/bench/savegame_bench --benchmark_min_time=0.01
build/bench/window_bench --benchmark_min_time=0.01

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZ2_SANITIZE=ON -DZ2_WERROR=ON
cmake --build build-san -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    ctest --test-dir build-san --output-on-failure -j "$jobs"

echo "== Release build with clang"
CXX=clang++ cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZ2_WERROR=ON
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -j "$jobs"

if [ -f fuzz/CMakeLists.txt ]; then
    echo "== fuzzing the save reader"
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZ2_FUZZ=ON -DZ2_WERROR=ON
    cmake --build build-fuzz -j "$jobs"
    fuzz/run.sh build-fuzz
fi
echo "All tests passed."
