#!/bin/bash
# Fuzzes the code that takes bytes in (the sound reader, the JPEG decoding
# with stretching, the catalogue loader) for as long as asked: builds the
# checked build in build-sanitize if needed and runs each fuzzer for SECONDS,
# one after the other. What each one finds is kept in
# build-sanitize/fuzz-corpus/<fuzzer> and grows from run to run; an input
# that fails is saved in build-sanitize/fuzz-corpus/<fuzzer>.failures and
# ends the script with an error.
#   tools/fuzz.sh [SECONDS] [wave|image|catalogue]...    (default: 300, all)
# Reproduce a failure with build-sanitize/tests/<fuzzer> <input>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(wave image catalogue)
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=ON -DSANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in "${targets[@]}"; do
  echo "== ${target}_fuzzer for ${seconds}s"
  tests/fuzz/run.sh "build-sanitize/tests/${target}_fuzzer" "tests/fuzz/seeds/$target" \
    "build-sanitize/fuzz-corpus/${target}_fuzzer" -max_total_time="$seconds" 2>&1 |
    grep -v '^#[0-9]*[[:space:]]*\(NEW\|REDUCE\|pulse\)'
done
