#!/bin/bash
# Runs a benchmark program on a real X display instead of Qt's offscreen
# platform: its own Xvfb (1024 x 768) with openbox, Qt on xcb, and the
# pointer resting over the middle of the display, where the 800 x 600 screen
# window stands centred, as a candidate's hand on the mouse leaves it. The
# screens then also pay for what the X server and the window manager cost
# them: drawing through the X connection, enter and leave events of gadgets
# made anew under the pointer.
#
# Usage: tools/benchmark_on_x.sh <benchmark-program> [benchmark arguments...]
#   e.g. tools/benchmark_on_x.sh build/tests/trainer_benchmark \
#          --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
# The arguments go to the program unchanged; its output goes to stdout.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../tests/e2e/lib/common.sh"

if [[ $# -lt 1 ]]; then
  echo "usage: $0 <benchmark-program> [arguments...]" >&2
  exit 2
fi
program="$1"
shift

e2e_init "$program" 1024x768
# e2e_init has set QT_QPA_PLATFORM=xcb and DISPLAY to the new server.

e2e_display_size
xdotool mousemove $((DISPLAY_W / 2)) $((DISPLAY_H / 2))
e2e_wait_for 5 "the pointer to reach the middle" e2e_pointer_at $((DISPLAY_W / 2)) $((DISPLAY_H / 2))
e2e_log "pointer at $((DISPLAY_W / 2)),$((DISPLAY_H / 2)); running $(basename "$E2E_PROGRAM")"

# In the foreground, so that its output streams as it comes; the clean-up of
# e2e_init ends Xvfb and openbox afterwards.
rc=0
"$E2E_PROGRAM" "$@" || rc=$?
exit "$rc"
