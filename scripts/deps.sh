#!/usr/bin/env bash
# Installs the Debian packages the build needs. As root it installs them;
# otherwise it prints the exact command and stops.
set -eu
packages=(build-essential cmake pkg-config libsqlite3-dev nlohmann-json3-dev libexpat1-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libbullet-dev libglm-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
