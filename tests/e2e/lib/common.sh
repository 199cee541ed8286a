# Shared helpers of the end-to-end runs: each run gets its own X server
# (Xvfb on a free display), its own window manager (openbox: the program
# relies on it for title bars and close boxes) and its own temporary folder,
# and everything is torn down on exit, also after a failure.
#
# Sourced by tests/e2e/*.sh and tools/screenshots.sh; not a test itself.
#
# Waits poll with a deadline instead of sleeping for fixed times, so that a
# slow machine only makes a run longer, never wrong. Every deadline is
# stretched by E2E_SLACK, generously, since a busy CI machine runs several of
# these at once beside the unit tests.
E2E_SLACK="${E2E_SLACK:-3}"

E2E_PROGRAM=""
E2E_PROGRAM_PID=""
E2E_PROGRAM_RC=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_BUS_PID=""
E2E_TMP=""
E2E_SHOTS=""
E2E_NAME="$(basename "${0%.sh}")"

MAIN_MENU_CAPTION="Hauptmenu Fischerprüfung für das Bundesland Nordrhein Westfalen"
LICENCE_CAPTION="Copyright und rechtliche Hinweise - Bitte gründlich durchlesen"
LINK_CAPTION="Links zu anderen Internetseiten"
ERROR_CAPTION="Fehler"
NO_SOUND_TEXT="DirectX 7 oder keine Soundkarte im System verfügbar"

e2e_log() { printf '[%s %5.1fs] %s\n' "$E2E_NAME" "$(e2e_elapsed)" "$*" >&2; }

e2e_elapsed() {
  local now
  now=$(date +%s.%N)
  awk -v a="$now" -v b="$E2E_T0" 'BEGIN { printf "%.1f", a - b }'
}

# Fails the run: says why, saves a picture of the screen for the post-mortem.
e2e_fail() {
  e2e_log "FAIL: $*"
  if [[ -n "${DISPLAY:-}" && -n "$E2E_SHOTS" ]]; then
    import -window root "$E2E_SHOTS/$E2E_NAME-failure.png" 2>/dev/null &&
      e2e_log "screen at failure: $E2E_SHOTS/$E2E_NAME-failure.png"
  fi
  if [[ -s "$E2E_TMP/program.log" ]]; then
    e2e_log "program output:"
    sed 's/^/    /' "$E2E_TMP/program.log" >&2
  fi
  exit 1
}

e2e_cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  local pid
  for pid in "$E2E_PROGRAM_PID" "$E2E_BUS_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  done
  for pid in "$E2E_PROGRAM_PID" "$E2E_BUS_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
    [[ -n "$pid" ]] && wait "$pid" 2>/dev/null
  done
  if [[ -n "$E2E_TMP" && -d "$E2E_TMP" ]]; then
    rm -rf "$E2E_TMP"
  fi
  exit "$rc"
}

# e2e_init BINARY [WIDTHxHEIGHT]: checks the binary, makes the temporary
# folder, starts Xvfb and openbox and exports DISPLAY.
e2e_init() {
  E2E_T0=$(date +%s.%N)
  E2E_PROGRAM="$1"
  local screen="${2:-1280x1024}"
  [[ -n "$E2E_PROGRAM" && -x "$E2E_PROGRAM" ]] || { echo "usage: $0 <path-to-program>" >&2; exit 2; }
  E2E_PROGRAM="$(cd "$(dirname "$E2E_PROGRAM")" && pwd)/$(basename "$E2E_PROGRAM")"
  local tool
  for tool in Xvfb openbox xdotool wmctrl xprop import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
  done

  E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/e2e-$E2E_NAME.XXXXXX")"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  if [[ -n "${E2E_SCREENSHOTS:-}" ]]; then
    mkdir -p "$E2E_SCREENSHOTS"
    E2E_SHOTS="$(cd "$E2E_SCREENSHOTS" && pwd)"
  else
    E2E_SHOTS="$E2E_TMP/screenshots"
    mkdir -p "$E2E_SHOTS"
  fi
  mkdir -m 700 "$E2E_TMP/runtime"
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  # Qt must use the X server of this run, whatever the caller's setting.
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export QT_QPA_PLATFORM=xcb

  # Xvfb picks a free display number itself and writes it to the fd.
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
    3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  e2e_wait_for 20 "Xvfb to report its display" test -s "$E2E_TMP/display"
  export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
  e2e_wait_for 20 "the X server $DISPLAY" xprop -root -len 0 _NET_DUMMY

  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  e2e_wait_for 20 "openbox" wmctrl -m
  e2e_log "display $DISPLAY ($screen) with openbox ready"
}

# e2e_session_bus: starts a session bus of the run's own, as dbus-run-session
# does, and sets E2E_BUS_ADDRESS to its address; it ends with the run. The
# program uses it only where DBUS_SESSION_BUS_ADDRESS says so.
e2e_session_bus() {
  local socket="$E2E_TMP/session-bus"
  command -v dbus-daemon >/dev/null || e2e_fail "dbus-daemon is missing"
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$socket" \
    >"$E2E_TMP/session-bus.log" 2>&1 &
  E2E_BUS_PID=$!
  E2E_BUS_ADDRESS="unix:path=$socket"
  e2e_wait_for 10 "the session bus" test -S "$socket"
}

# e2e_wait_for SECONDS WHAT COMMAND...: repeats COMMAND until it succeeds;
# fails the run after SECONDS.
e2e_wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local deadline=$((SECONDS + seconds * E2E_SLACK))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || e2e_fail "timed out after ${seconds}s waiting for $what"
    sleep 0.05
  done
}

# e2e_start_program [ARGUMENTS...]: starts the program in the background;
# ALSOFT_DRIVERS decides which sound output it finds (default: OpenAL's
# silent null output, which always opens).
e2e_start_program() {
  export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
  "$E2E_PROGRAM" "$@" >"$E2E_TMP/program.log" 2>&1 &
  E2E_PROGRAM_PID=$!
  e2e_log "program started (pid $E2E_PROGRAM_PID, ALSOFT_DRIVERS=$ALSOFT_DRIVERS)"
}

e2e_program_running() { kill -0 "$E2E_PROGRAM_PID" 2>/dev/null; }

# The visible top-level windows whose title is exactly CAPTION, one id a line.
e2e_find_windows() {
  local caption="$1" id
  for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$caption" ]] && echo "$id"
  done
}

# e2e_wait_window CAPTION [SECONDS] [EXCEPT_ID]: waits for a visible window
# titled exactly CAPTION (other than EXCEPT_ID) and sets WINDOW to its id.
# Fails the run if the program ends first or the time runs out. (Helpers that
# can fail set variables instead of printing: a failure inside $(...) would
# only end the subshell.)
e2e_wait_window() {
  local caption="$1" seconds="${2:-20}" except="${3:-}"
  local deadline=$((SECONDS + seconds * E2E_SLACK)) id
  WINDOW=""
  while :; do
    for id in $(e2e_find_windows "$caption"); do
      if [[ "$id" != "$except" ]]; then
        WINDOW="$id"
        return 0
      fi
    done
    if ! e2e_program_running; then
      wait "$E2E_PROGRAM_PID"
      e2e_fail "the program ended (exit code $?) while waiting for window \"$caption\""
    fi
    ((SECONDS < deadline)) || e2e_fail "no window \"$caption\" within ${seconds}s"
    sleep 0.05
  done
}

# e2e_wait_sized W H [SECONDS]: waits for a visible window whose client area
# is W x H (the splash has the shop's host as caption, which no test needs to
# know) and sets WINDOW to its id.
e2e_wait_sized() {
  local w="$1" h="$2" seconds="${3:-20}"
  local deadline=$((SECONDS + seconds * E2E_SLACK)) id size
  WINDOW=""
  while :; do
    for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
      size=$(xwininfo -id "$id" 2>/dev/null | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
      if [[ "$size" == "${w}x$h" ]]; then
        WINDOW="$id"
        return 0
      fi
    done
    e2e_program_running || e2e_fail "the program ended while waiting for a ${w}x$h window"
    ((SECONDS < deadline)) || e2e_fail "no ${w}x$h window within ${seconds}s"
    sleep 0.05
  done
}

# e2e_wait_gone ID [SECONDS]: waits until window ID is no longer visible.
e2e_wait_gone() {
  local id="$1" seconds="${2:-10}"
  local deadline=$((SECONDS + seconds * E2E_SLACK))
  while xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; do
    ((SECONDS < deadline)) || e2e_fail "window $id still visible after ${seconds}s"
    sleep 0.05
  done
}

# e2e_wait_exit [SECONDS] [FORBIDDEN_CAPTION]: waits for the program to end and
# sets E2E_PROGRAM_RC. A window titled FORBIDDEN_CAPTION fails the run.
e2e_wait_exit() {
  local seconds="${1:-20}" forbidden="${2:-}"
  local deadline=$((SECONDS + seconds * E2E_SLACK))
  while e2e_program_running; do
    if [[ -n "$forbidden" && -n "$(e2e_find_windows "$forbidden")" ]]; then
      e2e_fail "window \"$forbidden\" appeared"
    fi
    ((SECONDS < deadline)) || e2e_fail "the program did not end within ${seconds}s"
    sleep 0.05
  done
  local rc=0
  wait "$E2E_PROGRAM_PID" || rc=$?
  E2E_PROGRAM_RC=$rc
  E2E_PROGRAM_PID=""
  e2e_log "program ended with exit code $rc"
}

e2e_expect_exit_code() {
  [[ "$E2E_PROGRAM_RC" == "$1" ]] || e2e_fail "exit code $E2E_PROGRAM_RC, expected $1"
}

# e2e_geometry ID: sets WIN_X, WIN_Y (root position of the client area),
# WIN_W, WIN_H, and the window manager's frame: FRAME_LEFT, FRAME_RIGHT,
# FRAME_TOP, FRAME_BOTTOM. (xwininfo, not xdotool getwindowgeometry: the
# latter adds the offset inside openbox's frame a second time.)
e2e_geometry() {
  local id="$1" info
  info=$(xwininfo -id "$id" 2>/dev/null) || e2e_fail "window $id is gone"
  WIN_X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  WIN_Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIN_W=$(sed -n 's/^ *Width: *//p' <<<"$info")
  WIN_H=$(sed -n 's/^ *Height: *//p' <<<"$info")
  local extents
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  if [[ -n "$extents" ]]; then
    IFS=, read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"$extents"
  else
    FRAME_LEFT=0 FRAME_RIGHT=0 FRAME_TOP=0 FRAME_BOTTOM=0
  fi
}

# e2e_display_size: sets DISPLAY_W and DISPLAY_H.
e2e_display_size() {
  read -r DISPLAY_W DISPLAY_H < <(xdotool getdisplaygeometry)
}

# e2e_expect_centred ID CLIENT_W CLIENT_H DECORATED(yes|no): the window has
# the client size, a title bar or none, and its whole frame is centred on the
# display (each half truncated, as the program computes it).
e2e_expect_centred() {
  local id="$1" w="$2" h="$3" decorated="$4"
  e2e_geometry "$id"
  e2e_display_size
  [[ "$WIN_W" == "$w" && "$WIN_H" == "$h" ]] ||
    e2e_fail "window $id has client size ${WIN_W}x$WIN_H, expected ${w}x$h"
  if [[ "$decorated" == yes ]]; then
    ((FRAME_TOP >= 10)) || e2e_fail "window $id has no title bar (frame $FRAME_LEFT,$FRAME_RIGHT,$FRAME_TOP,$FRAME_BOTTOM)"
  else
    ((FRAME_LEFT == 0 && FRAME_RIGHT == 0 && FRAME_TOP == 0 && FRAME_BOTTOM == 0)) ||
      e2e_fail "window $id has a border (frame $FRAME_LEFT,$FRAME_RIGHT,$FRAME_TOP,$FRAME_BOTTOM)"
  fi
  local frame_w=$((w + FRAME_LEFT + FRAME_RIGHT)) frame_h=$((h + FRAME_TOP + FRAME_BOTTOM))
  local want_x=$((DISPLAY_W / 2 - frame_w / 2)) want_y=$((DISPLAY_H / 2 - frame_h / 2))
  ((want_x < 0)) && want_x=0
  ((want_y < 0)) && want_y=0
  local got_x=$((WIN_X - FRAME_LEFT)) got_y=$((WIN_Y - FRAME_TOP))
  [[ "$got_x" == "$want_x" && "$got_y" == "$want_y" ]] ||
    e2e_fail "window $id frame at $got_x,$got_y (${frame_w}x$frame_h), expected $want_x,$want_y on ${DISPLAY_W}x$DISPLAY_H"
  e2e_log "window $id: client ${w}x$h, frame at $got_x,$got_y (${frame_w}x$frame_h), centred"
}

# e2e_activate ID: makes window ID the active one, so that keys go to it.
e2e_activate() {
  local id="$1"
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id" >/dev/null 2>&1
  e2e_wait_for 5 "window $id to take the focus" e2e_has_focus "$id"
}

e2e_has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }

# e2e_keys ID KEY...: activates window ID and types the keys into it.
e2e_keys() {
  local id="$1"
  shift
  e2e_activate "$id"
  xdotool key --clearmodifiers "$@"
}

# e2e_click ID X Y W H: clicks the middle of the box (X, Y, W, H) given in
# client coordinates of window ID, as the gadget tables give them.
e2e_click() {
  e2e_point_at "$@"
  e2e_new_press
  xdotool click 1
}

# e2e_new_press: lets the double-click time pass since the press before, so
# that the next press starts a click of its own. The second press of a double
# click acts only on the gadget that took the first, and the next screen may
# have another button where the last click was.
E2E_LAST_PRESS_NS=0
e2e_new_press() {
  local since=$((($(date +%s%N) - E2E_LAST_PRESS_NS) / 1000000))
  ((since >= 500)) || sleep "0.$(printf '%03d' $((500 - since)))"
  E2E_LAST_PRESS_NS=$(date +%s%N)
}

# e2e_point_at ID X Y W H: activates window ID and moves the pointer to the
# middle of the box (client coordinates).
e2e_point_at() {
  local id="$1" x="$2" y="$3" w="$4" h="$5"
  e2e_activate "$id"
  e2e_geometry "$id"
  local root_x=$((WIN_X + x + w / 2)) root_y=$((WIN_Y + y + h / 2))
  # Not "mousemove --sync": it waits for a motion that never comes when the
  # pointer is already there (the same button of the next window).
  xdotool mousemove "$root_x" "$root_y"
  e2e_wait_for 5 "the pointer to reach $root_x,$root_y" e2e_pointer_at "$root_x" "$root_y"
}

e2e_pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  [[ "$X" == "$1" && "$Y" == "$2" ]]
}

# e2e_close ID: asks the window manager to close window ID, as the close box
# does (the program gets WM_DELETE_WINDOW; the window is not destroyed).
e2e_close() {
  wmctrl -i -c "$1"
}

# e2e_region_colour ID X Y W H: sets REGION_R, REGION_G, REGION_B (mean, 0 to
# 255) and REGION_SPREAD (standard deviation of the grey values, 0 to 255) of
# the box in client coordinates of window ID, as it is on the screen now.
e2e_region_colour() {
  local id="$1" x="$2" y="$3" w="$4" h="$5"
  e2e_geometry "$id"
  local values
  values=$(import -window root -crop "${w}x$h+$((WIN_X + x))+$((WIN_Y + y))" +repage \
    -format '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)] %[fx:round(255*standard_deviation)]' info:) ||
    e2e_fail "could not read the screen"
  read -r REGION_R REGION_G REGION_B REGION_SPREAD <<<"$values"
}

# e2e_window_shot ID NAME: saves window ID with its frame as NAME.png.
e2e_window_shot() {
  local id="$1"
  e2e_geometry "$id"
  local x=$((WIN_X - FRAME_LEFT)) y=$((WIN_Y - FRAME_TOP))
  local w=$((WIN_W + FRAME_LEFT + FRAME_RIGHT)) h=$((WIN_H + FRAME_TOP + FRAME_BOTTOM))
  import -window root -crop "${w}x$h+$x+$y" +repage "$E2E_SHOTS/$2.png" ||
    e2e_fail "screenshot $2 failed"
}

# e2e_shot NAME: saves the whole screen as NAME.png among the screenshots.
e2e_shot() {
  import -window root "$E2E_SHOTS/$1.png" || e2e_fail "screenshot $1 failed"
  e2e_log "screenshot $E2E_SHOTS/$1.png"
}

# e2e_expect_splash: the splash appears as a borderless 800 x 200 window
# centred on the display; sets WINDOW to it.
e2e_expect_splash() {
  e2e_wait_sized 800 200 30
  e2e_expect_centred "$WINDOW" 800 200 no
}

# e2e_accept_notices: the licence box (after the splash) answered "Ja", the
# link notice confirmed with OK.
e2e_accept_notices() {
  e2e_wait_window "$LICENCE_CAPTION" 40
  local box="$WINDOW"
  e2e_keys "$box" alt+j
  e2e_wait_gone "$box"
  e2e_wait_window "$LINK_CAPTION" 10
  box="$WINDOW"
  e2e_keys "$box" Return
  e2e_wait_gone "$box"
}

# e2e_road_to_main_menu: the road every run takes from the start to the main
# menu; sets WINDOW to the main menu's window.
e2e_road_to_main_menu() {
  e2e_accept_notices
  e2e_wait_window "$MAIN_MENU_CAPTION" 20
}

# ---- Web addresses and track bars --------------------------------------------

# e2e_fake_browser: puts a fake xdg-open first in PATH, before the program
# starts. Qt opens a web address with xdg-open when PATH holds one, which is
# the case under openbox without a desktop environment; the fake writes each
# address it is given, one a line, to $E2E_OPENED and then fails as xdg-open
# does when it finds no browser. Qt starts it with the command line cut at
# blanks, so its folder must have none.
e2e_fake_browser() {
  E2E_FAKE_BIN="$E2E_TMP/bin"
  E2E_OPENED="$E2E_TMP/opened.txt"
  [[ "$E2E_FAKE_BIN" != *" "* ]] || e2e_fail "the temporary folder $E2E_TMP has a blank in its path"
  mkdir -p "$E2E_FAKE_BIN"
  : >"$E2E_OPENED"
  cat >"$E2E_FAKE_BIN/xdg-open" <<FAKE
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_OPENED"
exit 3
FAKE
  chmod +x "$E2E_FAKE_BIN/xdg-open"
  export PATH="$E2E_FAKE_BIN:$PATH"
}

e2e_opened_count() { wc -l <"$E2E_OPENED"; }

# e2e_wait_opened N ADDRESS [SECONDS]: waits until the fake xdg-open has been
# given N addresses, and the Nth is ADDRESS.
e2e_wait_opened() {
  local n="$1" address="$2" seconds="${3:-10}"
  e2e_wait_for "$seconds" "address $n ($address) at xdg-open" e2e_has_opened "$n"
  local got
  got=$(sed -n "${n}p" "$E2E_OPENED")
  [[ "$got" == "$address" ]] || e2e_fail "xdg-open got \"$got\" as address $n, expected \"$address\""
}

e2e_has_opened() { (($(e2e_opened_count) >= $1)); }

# The visible windows of the program, one id a line.
e2e_program_windows() {
  xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null | sort
}

# e2e_bar_fill ID X Y W H: sets BAR_FILL to the number of pixels along the
# middle line of a track bar (box in client coordinates of window ID) that
# are drawn in the highlight colour, which fills the groove from its left end
# up to the thumb: the further right the thumb, the larger.
e2e_bar_fill() {
  local id="$1" x="$2" y="$3" w="$4" h="$5"
  e2e_geometry "$id"
  BAR_FILL=$(import -window root -crop "${w}x1+$((WIN_X + x))+$((WIN_Y + y + h / 2))" +repage txt:- |
    awk -F'[(),]' 'NR > 1 { r = $3; g = $4; b = $5; if (b > r + 60 && b > g + 20) n++ } END { print n + 0 }') ||
    e2e_fail "could not read the screen"
}

# ---- Screen signatures, drop-down lists, the way back to the menu ------------

# e2e_region_signature ID X Y W H: sets REGION_SIGNATURE to a digest of the
# pixels of the box (client coordinates of window ID) as it is on the screen
# now, and REGION_SPREAD as e2e_region_colour does (0: one flat colour).
e2e_region_signature() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" values
  e2e_geometry "$id"
  values=$(import -window root -crop "${w}x$h+$((WIN_X + x))+$((WIN_Y + y))" +repage \
    -format '%# %[fx:round(255*standard_deviation)]' info:) ||
    e2e_fail "could not read the screen"
  read -r REGION_SIGNATURE REGION_SPREAD <<<"$values"
}

# e2e_wait_signature ID X Y W H is|not SIGNATURE SECONDS WHAT: waits until
# the box's signature is (or is no longer) SIGNATURE; sets REGION_SIGNATURE.
e2e_wait_signature() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" relation="$6" signature="$7" seconds="$8" what="$9"
  local deadline=$((SECONDS + seconds * E2E_SLACK))
  while :; do
    e2e_region_signature "$id" "$x" "$y" "$w" "$h"
    if [[ "$relation" == is ]]; then
      [[ "$REGION_SIGNATURE" == "$signature" ]] && return 0
    else
      [[ "$REGION_SIGNATURE" != "$signature" ]] && return 0
    fi
    e2e_program_running || e2e_fail "the program ended while waiting: $what"
    ((SECONDS < deadline)) || e2e_fail "$what: not seen within ${seconds}s"
    sleep 0.1
  done
}

# e2e_wait_drawn ID X Y W H SECONDS WHAT: waits until the box shows more than
# one flat colour and reads the same twice in a row; sets REGION_SIGNATURE.
e2e_wait_drawn() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" seconds="$6" what="$7"
  local deadline=$((SECONDS + seconds * E2E_SLACK)) last=""
  while :; do
    e2e_region_signature "$id" "$x" "$y" "$w" "$h"
    if ((REGION_SPREAD > 0)); then
      [[ "$REGION_SIGNATURE" == "$last" ]] && return 0
      last="$REGION_SIGNATURE"
    fi
    e2e_program_running || e2e_fail "the program ended while waiting for $what"
    ((SECONDS < deadline)) || e2e_fail "$what not drawn within ${seconds}s"
    sleep 0.2
  done
}

# e2e_find_popup: sets POPUP to the program's open drop-down (a visible
# window that the window manager does not frame); fails (status 1) if none.
e2e_find_popup() {
  local id
  POPUP=""
  for id in $(xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
      POPUP="$id"
      return 0
    fi
  done
  return 1
}

# e2e_list_keys ID X Y W KEY...: drops the list down as a candidate does, by a
# click on its closed line (at X, Y, W wide, client coordinates of window
# ID), types KEYs into the open list and waits for it to close. The list has
# the focus afterwards. The keys should end with Return (pick the entry under
# the cursor) or Escape (close without a pick).
e2e_list_keys() {
  local id="$1" x="$2" y="$3" w="$4"
  shift 4
  e2e_find_popup && e2e_fail "a drop-down list is open already"
  e2e_click "$id" "$x" "$y" "$w" 20
  e2e_wait_for 10 "the list at $x,$y to drop down" e2e_find_popup
  local popup="$POPUP"
  xdotool key --clearmodifiers "$@"
  e2e_wait_gone "$popup" 10
}

# e2e_pick_position ID X Y W POSITION: picks the entry at POSITION (from 0) of
# the list at X, Y with the keyboard of the open list. Home comes first: the
# pointer rests over the open list and may have moved its cursor.
e2e_pick_position() {
  local id="$1" x="$2" y="$3" w="$4" position="$5" keys=(Home) i
  for ((i = 0; i < position; i++)); do keys+=(Down); done
  e2e_list_keys "$id" "$x" "$y" "$w" "${keys[@]}" Return
}

# e2e_click_held ID X Y W H: clicks the middle of the box as a hand does,
# the button held down for a quarter of a second, so that the program sees
# the press and the release apart (xdotool's click delivers both at once).
e2e_click_held() {
  e2e_point_at "$@"
  e2e_new_press
  xdotool mousedown 1
  sleep 0.25
  xdotool mouseup 1
}

# e2e_watch_windows: from now on, notes every framed window that appears on
# the screen, however briefly (xev on the root window: each window the
# window manager frames maps a new frame there). Returns once the watch
# runs: it has seen a marker property set on the root window.
e2e_watch_windows() {
  E2E_WATCH_LOG="$E2E_TMP/windows-shown.log"
  stdbuf -oL xev -root -event substructure -event property >"$E2E_WATCH_LOG" 2>&1 &
  E2E_WATCH_PID=$!
  local deadline=$((SECONDS + 10 * E2E_SLACK))
  until grep -q '_E2E_WATCHING' "$E2E_WATCH_LOG" 2>/dev/null; do
    xprop -root -f _E2E_WATCHING 8s -set _E2E_WATCHING yes
    ((SECONDS < deadline)) || e2e_fail "the window watch did not start"
    sleep 0.1
  done
}

# e2e_windows_shown: stops the watch and sets WINDOWS_SHOWN to the number of
# framed windows mapped since it started.
e2e_windows_shown() {
  kill "$E2E_WATCH_PID" 2>/dev/null
  wait "$E2E_WATCH_PID" 2>/dev/null
  WINDOWS_SHOWN=$(awk '/^MapNotify/ { map = 1; next } map && /override NO/ { n++ } { map = 0 } END { print n + 0 }' "$E2E_WATCH_LOG")
}

# e2e_expect_menu_stays [SECONDS]: after leaving a screen (with the window
# watch running since before the leave): the main menu opens once and waits.
# The first menu window stays the only one and visible for SECONDS (default
# 2) while the program runs on, and no other framed window came and went
# meanwhile: a menu that takes a stray event of the closed screen closes at
# once, and a second one opens. Sets WINDOW to the menu.
e2e_expect_menu_stays() {
  local watch="${1:-2}" menu ids n
  e2e_wait_window "$MAIN_MENU_CAPTION" 20
  menu="$WINDOW"
  for ((n = 0; n < watch * 10; n++)); do
    ids=$(e2e_find_windows "$MAIN_MENU_CAPTION")
    [[ "$ids" == "$menu" ]] ||
      e2e_fail "the main menu did not stay: menu windows now \"$(tr '\n' ' ' <<<"$ids")\", first $menu"
    e2e_program_running || e2e_fail "the program ended with the main menu open"
    sleep 0.1
  done
  e2e_windows_shown
  ((WINDOWS_SHOWN == 1)) || e2e_fail "$WINDOWS_SHOWN windows were shown on the way to the main menu, expected the menu alone"
  WINDOW="$menu"
  e2e_log "main menu $menu opened once and waits"
}
