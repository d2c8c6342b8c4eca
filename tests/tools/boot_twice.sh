#!/usr/bin/env bash
# The whole game twice on one data folder with the default local services: each run
# signs in, reaches the lobby and reads the record; the first run switches the
# language. Prints what the trace says of it (the user id shown as <id>), whether the
# second run signed in as the same user, and what the data folder holds after it.
set -u
bin=$1
data=$bin/tool-data/boot_twice
rm -rf "$data"
play() { "$bin/tarvessa-play" --boot --assets assets --frames 40 --trace --data "$data" "$@"; }
first=$(play --script tests/fixtures/scripts/LobbyLanguage.input)
second=$(play)
id=$(printf '%s\n' "$first" | sed -n 's/^log User signed in successfully: .* (\(.*\))$/\1/p')
show() { grep -E '^(log|error) |Login:Login\.successEvent|LobbyScene\.Initialize|LanguageSelect\.' | sed "s/$id/<id>/g; s/Player [0-9a-f]\{4\}/Player <name>/"; }
echo "-- first run"
printf '%s\n' "$first" | show
echo "-- second run"
printf '%s\n' "$second" | show
echo "-- after both"
sed "s/$id/<id>/g" "$data/cloud-store.json"; echo
grep -o '"Language": [0-9]*' "$data/prefs.json"
stat -c '%a %n' "$data/device-account" | sed "s|$data/||"
