#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the whole library instrumented for coverage, with
# AddressSanitizer and UndefinedBehaviorSanitizer on),
# generates a seed corpus from examples/, and runs each target for a short time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 8; three targets)
# KV_FUZZ_CORPUS=DIR keeps the corpus in DIR between runs instead of a temporary folder.
# Crash inputs are written to build-fuzz/artifacts/; a crash makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-8}
jobs=${KV_JOBS:-4}
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DKV_FUZZ=ON -DKV_SANITIZE=ON -DKV_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target kv_fuzz_seeds kv_fuzz_return_file kv_fuzz_form_record kv_fuzz_json

if [ -n "${KV_FUZZ_CORPUS:-}" ]; then
  corpus=$KV_FUZZ_CORPUS
  mkdir -p "$corpus"
else
  corpus=$(mktemp -d /tmp/kv-fuzz-XXXXXX)
  trap 'rm -rf "$corpus"' EXIT
fi
"$build/fuzz/kv_fuzz_seeds" examples "$corpus"
mkdir -p "$build/artifacts"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in return_file form_record json; do
  echo "fuzzing $target for ${seconds}s"
  "$build/fuzz/kv_fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$corpus/$target" 2>&1 | tail -n 12
  test "${PIPESTATUS[0]}" -eq 0
done
echo "fuzzing passed"
