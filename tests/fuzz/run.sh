#!/bin/bash
# Runs one libFuzzer target from its committed seeds, with the limits every
# run shares: one input may take a minute (a large valid JPEG near the
# decoder's limits takes seconds under AddressSanitizer; only a hang takes
# longer) and 2.5 GB.
#   run.sh FUZZER SEEDS CORPUS [--fresh] LIBFUZZER_OPTION...
# New inputs go to CORPUS (emptied first with --fresh), never to SEEDS;
# an input that fails is kept in CORPUS.failures. Give -runs=N or
# -max_total_time=SECONDS among the options.
set -euo pipefail
fuzzer=$1 seeds=$2 corpus=$3
shift 3
if [[ "${1:-}" == --fresh ]]; then
  rm -rf "$corpus" "$corpus.failures"
  shift
fi
mkdir -p "$corpus" "$corpus.failures"
exec "$fuzzer" -timeout=60 -rss_limit_mb=2560 -print_final_stats=1 \
  -artifact_prefix="$corpus.failures/" "$@" "$corpus" "$seeds"
