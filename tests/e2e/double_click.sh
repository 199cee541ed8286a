#!/bin/bash
# A candidate who double-clicks buttons by habit: a double click on
# "Zurück zum Hauptmenu" leaves the browse screen and stays at the main menu,
# although "Programm beenden" stands where the second press lands. A click of
# its own on "Programm beenden" then ends the program with exit code 0.
#
# Usage: double_click.sh <program>   (E2E_SCREENSHOTS=<folder> keeps the
# screenshots)
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

e2e_init "$1" 1024x768
e2e_start_program
e2e_road_to_main_menu
menu="$WINDOW"

e2e_click "$menu" 40 50 200 40  # "Allgemeine Fischkunde", browse group
e2e_wait_window "Allgemeine Fischkunde - Fragen und Antworten anschauen" 10
browse="$WINDOW"
e2e_wait_drawn "$browse" 40 30 500 80 10 "the first question"

# Both presses where "Zurück zum Hauptmenu" is, 150 ms apart.
e2e_point_at "$browse" 560 520 200 40
e2e_new_press
e2e_watch_windows
xdotool click --repeat 2 --delay 150 1
e2e_wait_gone "$browse" 10
e2e_expect_menu_stays 3
menu="$WINDOW"
e2e_window_shot "$menu" double-click-menu

e2e_click "$menu" 560 520 200 40  # "Programm beenden"
e2e_wait_exit 20
e2e_expect_exit_code 0
e2e_log "PASS"
