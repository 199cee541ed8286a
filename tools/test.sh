#!/bin/bash
# Builds the program and every test, and runs them all; then builds them again
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize)
# and runs every unit and end-to-end test there once more, together with the
# fuzzers for a fixed number of inputs each. Tests that need a display start
# their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_packages.sh test
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build-tests -j"$(nproc)"
(cd build-tests && ctest --output-on-failure -j"$(nproc)")

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DSANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"
cd build-sanitize
ctest --output-on-failure -j"$(nproc)"
