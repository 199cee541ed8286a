#!/bin/bash
# The program writes no file. It runs twice with a fresh home, fresh XDG
# folders, a fresh temporary folder and a fresh working folder, and each of
# them lists the same before and after the run (names, sizes and times).
# The second run has no XDG_RUNTIME_DIR: Qt then makes a runtime folder of its
# own in the temporary folder, and that empty folder is all that may appear
# there.
#
# The first run ends by way of the backdrop (window 0): a close request on it
# ends the browse screen as the screen's own close box would, and on the main
# menu it ends the program with exit code 0.
#
# Usage: backdrop_close_writes_nothing.sh <program>
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

e2e_init "$1" 1280x1024
e2e_display_size

# fresh_folders RUN: makes RUN's folders and sets FOLDERS to them.
fresh_folders() {
  local run="$E2E_TMP/$1" name
  FOLDERS=()
  for name in home config data cache state runtime tmp work; do
    mkdir -m 700 -p "$run/$name"
    FOLDERS+=("$run/$name")
  done
  RUN="$run"
}

# listing: every entry under the run's folders, the folders themselves
# included, with its size and modification time.
listing() {
  find "${FOLDERS[@]}" -printf '%p %y %s %T@\n' | sort
}

# The backdrop: the program's window that covers the whole display.
find_backdrop() {
  local id size
  BACKDROP=""
  for id in $(e2e_program_windows); do
    size=$(xwininfo -id "$id" 2>/dev/null | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
    if [[ "$size" == "${DISPLAY_W}x$DISPLAY_H" ]]; then
      BACKDROP="$id"
      return 0
    fi
  done
  return 1
}

# ---- With every XDG folder set: closing the backdrop ends a screen, then the
# program.
fresh_folders with-runtime
before=$(listing)
cd "$RUN/work"
HOME="$RUN/home" XDG_CONFIG_HOME="$RUN/config" XDG_DATA_HOME="$RUN/data" \
  XDG_CACHE_HOME="$RUN/cache" XDG_STATE_HOME="$RUN/state" XDG_RUNTIME_DIR="$RUN/runtime" \
  TMPDIR="$RUN/tmp" e2e_start_program
e2e_road_to_main_menu
menu="$WINDOW"
e2e_wait_for 10 "the backdrop window" find_backdrop
e2e_log "backdrop is window $BACKDROP"

e2e_click "$menu" 40 50 200 40  # browse topic 1
e2e_wait_window "Allgemeine Fischkunde - Fragen und Antworten anschauen" 10
browse="$WINDOW"
e2e_close "$BACKDROP"
e2e_wait_gone "$browse"
e2e_wait_window "$MAIN_MENU_CAPTION" 10
e2e_program_running || e2e_fail "closing the backdrop on a screen ended the program"
find_backdrop || e2e_fail "the backdrop is gone after its close request"
e2e_log "a close request on the backdrop ended the browse screen; the main menu is back"

e2e_close "$BACKDROP"
e2e_wait_exit 10
e2e_expect_exit_code 0
e2e_log "a close request on the backdrop ended the program from the main menu"
cd "$E2E_TMP"
after=$(listing)
[[ "$after" == "$before" ]] ||
  e2e_fail "files written: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | tr '\n' ' ')"

# ---- Without XDG_RUNTIME_DIR.
fresh_folders without-runtime
before=$(listing)
cd "$RUN/work"
unset XDG_RUNTIME_DIR
HOME="$RUN/home" XDG_CONFIG_HOME="$RUN/config" XDG_DATA_HOME="$RUN/data" \
  XDG_CACHE_HOME="$RUN/cache" XDG_STATE_HOME="$RUN/state" \
  TMPDIR="$RUN/tmp" e2e_start_program
e2e_road_to_main_menu
e2e_click "$WINDOW" 560 520 200 40  # "Programm beenden"
e2e_wait_exit 10
e2e_expect_exit_code 0
cd "$E2E_TMP"
# Qt's runtime folder, if it made one, must be empty; the temporary folder's
# own time changes with it.
qt_runtime="$RUN/tmp/runtime-$(id -un)"
if [[ -d "$qt_runtime" ]]; then
  [[ -z "$(ls -A "$qt_runtime")" ]] || e2e_fail "Qt's runtime folder holds: $(ls -A "$qt_runtime")"
  rmdir "$qt_runtime"
  e2e_log "Qt made its runtime folder in the temporary folder, empty"
  touch -d "@$(sed -n "s|^$RUN/tmp d [0-9]* ||p" <<<"$before")" "$RUN/tmp"
fi
after=$(listing)
[[ "$after" == "$before" ]] ||
  e2e_fail "files written: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | tr '\n' ' ')"
e2e_log "PASS"
