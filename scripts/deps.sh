#!/usr/bin/env bash
# Installs the Debian packages the game needs, in two sets:
#   scripts/deps.sh run   what `make run`, `make install` and `make package` need: the
#                         compiler, the libraries of the game and its window, fonts
#   scripts/deps.sh dev   that and what `make test`, `make bench` and `make fuzz` need:
#                         the test and benchmark libraries, clang for fuzzing, an X
#                         server and tools for the window and install checks, and
#                         the record service's databases
# Idempotent: asks apt-get only for what is missing, through sudo when not root.
set -euo pipefail

run_packages=(
  cmake make ninja-build ccache g++ pkg-config
  libbox2d-dev nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev nettle-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev fontconfig
  fonts-noto-color-emoji fonts-dejavu-core fonts-symbola fonts-noto-cjk
  librsvg2-bin dpkg-dev
)
dev_packages=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  imagemagick python3 time
  xvfb x11-utils xdotool desktop-file-utils appstream
  libpq-dev libsqlite3-dev postgresql-15 postgresql-client-15 util-linux curl openssl
)

case ${1:-dev} in
  run) packages=("${run_packages[@]}") ;;
  dev) packages=("${run_packages[@]}" "${dev_packages[@]}") ;;
  *) echo "usage: scripts/deps.sh run|dev" >&2; exit 2 ;;
esac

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
