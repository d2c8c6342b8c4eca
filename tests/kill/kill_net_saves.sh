#!/usr/bin/env bash
# kill -9 at random moments of the game's saves to the network store, against a real
# record service on 127.0.0.1 (tarvessa-cloud on SQLite, on a free port, stopped at
# the end): after every kill the next start shows every save that had returned (so
# at least the last acknowledged) and no hint counted twice (kill_saves.sh with the
# helper net-save-loop, which finds the server through TM_CLOUD_URL).
#   kill_net_saves.sh HELPER SERVER WORK_DIR [KILLS]
set -uo pipefail
helper=$1
server=$2
work=$3
kills=${4:-20}
here=$(dirname "$0")

rm -rf "$work"
mkdir -p "$work/state"
setsid "$server" --listen 127.0.0.1:0 --stateDir "$work/state" --logFile "$work/server.log" \
  --pbkdf2Iterations 10 >"$work/server.out" 2>"$work/server.err" </dev/null &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
for _ in $(seq 200); do grep -q listening "$work/server.out" && break; sleep 0.05; done
url=$(sed -nE 's/.*listening on (http:\/\/127\.0\.0\.1:[0-9]+).*/\1/p' "$work/server.out")
if [ -z "$url" ]; then
  echo "kill_net_saves: the server did not start"
  cat "$work/server.err"
  exit 1
fi
TM_CLOUD_URL=$url "$here/kill_saves.sh" "$helper" "$work/kills" "$kills"
