#!/bin/bash
# The gear self-test as a candidate uses it: confirm the reminder of the
# order, find fifteen red squares, assemble the spinning rod for perch
# (task 6, where every visit starts) list by list and watch each square turn
# green as its list gets the right entry, until all fifteen are green. With a
# list still focused, one click on "Nächste Angel ==>" shows task 7 with
# fifteen red squares again. Leaving by the close box while a list has the
# focus opens the main menu once, and "Programm beenden" ends the program
# with exit code 0.
#
# Usage: gear_self_test.sh <program>   (E2E_SCREENSHOTS=<folder> keeps the
# screenshots)
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

GEAR_CAPTION="Angelgeräte zusammenstellen lernen"
ORDER_CAPTION="Prüfungsrelevanz (2 Punkte)"
TASK_TEXT=(40 40 720 60)
NEXT_BUTTON=(340 520 200 40)

# The fifteen gear items top to bottom, left column then right: the closed
# line of the list (x, y, width) and the square beside it (x, y, 20 x 20).
LIST_X=(105 105 105 105 105 105 105 105 105 570 570 570 570 570 570)
LIST_Y=(130 170 210 250 290 330 370 410 450 170 210 250 290 330 370)
LIST_W=(300 300 300 300 300 300 300 300 300 170 170 170 170 170 170)
MARK_X=(405 405 405 405 405 405 405 405 405 740 740 740 740 740 740)
MARK_Y=("${LIST_Y[@]}")
ITEM_NAME=(Rute Rolle Schnur Bissanzeiger Bebleiung Vorfach Wirbel Haken Köder
  Landungshilfe Messen Betäuben Töten Rachensperre Hakenentfernung)

# The spinning rod for perch, as list positions (position 0 is the empty
# entry): "Spinnrute, Wurfgew. bis 10-30 g, Länge bis 2,10 m", "mittlere
# Stationärrolle", "Tragkraft 5-6 kg", "entfällt", "entfällt",
# "Stahlvorfach", "2 Wirbel am Stahlvorfach", "entfällt", "Blinker, Spinner,
# Wobbler,Twister", "Unterfangkescher", "Metermaß", "Schlagholz", "Messer",
# "entfällt", "Hakenlösezange".
PERCH=(6 2 3 4 5 2 4 4 5 1 1 1 1 1 2)
# Task 7 (trout, dry fly) is the only task that takes the floating fly line,
# position 4 of the line's list.
FLY_LINE=4

# read_marks ID: sets MARKS to one letter per square, in item order: G green,
# R red, ? anything else (no square yet). One reading of the screen for all.
read_marks() {
  local id="$1" i format=""
  e2e_geometry "$id"
  for ((i = 0; i < 15; i++)); do
    format+="%[fx:round(255*p{$((MARK_X[i] + 10)),$((MARK_Y[i] + 10))}.r)],"
    format+="%[fx:round(255*p{$((MARK_X[i] + 10)),$((MARK_Y[i] + 10))}.g)] "
  done
  local values
  values=$(import -window root -crop "800x600+$WIN_X+$WIN_Y" +repage -format "$format" info:) ||
    e2e_fail "could not read the screen"
  MARKS=$(awk '{ for (i = 1; i <= NF; i++) { split($i, c, ",");
      printf "%s", (c[2] > c[1] + 60 ? "G" : (c[1] > c[2] + 60 ? "R" : "?")) } }' <<<"$values")
}

# wait_marks ID EXPECTED SECONDS WHAT: waits until the squares read EXPECTED.
wait_marks() {
  local id="$1" expected="$2" seconds="$3" what="$4"
  local deadline=$((SECONDS + seconds * E2E_SLACK))
  while :; do
    read_marks "$id"
    [[ "$MARKS" == "$expected" ]] && return 0
    e2e_program_running || e2e_fail "the program ended while waiting for $what"
    ((SECONDS < deadline)) || e2e_fail "$what: squares $MARKS, expected $expected (G green, R red)"
    sleep 0.1
  done
}

ALL_RED=RRRRRRRRRRRRRRR

e2e_init "$1" 1280x1024
e2e_start_program
e2e_road_to_main_menu
menu="$WINDOW"

e2e_click "$menu" 300 420 200 40  # "Angelgeräte zusammenstellen", learn group
e2e_wait_window "$ORDER_CAPTION" 10
box="$WINDOW"
e2e_wait_window "$GEAR_CAPTION" 10
gear="$WINDOW"
# The reminder comes before the task.
e2e_region_colour "$gear" "${TASK_TEXT[@]}"
((REGION_SPREAD == 0)) || e2e_fail "the task text is shown before the reminder of the order is confirmed"
e2e_shot gear-self-test-reminder
e2e_keys "$box" Return
e2e_wait_gone "$box"

e2e_wait_drawn "$gear" "${TASK_TEXT[@]}" 10 "the task text"
task6="$REGION_SIGNATURE"
wait_marks "$gear" "$ALL_RED" 10 "the squares of the empty lists"
e2e_window_shot "$gear" gear-self-test-task6

# Item by item: the square of each right pick turns green, the others keep
# their colour.
expected="$ALL_RED"
for ((i = 0; i < 15; i++)); do
  e2e_pick_position "$gear" "${LIST_X[i]}" "${LIST_Y[i]}" "${LIST_W[i]}" "${PERCH[i]}"
  expected="${expected:0:i}G${expected:i+1}"
  wait_marks "$gear" "$expected" 10 "the right ${ITEM_NAME[i]} for task 6"
  ((i == 0)) && e2e_window_shot "$gear" gear-self-test-first-pick
done
e2e_log "task 6 assembled: all 15 squares green"
e2e_window_shot "$gear" gear-self-test-task6-assembled

# The last list keeps the focus after its pick. The press on the button
# takes it, and the list's report of that has the screen drawn anew before
# the release comes: the click must still count, once.
e2e_click_held "$gear" "${NEXT_BUTTON[@]}"
e2e_wait_signature "$gear" "${TASK_TEXT[@]}" not "$task6" 10 "one click on \"Nächste Angel ==>\""
wait_marks "$gear" "$ALL_RED" 10 "the squares after the change of task"
e2e_window_shot "$gear" gear-self-test-task7
e2e_pick_position "$gear" "${LIST_X[2]}" "${LIST_Y[2]}" "${LIST_W[2]}" "$FLY_LINE"
wait_marks "$gear" RRGRRRRRRRRRRRR 10 "the floating fly line, right for task 7 only"

# Leave by the close box with that list focused.
e2e_watch_windows
e2e_close "$gear"
e2e_wait_gone "$gear" 10
e2e_expect_menu_stays
menu="$WINDOW"
e2e_window_shot "$menu" gear-self-test-menu

e2e_click "$menu" 560 520 200 40  # "Programm beenden"
e2e_wait_exit 20
e2e_expect_exit_code 0
e2e_log "PASS"
