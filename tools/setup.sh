#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need. Quick when all are
# already there; uses sudo when not run as root.
set -euo pipefail
packages=(cmake ninja-build g++ make libgtest-dev libgmock-dev tmux locales libstb-dev fonts-dejavu-core)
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
