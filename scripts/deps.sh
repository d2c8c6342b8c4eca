#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need.
# Idempotent: asks apt-get only for what is missing, through sudo when not root.
set -euo pipefail

packages=(
  cmake make g++ pkg-config clang libclang-rt-14-dev
  libbox2d-dev nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev nettle-dev libssl-dev libcpp-httplib-dev
  libpq-dev libsqlite3-dev postgresql-15 postgresql-client-15 util-linux curl openssl
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-nanum fonts-noto-color-emoji fonts-dejavu-core fonts-symbola
  imagemagick python3 time
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
export DEBIAN_FRONTEND=noninteractive
if ! run apt-get install -y --no-install-recommends "${missing[@]}"; then
  run apt-get update
  run apt-get install -y --no-install-recommends "${missing[@]}"
fi
