#!/bin/bash
# Long random walks over every screen: runs the monkey test program for a
# number of seeds, several at once, each walk for a number of events, and
# prints what each walk did. A failing walk prints its seed and the events
# that led to the fault; MONKEY_SEED=<seed> MONKEY_EVENTS=<count> with the
# same program walks it again.
#
# Usage: tools/monkey.sh [program] [seeds] [events per seed] [first seed]
#   program          the monkey test program (build-tests/tests/monkey_test)
#   seeds            how many seeds to walk (10)
#   events per seed  (50000)
#   first seed       the seeds are first, first + 1, ... (101)
# e.g. tools/monkey.sh build-tests/tests/monkey_test 10 50000
# Exits with 1 when any walk failed.
set -uo pipefail
cd "$(dirname "$0")/.."

program="${1:-build-tests/tests/monkey_test}"
seeds="${2:-10}"
events="${3:-50000}"
first="${4:-101}"
if [[ ! -x "$program" ]]; then
  echo "no monkey test program at $program; build with -DBUILD_TESTING=ON first" >&2
  exit 2
fi

export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

walk() {
  local seed="$1"
  local start=$SECONDS
  if MONKEY_SEED="$seed" MONKEY_EVENTS="$events" "$program" >"$logs/$seed.log" 2>&1; then
    echo "passed $(grep -m1 '^seed ' "$logs/$seed.log") ($((SECONDS - start)) s)"
  else
    echo "FAILED seed $seed ($((SECONDS - start)) s):"
    grep -v '^\[' "$logs/$seed.log"
  fi
}
export -f walk
export program events logs

start=$SECONDS
seq "$first" $((first + seeds - 1)) | xargs -P "$(nproc)" -I{} bash -c 'walk {}' | tee "$logs/all"
echo "$seeds seeds of $events events in $((SECONDS - start)) s"
! grep -q '^FAILED' "$logs/all"
