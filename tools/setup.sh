#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need. Quick when all are
# already there; uses sudo when not run as root.
set -euo pipefail
# stb decodes the pictures and DejaVu draws the photo credit; kitty, Xvfb and Mesa run the picture
# test, whose screenshots python3-pil reads; python3-numpy makes the bundled pictures; clang and
# its libFuzzer build the fuzzing harnesses.
packages=(cmake ninja-build g++ make libgtest-dev libgmock-dev tmux locales libstb-dev fonts-dejavu-core
  kitty xvfb libgl1-mesa-dri python3-pil python3-numpy
  clang-19 libclang-rt-19-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
