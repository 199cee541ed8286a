#!/bin/bash
# Installs the Debian 12 packages that building and running the program need
# (and, with "test", those the tests need), skipping the ones already there.
#   tools/install_packages.sh          for building and running
#   tools/install_packages.sh test     for the tests as well
set -euo pipefail
packages=(build-essential cmake python3 qt6-base-dev libopenal-dev libjpeg62-turbo-dev
          fonts-liberation2 xdg-utils libpulse0 libasound2)
if [ "${1:-}" = test ]; then
  packages+=(libgtest-dev libxtst-dev xvfb xdotool openbox wmctrl x11-apps
             x11-utils imagemagick sox desktop-file-utils appstream
             dbus-daemon  # a session bus of its own for an end-to-end run
             clang libclang-rt-14-dev llvm)  # the checked build: sanitizers, libFuzzer, symbolizer
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
