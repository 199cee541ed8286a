#!/bin/bash
# The splash as the candidate sees it, start after start, on a 1024 x 768
# display: the intro banner within a second of the splash appearing and for
# about five seconds, then the outlet banner for about four. Screenshots of
# the splash's place are compared with each banner stretched to 800 x 200, so
# that a splash that still shows the backdrop lying under it counts as a
# banner unseen.
#
# The starts take turns without a session bus (its address points nowhere)
# and with one of the run's own, as dbus-run-session gives; the splash is
# lost more often without one. In the last two starts a click on the splash
# and Return come during the intro banner: they get no answer, and the
# licence box after the splash still waits for its own (Return there would
# decline the licence and end the program). Each start ends by declining the
# licence.
#
# Usage: splash_banners.sh <program>   (SPLASH_STARTS=<n> starts, default 8;
# E2E_SCREENSHOTS=<folder> keeps the shot of a splash that failed)
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

STARTS="${SPLASH_STARTS:-8}"
PICTURES="$(cd "$(dirname "$0")/../../content/pictures" && pwd)"
# The splash's place: 800 x 200, centred on the display.
PLACE="800x200+112+284"
# Largest mean absolute difference (0 to 1 over every channel) between the
# screen and a banner that counts as that banner. The program's smooth
# stretch and ImageMagick's differ by about 0.002; the two banners differ by
# 0.29, and each from the backdrop under the splash by 0.2 or more.
MATCH=0.03

e2e_init "$1" 1024x768
e2e_session_bus

# The references: each banner stretched as the program stretches it, and the
# backdrop's part that lies under the splash.
convert "$PICTURES/intro_banner.jpg" -resize '800x200!' "$E2E_TMP/intro.ppm" &&
  convert "$PICTURES/outlet_banner.jpg" -resize '800x200!' "$E2E_TMP/outlet.ppm" &&
  convert "$PICTURES/backdrop.jpg" -resize '1024x768!' -crop "$PLACE" +repage "$E2E_TMP/backdrop.ppm" ||
  e2e_fail "could not make the reference pictures"

# splash_distances REFERENCE FILE...: prints the mean absolute difference
# of each picture from REFERENCE, one a line.
splash_distances() {
  local reference="$1"
  shift
  convert "$@" null: "$reference" -compose difference -layers composite \
    -format '%[fx:mean]\n' info:
}

# The comparison tells each banner from the other and from the backdrop.
apart=$({
  splash_distances "$E2E_TMP/intro.ppm" "$E2E_TMP/outlet.ppm" "$E2E_TMP/backdrop.ppm"
  splash_distances "$E2E_TMP/outlet.ppm" "$E2E_TMP/backdrop.ppm"
} | tr '\n' ' ')
awk -v apart="$apart" -v m="$MATCH" 'BEGIN {
    n = split(apart, d, " ")
    for (k = 1; k <= n; k++) if (d[k] <= 5 * m) exit 1
    exit n != 3
  }' || e2e_fail "the references lie too close: $apart"

# splash_watch INPUT(yes|no): from the moment the splash is seen mapped until
# it is gone, shoots its place over and over; writes "SECONDS FILE" a line to
# $E2E_TMP/shots.txt, the seconds counted from the mapping, and sets GONE to
# the seconds at which the splash was seen gone. With INPUT, clicks the
# splash and presses Return two seconds into it.
splash_watch() {
  local input="$1" mapped now shot n=0 sent=no
  e2e_wait_sized 800 200 30
  mapped=$EPOCHREALTIME
  local splash="$WINDOW"
  e2e_expect_centred "$splash" 800 200 no
  : >"$E2E_TMP/shots.txt"
  while xwininfo -id "$splash" 2>/dev/null | grep -q IsViewable; do
    shot="$E2E_TMP/shot-$n.ppm"
    now=$EPOCHREALTIME
    import -window root -crop "$PLACE" +repage "$shot" 2>/dev/null || e2e_fail "could not read the screen"
    # The grab lies between the two clock readings.
    awk -v a="$now" -v b="$EPOCHREALTIME" -v m="$mapped" -v f="$shot" \
      'BEGIN { printf "%.3f %s\n", (a + b) / 2 - m, f }' >>"$E2E_TMP/shots.txt"
    n=$((n + 1))
    if [[ "$input" == yes && "$sent" == no ]] && awk -v a="$EPOCHREALTIME" -v m="$mapped" 'BEGIN { exit !(a - m > 2) }'; then
      xdotool mousemove 512 384 click 1 key Return
      sent=yes
      e2e_log "clicked the splash and pressed Return"
    fi
    e2e_program_running || e2e_fail "the program ended during the splash"
    awk -v a="$EPOCHREALTIME" -v m="$mapped" -v s="$E2E_SLACK" 'BEGIN { exit !(a - m > 20 * s) }' &&
      e2e_fail "the splash still shows after $((20 * E2E_SLACK)) s"
    sleep 0.1
  done
  GONE=$(awk -v a="$EPOCHREALTIME" -v m="$mapped" 'BEGIN { printf "%.3f", a - m }')
}

# splash_judge START: compares each shot of the start with both banners and
# checks their order and times; logs the figures.
splash_judge() {
  local start="$1" files
  mapfile -t files < <(cut -d ' ' -f 2 "$E2E_TMP/shots.txt")
  local verdict
  verdict=$(paste -d ' ' <(cut -d ' ' -f 1 "$E2E_TMP/shots.txt") \
    <(splash_distances "$E2E_TMP/intro.ppm" "${files[@]}") \
    <(splash_distances "$E2E_TMP/outlet.ppm" "${files[@]}") |
    awk -v m="$MATCH" -v gone="$GONE" '
      # I: the intro banner, O: the outlet banner, -: anything else.
      { t[NR] = $1; c[NR] = $2 < m ? "I" : $3 < m ? "O" : "-"; classes = classes c[NR] }
      END {
        n = NR
        printf "%s\n", classes
        first_i = first_o = after_o = 0
        gap = t[1]
        for (k = 1; k <= n; k++) {
          if (k > 1 && t[k] - t[k - 1] > gap) gap = t[k] - t[k - 1]
          if (c[k] == "I" && !first_i) first_i = k
          if (c[k] == "O" && !first_o) first_o = k
          if (first_o && c[k] != "O" && !after_o) after_o = k
        }
        if (!first_i) { print "FAIL the intro banner was never seen"; exit }
        if (!first_o) { print "FAIL the outlet banner was never seen"; exit }
        if (first_o < first_i) { print "FAIL the outlet banner came before the intro banner"; exit }
        # From the first intro banner on: intro, outlet, and at most the
        # splash closing in the last shots.
        for (k = first_i; k < first_o; k++)
          if (c[k] != "I") { printf "FAIL the intro banner gave way at %.2f s\n", t[k]; exit }
        for (k = after_o; after_o && k <= n; k++)
          if (c[k] != "-") { printf "FAIL a banner came back at %.2f s\n", t[k]; exit }
        intro = t[first_o] - t[first_i]
        outlet = (after_o ? t[after_o] : gone) - t[first_o]
        ok = t[first_i] <= 1.0 && intro >= 4.5 && intro <= 6.0 && outlet >= 3.5 && outlet <= 5.0
        printf "%s intro seen %.2f s after the mapping, for %.2f s; outlet for %.2f s; %d shots, largest gap %.2f s%s\n",
          ok ? "OK" : "FAIL", t[first_i], intro, outlet, n, gap,
          ok ? "" : " (wanted: intro within 1 s, for 4.5 to 6 s; outlet for 3.5 to 5 s)"
      }')
  local classes="${verdict%%$'\n'*}"
  verdict="${verdict#*$'\n'}"
  e2e_log "start $start: ${verdict#* }"
  e2e_log "start $start: shots $classes (I intro, O outlet, - neither)"
  if [[ "$verdict" != OK* ]]; then
    # The first shot that shows neither banner, or the first shot.
    local bad="${classes%%-*}"
    bad=${#bad}
    ((bad < ${#files[@]})) || bad=0
    convert "${files[$bad]}" "$E2E_SHOTS/$E2E_NAME-start-$start-shot-$bad.png" 2>/dev/null &&
      e2e_log "the splash's place in shot $bad: $E2E_SHOTS/$E2E_NAME-start-$start-shot-$bad.png"
    e2e_fail "start $start: ${verdict#* }"
  fi
  rm -f "$E2E_TMP"/shot-*.ppm
}

for ((start = 1; start <= STARTS; start++)); do
  if ((start % 2)); then
    bus=none
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-session-bus"
  else
    bus=own
    export DBUS_SESSION_BUS_ADDRESS="$E2E_BUS_ADDRESS"
  fi
  input=no
  ((start > STARTS - 2)) && input=yes
  e2e_log "start $start: session bus $bus, input during the splash $input"
  e2e_start_program
  splash_watch "$input"
  splash_judge "$start"

  e2e_wait_window "$LICENCE_CAPTION" 20
  licence="$WINDOW"
  if [[ "$input" == yes ]]; then
    sleep 1
    e2e_program_running || e2e_fail "start $start: the program ended: input during the splash answered the licence box"
    [[ -n "$(e2e_find_windows "$LICENCE_CAPTION")" ]] || e2e_fail "start $start: the licence box went without an answer"
    e2e_log "start $start: the licence box waits, unanswered by the input during the splash"
  fi
  e2e_keys "$licence" alt+n
  e2e_wait_exit 10 "$LINK_CAPTION"
  e2e_expect_exit_code 0
done
e2e_log "PASS"
