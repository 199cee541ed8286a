#!/bin/bash
# Installs the program as a distribution's package does, into a temporary
# prefix, and checks what a desktop finds there: every file in its place and
# nothing else, the menu entry and the metainfo accepted by their validators
# and naming the installed program and icon, and the installed program
# starting under Xvfb and ending through "Programm beenden".
#
# Usage: installed_program.sh <cmake> <build folder>
set -uo pipefail
source "$(dirname "$0")/../e2e/lib/common.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ $# -eq 2 ]] || { echo "usage: $0 <cmake> <build folder>" >&2; exit 2; }
cmake="$1" build="$2"
for tool in desktop-file-validate appstreamcli identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

prefix="$(mktemp -d "${TMPDIR:-/tmp}/installed.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
output=$("$cmake" --install "$build" --prefix "$prefix" 2>&1) ||
  fail "cmake --install failed:"$'\n'"$output"

id=org.example.fischerpruefung
# file under the prefix                            what it must be
expected="
bin/fischerpruefung                                program
share/applications/$id.desktop                     text
share/metainfo/$id.metainfo.xml                    text
share/icons/hicolor/scalable/apps/$id.svg          text
share/icons/hicolor/48x48/apps/$id.png             48x48
share/icons/hicolor/128x128/apps/$id.png           128x128
share/icons/hicolor/256x256/apps/$id.png           256x256
"
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(awk 'NF { print $1 }' <<<"$expected" | sort)
[[ "$installed" == "$wanted" ]] ||
  fail "installed files differ from the expected ones:"$'\n'"$(diff <(echo "$wanted") <(echo "$installed"))"

while read -r file kind; do
  [[ -z "$file" ]] && continue
  case "$kind" in
    program) [[ -x "$prefix/$file" ]] || fail "$file is not executable" ;;
    text) [[ -s "$prefix/$file" ]] || fail "$file is empty" ;;
    *)
      size=$(identify -format '%wx%h' "$prefix/$file" 2>&1) || fail "$file is not a picture: $size"
      [[ "$size" == "$kind" ]] || fail "$file is $size, expected $kind"
      ;;
  esac
done <<<"$expected"

entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
# desktop-file-validate passes hints with status 0; an entry is clean only
# when it says nothing at all.
if ! output=$(desktop-file-validate "$entry" 2>&1) || [[ -n "$output" ]]; then
  fail "desktop-file-validate rejects the entry:"$'\n'"$output"
fi
output=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
  fail "appstreamcli rejects the metainfo:"$'\n'"$output"

entry_key() { sed -n "s/^$1=//p" "$entry"; }
metainfo_tag() { sed -n "s:.*<$1[^>]*>\(.*\)</$1>.*:\1:p" "$metainfo"; }

[[ "$(entry_key Name)" == "Fischerprüfung NRW" ]] ||
  fail "the menu shows \"$(entry_key Name)\", expected \"Fischerprüfung NRW\""
# Each name the entry or the metainfo gives must lead to an installed file.
# what names it                 the name                            the file it leads to
names="
entry_Exec                      $(entry_key Exec)                   bin/%s
entry_Icon                      $(entry_key Icon)                   share/icons/hicolor/scalable/apps/%s.svg
metainfo_launchable             $(metainfo_tag launchable)          share/applications/%s
metainfo_binary                 $(metainfo_tag binary)              bin/%s
metainfo_icon                   $(metainfo_tag icon)                share/icons/hicolor/48x48/apps/%s.png
"
while read -r what name pattern; do
  [[ -z "$what" ]] && continue
  # shellcheck disable=SC2059  # the pattern is the table's, with one %s
  file=$(printf "$pattern" "$name")
  [[ -n "$name" && -f "$prefix/$file" ]] || fail "$what names \"$name\", but $file is not installed"
done <<<"$names"

# The installed program on its own display, from the start to its end.
(
  e2e_init "$prefix/bin/fischerpruefung" 1024x768
  e2e_start_program
  e2e_road_to_main_menu
  e2e_click "$WINDOW" 560 520 200 40
  e2e_wait_exit 10
  e2e_expect_exit_code 0
) || fail "the installed program did not start and end through \"Programm beenden\""
echo "PASS"
