#!/bin/bash
# On a 1024 x 768 display: the licence box and the link notice lie whole on
# the display; the main menu, minimised through the window manager's button,
# comes back in front at a click on the backdrop.
#
# Usage: small_display.sh <program>   (E2E_SCREENSHOTS=<folder> keeps the
# screenshots of both notices)
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

e2e_init "$1" 1024x768
e2e_start_program

# e2e_expect_on_display ID: the window's whole frame lies on the display.
e2e_expect_on_display() {
  e2e_geometry "$1"
  e2e_display_size
  local left=$((WIN_X - FRAME_LEFT)) top=$((WIN_Y - FRAME_TOP))
  local right=$((WIN_X + WIN_W + FRAME_RIGHT)) bottom=$((WIN_Y + WIN_H + FRAME_BOTTOM))
  ((left >= 0 && top >= 0 && right <= DISPLAY_W && bottom <= DISPLAY_H)) ||
    e2e_fail "window $1 reaches from $left,$top to $right,$bottom on ${DISPLAY_W}x$DISPLAY_H"
  e2e_log "window $1 lies on the display: $left,$top to $right,$bottom"
}

e2e_wait_window "$LICENCE_CAPTION" 40
licence="$WINDOW"
sleep 0.3
e2e_expect_on_display "$licence"
e2e_shot small-licence
e2e_keys "$licence" alt+j
e2e_wait_gone "$licence"

e2e_wait_window "$LINK_CAPTION" 10
links="$WINDOW"
sleep 0.3
e2e_expect_on_display "$links"
e2e_shot small-links
e2e_keys "$links" Return
e2e_wait_gone "$links"

e2e_wait_window "$MAIN_MENU_CAPTION" 20
menu="$WINDOW"
e2e_expect_centred "$menu" 800 600 yes

# e2e_in_front ID: window ID is the topmost of the window manager's stack.
e2e_in_front() {
  local top
  top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[ ,]//')
  [[ -n "$top" ]] && (($1 == top))
}

# Minimising hands the focus to the backdrop, and any event of the backdrop
# brings the menu back; the click does so at the latest.
xdotool windowminimize "$menu" || e2e_fail "could not minimise the main menu"
sleep 0.5
xdotool mousemove 5 5 click 1
e2e_wait_for 10 "the main menu to come back" sh -c "xwininfo -id $menu | grep -q IsViewable"
e2e_wait_for 5 "the main menu to be in front" e2e_in_front "$menu"
e2e_log "the minimised main menu came back in front"

e2e_click "$menu" 560 520 200 40
e2e_wait_exit 10
e2e_expect_exit_code 0
e2e_log "PASS"
