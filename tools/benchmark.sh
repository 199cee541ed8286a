#!/bin/bash
# Runs program_benchmark twice: on Qt's offscreen platform, and on a real X
# display of its own (Xvfb with openbox, Qt on xcb), where every click comes
# from the X server (XTEST) and every drawing is timed until the server has
# drawn it. Both displays are 1280 x 1024. The benchmark rests the pointer on
# the button it clicks.
#
# Usage: tools/benchmark.sh [build folder] [repetitions]
#   build folder: where program_benchmark and bare_window were built
#                 (default build-tests, as tools/test.sh builds it)
#   repetitions:  starts per start-up case; drawings are ten times as many
#                 (default 20)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build-tests}"
repetitions="${2:-20}"
program="$build/tests/program_benchmark"
[[ -x "$program" && -x "$build/tests/bare_window" ]] || {
  echo "build program_benchmark and bare_window first (tools/test.sh builds them)" >&2
  exit 2
}

# The offscreen display at the X display's size.
screens="$(mktemp "${TMPDIR:-/tmp}/benchmark-screens.XXXXXX.json")"
trap 'rm -f "$screens"' EXIT
cat >"$screens" <<'EOF'
{ "screens": [ { "name": "benchmark", "x": 0, "y": 0, "width": 1280, "height": 1024,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
EOF
echo "### offscreen"
QT_QPA_PLATFORM="offscreen:configfile=$screens" "$program" "$repetitions" || exit $?

echo
echo "### X display (Xvfb with openbox)"
(
  source "$here/../tests/e2e/lib/common.sh"
  e2e_init "$program" 1280x1024
  # e2e_init has set QT_QPA_PLATFORM=xcb and DISPLAY to the new server.
  "$E2E_PROGRAM" "$repetitions"
)
