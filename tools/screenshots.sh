#!/bin/bash
# Takes screenshots of the real program for a person to look at: the splash,
# the licence and link notices, the main menu, the browse and learn screens of
# the six topics (every question), the 44 pages of the species gallery, the
# species quiz, the ten tasks of the gear display, the gear self-test and the
# options screen. It runs the program under its own Xvfb (1024 x 768) with
# openbox and ends it through "Programm beenden".
#
# Usage: tools/screenshots.sh <program> <folder> [--first-only]
#   --first-only: one browse and one learn screen per topic instead of every
#   question, and one page of the gallery, the quiz and the gear display.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../tests/e2e/lib/common.sh"

if [[ $# -lt 2 ]]; then
  echo "usage: $0 <program> <folder> [--first-only]" >&2
  exit 2
fi
export E2E_SCREENSHOTS="$2"
first_only=no
[[ "${3:-}" == --first-only ]] && first_only=yes

browse_captions=(
  "Allgemeine Fischkunde - Fragen und Antworten anschauen"
  "Spezielle Fischkunde - Fragen und Antworten anschauen"
  "Gewässerkunde und Fischhege - Fragen und Antworten anschauen"
  "Natur und Tierschutz - Fragen und Antworten anschauen"
  "Gerätekunde - Fragen und Antworten anschauen"
  "Gesetzteskunde - Fragen und Antworten anschauen"
)
learn_captions=(
  "Allgemeine Fischkunde"
  "Spezielle Fischkunde"
  "Gewässerkunde und Fischhege"
  "Natur- und Tierschutz"
  "Gerätekunde"
  "Gesetzeskunde"
)

# The client area as it is on the screen now, as one checksum: tells whether
# a click has redrawn the window yet.
window_signature() {
  e2e_geometry "$1"
  import -window root -crop "${WIN_W}x$WIN_H+$WIN_X+$WIN_Y" +repage -format '%#' info:
}

# press_and_wait ID X Y W H: clicks the box and waits until the window looks
# different; returns 1 when it still looks the same after a second (the stop
# rule at the last question).
press_and_wait() {
  local id="$1" before now i
  before=$(window_signature "$id")
  e2e_click "$@"
  for ((i = 0; i < 20; i++)); do
    sleep 0.05
    now=$(window_signature "$id")
    [[ "$now" != "$before" ]] && { sleep 0.1; return 0; }
  done
  return 1
}

# open_from_menu BUTTON_X BUTTON_Y CAPTION: clicks a menu button (200 x 40)
# and waits for the screen; sets WINDOW.
open_from_menu() {
  e2e_wait_window "$MAIN_MENU_CAPTION" 10
  e2e_click "$WINDOW" "$1" "$2" 200 40
  e2e_wait_window "$3" 10
  sleep 0.3
}

back_to_menu() {
  e2e_click "$1" 560 520 200 40
  e2e_wait_gone "$1"
}

e2e_init "$1" 1024x768
e2e_start_program

e2e_expect_splash
sleep 1
e2e_shot 00-splash-intro
sleep 5
e2e_shot 01-splash-outlet
e2e_wait_window "$LICENCE_CAPTION" 20
box="$WINDOW"
sleep 0.3
e2e_shot 02-licence
e2e_keys "$box" alt+j
e2e_wait_gone "$box"
e2e_wait_window "$LINK_CAPTION" 10
box="$WINDOW"
sleep 0.3
e2e_shot 03-links
e2e_keys "$box" Return
e2e_wait_gone "$box"
e2e_wait_window "$MAIN_MENU_CAPTION" 20
sleep 0.5
e2e_shot 04-main-menu

for topic in 1 2 3 4 5 6; do
  y=$((50 * topic))
  # Browse: page forward until the last question stops the paging.
  open_from_menu 40 "$y" "${browse_captions[topic - 1]}"
  screen="$WINDOW"
  count=1
  e2e_window_shot "$screen" "$(printf 'browse-%d-%03d' "$topic" "$count")"
  if [[ $first_only == no ]]; then
    while press_and_wait "$screen" 340 520 200 40; do
      count=$((count + 1))
      e2e_window_shot "$screen" "$(printf 'browse-%d-%03d' "$topic" "$count")"
    done
  fi
  e2e_log "topic $topic: $count browse screens"
  back_to_menu "$screen"

  # Learn: starts at a random question; "Nächste Frage" wraps, so as many
  # presses as there are questions show each once.
  open_from_menu 300 "$y" "${learn_captions[topic - 1]}"
  screen="$WINDOW"
  e2e_window_shot "$screen" "$(printf 'learn-%d-%03d' "$topic" 1)"
  for ((i = 2; i <= count; i++)); do
    press_and_wait "$screen" 340 520 200 40 || e2e_log "learn $topic: screen $i looks like the one before"
    e2e_window_shot "$screen" "$(printf 'learn-%d-%03d' "$topic" "$i")"
  done
  back_to_menu "$screen"
done

open_from_menu 40 370 "Artenkenntnis"
screen="$WINDOW"
pages=44
[[ $first_only == yes ]] && pages=1
for ((page = 1; page <= pages; page++)); do
  ((page > 1)) && { press_and_wait "$screen" 340 520 200 40 || e2e_log "gallery page $page looks like the one before"; }
  e2e_window_shot "$screen" "$(printf 'gallery-%02d' "$page")"
done
back_to_menu "$screen"

# Species quiz: the start species, then the next ones.
open_from_menu 300 370 "Artenkenntnis lernen"
screen="$WINDOW"
e2e_window_shot "$screen" quiz-01
if [[ $first_only == no ]]; then
  for page in 02 03; do
    press_and_wait "$screen" 340 520 200 40 || e2e_log "quiz page $page looks like the one before"
    e2e_window_shot "$screen" "quiz-$page"
  done
fi
back_to_menu "$screen"

# Gear display: every task, paging forward until the last stops it.
open_from_menu 40 420 "Angelgeräte zusammenstellen"
screen="$WINDOW"
task=1
e2e_window_shot "$screen" gear-01
if [[ $first_only == no ]]; then
  while press_and_wait "$screen" 340 520 200 40; do
    task=$((task + 1))
    e2e_window_shot "$screen" "$(printf 'gear-%02d' "$task")"
  done
fi
back_to_menu "$screen"

# Gear self-test: the order reminder over the lists, then task 6.
open_from_menu 300 420 "Prüfungsrelevanz (2 Punkte)"
box="$WINDOW"
e2e_shot gear-test-reminder
e2e_keys "$box" Return
e2e_wait_gone "$box"
e2e_wait_window "Angelgeräte zusammenstellen lernen" 10
screen="$WINDOW"
sleep 0.3
e2e_window_shot "$screen" gear-test-06
back_to_menu "$screen"

# Options.
e2e_wait_window "$MAIN_MENU_CAPTION" 10
e2e_click "$WINDOW" 250 520 300 40
e2e_wait_window "www.quandel-angelsport.example und Optionen - Auf den entsprechenden Button Drücken um zur Homepage zu gelangen" 10
screen="$WINDOW"
sleep 0.3
e2e_window_shot "$screen" options
e2e_click "$screen" 560 530 200 40
e2e_wait_gone "$screen"

e2e_wait_window "$MAIN_MENU_CAPTION" 10
e2e_click "$WINDOW" 560 520 200 40
e2e_wait_exit 10
e2e_expect_exit_code 0
e2e_log "screenshots in $E2E_SHOTS"
