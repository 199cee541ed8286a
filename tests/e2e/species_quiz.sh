#!/bin/bash
# The species quiz as a candidate uses it: find out which species the picture
# shows, pick its name in the list and see the verdict change; a wrong name
# brings "Falsche Lösung" back. With the list still focused, one click on
# "Nächster Fisch ==>" shows the next species, and Space after it does not
# turn the page back. Leaving by the close box while
# the list has the focus opens the main menu once, and "Programm beenden"
# ends the program with exit code 0.
#
# The species shown is told by the pixels alone: the picture stands unscaled
# at (40, 40), so it equals one of content/species/*.jpg at its own size, and
# the record of content/catalogue/species.txt naming that file is the list
# position of its name.
#
# Usage: species_quiz.sh <program>   (E2E_SCREENSHOTS=<folder> keeps the
# screenshots)
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
QUIZ_CAPTION="Artenkenntnis lernen"
PICTURE=(40 40 500 300)
VERDICT=(44 400 500 20)
NAME_LIST=(550 40 210)
NEXT_BUTTON=(340 520 200 40)

# The picture file of each record, in list order (record 1 at index 0).
mapfile -t RECORD_PICTURE < <(sed -n 's/^picture *"\(.*\)" *$/\1/p' "$ROOT/content/catalogue/species.txt")
((${#RECORD_PICTURE[@]} >= 3)) || { echo "no species records in $ROOT/content/catalogue/species.txt" >&2; exit 1; }
declare -A PICTURE_SIZE
for file in "${RECORD_PICTURE[@]}"; do
  PICTURE_SIZE[$file]=$(identify -format '%wx%h' "$ROOT/content/species/$file") ||
    { echo "cannot read content/species/$file" >&2; exit 1; }
done

# shown_species ID: sets SPECIES to the record whose picture the quiz shows,
# or to 0 when no picture matches (yet). A decoded JPEG may differ from
# ImageMagick's decoding by rounding only, far below the next best match.
shown_species() {
  local id="$1" record best_error=1 error file
  e2e_geometry "$id"
  import -window root -crop "${PICTURE[2]}x${PICTURE[3]}+$((WIN_X + PICTURE[0]))+$((WIN_Y + PICTURE[1]))" \
    +repage "$E2E_TMP/shown.png" || e2e_fail "could not read the screen"
  SPECIES=0
  for ((record = 1; record <= ${#RECORD_PICTURE[@]}; record++)); do
    file="${RECORD_PICTURE[record - 1]}"
    error=$(compare -metric RMSE "$ROOT/content/species/$file" \
      "$E2E_TMP/shown.png[${PICTURE_SIZE[$file]}+0+0]" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    [[ -n "$error" ]] || continue
    if awk -v e="$error" -v b="$best_error" 'BEGIN { exit !(e < b) }'; then
      best_error="$error"
      SPECIES="$record"
    fi
  done
  awk -v b="$best_error" 'BEGIN { exit !(b < 0.02) }' || SPECIES=0
}

# wait_species ID WANT SECONDS WHAT: waits until the picture is that of record
# WANT (any record if WANT is "any"); sets SPECIES.
wait_species() {
  local id="$1" want="$2" seconds="$3" what="$4"
  local deadline=$((SECONDS + seconds * E2E_SLACK))
  while :; do
    shown_species "$id"
    if ((SPECIES > 0)) && [[ "$want" == any || "$SPECIES" == "$want" ]]; then
      return 0
    fi
    e2e_program_running || e2e_fail "the program ended while waiting for $what"
    ((SECONDS < deadline)) ||
      e2e_fail "$what: the picture shows record $SPECIES (0: none), expected $want"
    sleep 0.2
  done
}

e2e_init "$1" 1280x1024
e2e_start_program
e2e_road_to_main_menu
menu="$WINDOW"

e2e_click "$menu" 300 370 200 40  # "Artenkenntnis der Fische", learn group
e2e_wait_window "$QUIZ_CAPTION" 10
quiz="$WINDOW"

# On entry the prompt is selected, so the verdict is "Falsche Lösung"; its
# pixels tell the two verdicts apart from here on.
e2e_wait_drawn "$quiz" "${VERDICT[@]}" 10 "the verdict"
wrong_verdict="$REGION_SIGNATURE"
wait_species "$quiz" any 10 "the first species"
species="$SPECIES"
e2e_log "the quiz shows record $species (${RECORD_PICTURE[species - 1]})"
((species > 1 && species < ${#RECORD_PICTURE[@]})) ||
  e2e_fail "the quiz starts with record $species, never the first or the last"
e2e_region_signature "$quiz" "${PICTURE[@]}"
first_picture="$REGION_SIGNATURE"
e2e_window_shot "$quiz" species-quiz-entry

# The right name: the verdict changes, the species stays.
e2e_pick_position "$quiz" "${NAME_LIST[@]}" "$species"
e2e_wait_signature "$quiz" "${VERDICT[@]}" not "$wrong_verdict" 10 "\"Richtige Lösung\" after picking record $species"
e2e_wait_drawn "$quiz" "${VERDICT[@]}" 5 "the verdict after the right pick"
[[ "$REGION_SIGNATURE" != "$wrong_verdict" ]] || e2e_fail "the right pick shows \"Falsche Lösung\""
e2e_region_signature "$quiz" "${PICTURE[@]}"
[[ "$REGION_SIGNATURE" == "$first_picture" ]] || e2e_fail "the right pick changed the picture"
e2e_window_shot "$quiz" species-quiz-right

# The name below it is wrong.
e2e_pick_position "$quiz" "${NAME_LIST[@]}" "$((species + 1))"
e2e_wait_signature "$quiz" "${VERDICT[@]}" is "$wrong_verdict" 10 "\"Falsche Lösung\" after picking record $((species + 1))"
e2e_window_shot "$quiz" species-quiz-wrong

# The list keeps the focus after a pick. The press on the button takes it,
# and the list's report of that has the screen drawn anew before the release
# comes: the click must still count, once.
e2e_click_held "$quiz" "${NEXT_BUTTON[@]}"
wait_species "$quiz" "$((species + 1))" 10 "one click on \"Nächster Fisch ==>\""
e2e_wait_signature "$quiz" "${VERDICT[@]}" is "$wrong_verdict" 5 "\"Falsche Lösung\" after moving on"
e2e_window_shot "$quiz" species-quiz-next

# The click left the focus on "Nächster Fisch ==>", which the screen has
# made again: Space and Return now press no button, "<== Vorheriger Fisch"
# least of all, until the candidate tabs.
e2e_keys "$quiz" space space Return
sleep 1
shown_species "$quiz"
((SPECIES == species + 1)) ||
  e2e_fail "Space and Return after the click turned the page: record $SPECIES shown, expected $((species + 1))"

# Leave by the close box with the list focused (dropped down and closed
# again without a pick).
e2e_list_keys "$quiz" "${NAME_LIST[@]}" Escape
e2e_wait_signature "$quiz" "${VERDICT[@]}" is "$wrong_verdict" 5 "an unchanged verdict after closing the list"
e2e_watch_windows
e2e_close "$quiz"
e2e_wait_gone "$quiz" 10
e2e_expect_menu_stays
menu="$WINDOW"
e2e_window_shot "$menu" species-quiz-menu

e2e_click "$menu" 560 520 200 40  # "Programm beenden"
e2e_wait_exit 20
e2e_expect_exit_code 0
e2e_log "PASS"
