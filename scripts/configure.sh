#!/usr/bin/env bash
# Configures the build folder DIR with CMake, with the options given: Ninja where it
# is installed (else Makefiles), ccache where it is installed. A folder configured
# before keeps the generator it was made with.
#   scripts/configure.sh DIR [-DOPTION=VALUE]...
set -euo pipefail
dir=$1
shift
cd "$(dirname "$0")/.."
args=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then args+=(-G Ninja); fi
if command -v ccache >/dev/null; then args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
exec cmake -S . -B "$dir" "${args[@]}" "$@" >/dev/null
