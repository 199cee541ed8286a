#!/bin/bash
# Long random walks over every screen: runs the monkey test program for a
# number of seeds, several at once, each walk for a number of events, and
# prints what each walk did. A failing walk prints its seed and the events
# that led to the fault; MONKEY_SEED=<seed> MONKEY_EVENTS=<count> with the
# same program walks it again.
#
# Usage: tools/monkey.sh [--x] [program] [seeds] [events per seed] [first seed]
#   --x              walk on an X server of its own with openbox (Xvfb,
#                    1024 x 768) instead of Qt's offscreen platform, one seed
#                    after the other, since walks on one desktop would take
#                    the front from each other
#   program          the monkey test program (build-tests/tests/monkey_test)
#   seeds            how many seeds to walk (10)
#   events per seed  (50000)
#   first seed       the seeds are first, first + 1, ... (101)
# e.g. tools/monkey.sh build-tests/tests/monkey_test 10 50000
#      tools/monkey.sh --x build-sanitize/tests/monkey_test 4 20000
# Exits with 1 when any walk failed.
set -uo pipefail
cd "$(dirname "$0")/.."

on_x=false
if [[ "${1:-}" == "--x" ]]; then
  on_x=true
  shift
fi

program="${1:-build-tests/tests/monkey_test}"
seeds="${2:-10}"
events="${3:-50000}"
first="${4:-101}"
if [[ ! -x "$program" ]]; then
  echo "no monkey test program at $program; build with -DBUILD_TESTING=ON first" >&2
  exit 2
fi

export ALSOFT_DRIVERS=null
# For a program of the sanitizer build: the one leak that is not the
# program's own (see the file).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/leak_suppressions.txt:print_suppressions=0}"
if $on_x; then
  source tests/e2e/lib/common.sh
  e2e_init "$program" 1024x768  # exports DISPLAY and QT_QPA_PLATFORM=xcb
  logs="$E2E_TMP"
  at_once=1
else
  export QT_QPA_PLATFORM=offscreen
  logs="$(mktemp -d)"
  trap 'rm -rf "$logs"' EXIT
  at_once="$(nproc)"
fi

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
seq "$first" $((first + seeds - 1)) | xargs -P "$at_once" -I{} bash -c 'walk {}' | tee "$logs/all"
echo "$seeds seeds of $events events in $((SECONDS - start)) s"
! grep -q '^FAILED' "$logs/all"
