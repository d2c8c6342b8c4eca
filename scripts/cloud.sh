#!/usr/bin/env bash
# `make cloud` and `make cloud-stop`: the record service on this machine for trying
# the game against it. A throwaway PostgreSQL cluster in DIR/pg (scripts/pg-cluster.sh)
# and tarvessa-cloud on 127.0.0.1 (CLOUD_PORT, default a free one), its state, log and
# pid in DIR. Prints the settings.json lines that point the game at it.
#   cloud.sh start BUILD_DIR DIR
#   cloud.sh stop DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:-}
case "$cmd" in
  start)
    build=$2; dir=$3
    mkdir -p "$dir"; dir=$(cd "$dir" && pwd)
    if [ -f "$dir/server.pid" ] && kill -0 "$(cat "$dir/server.pid")" 2>/dev/null; then
      echo "cloud: already running (pid $(cat "$dir/server.pid")); make cloud-stop first" >&2; exit 1
    fi
    dsn=$("$here/pg-cluster.sh" start "$dir/pg")
    : >"$dir/server.out"
    setsid "$build/tarvessa-cloud" --listen "127.0.0.1:${CLOUD_PORT:-0}" --stateDir "$dir/state" \
      --database "$dsn" --logFile "$dir/server.log" >"$dir/server.out" 2>"$dir/server.err" </dev/null &
    echo $! >"$dir/server.pid"
    for _ in $(seq 100); do grep -q listening "$dir/server.out" && break; sleep 0.1; done
    line=$(grep listening "$dir/server.out" || true)
    if [ -z "$line" ]; then
      cat "$dir/server.err" >&2; "$here/pg-cluster.sh" stop "$dir/pg"; exit 1
    fi
    url=$(echo "$line" | sed -E 's/.*listening on ([^ ]+).*/\1/')
    cat <<MSG
cloud: tarvessa-cloud on $url (PostgreSQL in $dir/pg, log $dir/server.log)
cloud: point the game at it with these lines in the data folder's settings.json:
  "services": {
    "cloudStore": "network",
    "network": { "databaseUrl": "$url" }
  }
cloud: make cloud-stop stops both.
MSG
    ;;
  stop)
    dir=$2
    if [ -f "$dir/server.pid" ]; then
      pid=$(cat "$dir/server.pid")
      if kill "$pid" 2>/dev/null; then
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      fi
      rm -f "$dir/server.pid"
    fi
    [ -f "$dir/pg/data/postmaster.pid" ] && "$here/pg-cluster.sh" stop "$dir/pg"
    echo "cloud: stopped"
    ;;
  *) echo "usage: $0 start BUILD_DIR DIR | stop DIR" >&2; exit 2 ;;
esac
