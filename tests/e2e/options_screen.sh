#!/bin/bash
# The options screen in the real window: each banner hands its own address
# to xdg-open (a fake one first in PATH records it), and when no browser can
# be started the screen shows nothing and goes on; the two track bars, moved
# by keyboard, show their values again on the next visit; the close box and
# "Zurück zum Hauptmenu" both lead back to the main menu.
#
# Usage: options_screen.sh <program>   (E2E_SCREENSHOTS=<folder> keeps the
# screenshots)
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

OPTIONS_CAPTION="www.quandel-angelsport.example und Optionen - Auf den entsprechenden Button Drücken um zur Homepage zu gelangen"
NEWS_PAGE="http://www.quandel-angelsport.example/new/index.php?id=65"
SHOP_PAGE="http://www.quandel-angelsport.example"
OUTLET_PAGE="http://www.angel-outlet.example/"

# The gadgets, as boxes in client coordinates.
OPTIONS_BUTTON=(250 520 300 40)  # in the main menu
BACKGROUND_BAR=(40 60 250 20)
VOICE_BAR=(40 120 250 20)
NEWS_BUTTON=(380 10 380 130)
SHOP_BUTTON=(40 150 720 180)
OUTLET_BUTTON=(40 340 720 180)
LEAVE_BUTTON=(560 530 200 40)

open_options() {
  e2e_wait_window "$MAIN_MENU_CAPTION" 10
  e2e_click "$WINDOW" "${OPTIONS_BUTTON[@]}"
  e2e_wait_window "$OPTIONS_CAPTION" 10
  options="$WINDOW"
  sleep 0.3  # let the first drawing reach the screen
}

# Sets FILLS to the highlight fills of the two bars, "background voice".
read_fills() {
  e2e_bar_fill "$options" "${BACKGROUND_BAR[@]}"
  local background="$BAR_FILL"
  e2e_bar_fill "$options" "${VOICE_BAR[@]}"
  FILLS="$background $BAR_FILL"
}

# fills_near BACKGROUND VOICE: both fills within 3 pixels of the values given.
fills_near() {
  read_fills
  local got_background got_voice
  read -r got_background got_voice <<<"$FILLS"
  ((got_background >= $1 - 3 && got_background <= $1 + 3 && got_voice >= $2 - 3 && got_voice <= $2 + 3))
}

e2e_init "$1" 1280x1024
e2e_fake_browser
e2e_start_program
e2e_road_to_main_menu

# ---- First visit ----
open_options
e2e_expect_centred "$options" 800 600 yes
e2e_window_shot "$options" options-first-visit
# The bars start at 10 and 30: some fill, and more on the voice bar.
bars_at_start() {
  read_fills
  read -r fill10 fill30 <<<"$FILLS"
  ((fill10 > 0 && fill30 > fill10 + 20))
}
e2e_wait_for 5 "the bars at 10 and 30" bars_at_start
e2e_log "first visit: fills $fill10 (background) and $fill30 (voice)"
# The fill grows with the value in a straight line; from the two start values
# follow those of the others.
per_twenty=$((fill30 - fill10))

windows_before=$(e2e_program_windows)
n=0
for banner in NEWS SHOP OUTLET; do
  box_name="${banner}_BUTTON[@]"
  page_name="${banner}_PAGE"
  e2e_click "$options" "${!box_name}"
  n=$((n + 1))
  e2e_wait_opened "$n" "${!page_name}"
  e2e_log "banner $banner opened ${!page_name}"
done
[[ "$(e2e_program_windows)" == "$windows_before" ]] || e2e_fail "a banner click changed the program's windows"

# Without the launcher no browser can be started: nothing is shown, nothing
# opened, and the screen goes on.
rm "$E2E_FAKE_BIN/xdg-open"
e2e_click "$options" "${SHOP_BUTTON[@]}"
deadline=$((SECONDS + 2))
while ((SECONDS < deadline)); do
  [[ "$(e2e_program_windows)" == "$windows_before" ]] || e2e_fail "a window appeared after a banner click without a browser"
  sleep 0.1
done
e2e_program_running || e2e_fail "the program ended after a banner click without a browser"

# ---- The track bars by keyboard: background 80, voice 20 ----
# A click on a bar gives it the keyboard; the keys then set its value,
# wherever the click put the thumb.
e2e_click "$options" $((BACKGROUND_BAR[0] + 200)) "${BACKGROUND_BAR[1]}" 50 "${BACKGROUND_BAR[3]}"
e2e_keys "$options" End Next  # 100, then one page (20) down
e2e_click "$options" "${VOICE_BAR[0]}" "${VOICE_BAR[1]}" 20 "${VOICE_BAR[3]}"
e2e_keys "$options" Home Prior  # 0, then one page up
xdotool mousemove 0 0
want80=$((fill10 + per_twenty * 7 / 2))
want20=$((fill10 + per_twenty / 2))
e2e_wait_for 5 "the bars at 80 and 20 (fills $want80 and $want20)" fills_near "$want80" "$want20"
read_fills
moved="$FILLS"
e2e_log "after the keys: fills $moved"
e2e_window_shot "$options" options-moved

# ---- Leave by the close box, come back: the bars stand where they were ----
e2e_close "$options"
e2e_wait_gone "$options"
e2e_program_running || e2e_fail "the close box of the options screen ended the program"
open_options
read -r want_background want_voice <<<"$moved"
e2e_wait_for 5 "the bars at the values of the last visit" fills_near "$want_background" "$want_voice"
e2e_log "second visit: fills $FILLS"

# ---- Leave by "Zurück zum Hauptmenu", end the program ----
e2e_click "$options" "${LEAVE_BUTTON[@]}"
e2e_wait_gone "$options"
e2e_wait_window "$MAIN_MENU_CAPTION" 10
e2e_click "$WINDOW" 560 520 200 40  # "Programm beenden"
e2e_wait_exit 10
e2e_expect_exit_code 0

# One address per click, the three constant ones, nothing else.
expected=$(printf '%s\n' "$NEWS_PAGE" "$SHOP_PAGE" "$OUTLET_PAGE")
[[ "$(cat "$E2E_OPENED")" == "$expected" ]] ||
  e2e_fail "xdg-open got: $(tr '\n' ' ' <"$E2E_OPENED")"
e2e_log "PASS"
