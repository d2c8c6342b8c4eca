#!/usr/bin/env bash
# The house rules on includes, checked over ROOT/src (default: this checkout):
#   - code under src/platform/ includes only platform headers (it knows nothing of the game);
#   - only src/platform/sdl and src/app include SDL, or the headers of platform/sdl.
# Prints each break as FILE:LINE: what is wrong; exit 1 if there is any.
set -uo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 1
[ -d src ] || { echo "check_rules: no src folder in $root"; exit 1; }

includes() {  # FOLDER PATTERN: the include lines under FOLDER matching PATTERN, as FILE:LINE:text
  grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*$2" "$1" | sort
}

breaks=$(
  includes src/platform '"' | grep -vE ':[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/' |
    sed -E 's/^([^:]*:[0-9]+):.*/\1: the engine layer includes a game header/'
  includes src '[<"](SDL|platform/sdl/)' | grep -vE '^src/(platform/sdl|app)/' |
    sed -E 's/^([^:]*:[0-9]+):.*/\1: SDL is included outside src\/platform\/sdl and src\/app/'
)
[ -z "$breaks" ] && exit 0
echo "$breaks"
exit 1
