#!/usr/bin/env bash
# Fuzzes the save reader for a short, bounded time: fuzz/run.sh BUILD_DIR [SECONDS]
# Any crash, sanitizer report, allocation over the limit or slow input fails the run.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-60}
seeds=$build/fuzz-seeds
found=$build/fuzz-corpus
rm -rf "$seeds"
mkdir -p "$seeds" "$found"
"$build/fuzz/write_fuzz_corpus" "$seeds"
cd "$build"
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/read_save_fuzzer" "$found" "$seeds" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=1024 -malloc_limit_mb=64 -print_final_stats=1
