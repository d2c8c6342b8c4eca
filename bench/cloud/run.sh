#!/usr/bin/env bash
# The record service under load on this machine: for each engine, a fresh database
# and tarvessa-cloud on 127.0.0.1, then tarvessa-cloud-load at each player count.
# Prints the load program's lines and the server's memory after each count.
#   bench/cloud/run.sh [BUILD_DIR] [ENGINES] [PLAYER COUNTS]
#   e.g. bench/cloud/run.sh build/release "postgresql sqlite" "100 1000 5000"
# INTERVAL (ms, default 200), SECONDS (default 10), THREADS, DB_CONNECTIONS override.
set -euo pipefail
build=${1:-build/release}
engines=${2:-postgresql sqlite}
counts=${3:-100 1000 5000}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$root/$build/cloud-bench
load=$root/$build/bench/cloud/tarvessa-cloud-load
server=$root/$build/tarvessa-cloud
[ -x "$load" ] && [ -x "$server" ] || { echo "run.sh: build with make bench first (needs $load)" >&2; exit 1; }
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  [ -f "$work/pg/data/postmaster.pid" ] && "$root/scripts/pg-cluster.sh" stop "$work/pg" || true
}
trap cleanup EXIT
for engine in $engines; do
  rm -rf "$work"; mkdir -p "$work"
  if [ "$engine" = postgresql ]; then db=$("$root/scripts/pg-cluster.sh" start "$work/pg"); else db="sqlite:$work/records.db"; fi
  [ -n "${PERF:-}" ] && echo "perf: the server runs under perf record, into $work/perf.data"
  ${PERF:+perf record -F 499 -g -o "$work/perf.data" --} "$server" --listen 127.0.0.1:0 --stateDir "$work/state" --database "$db" --logFile "$work/server.log" \
    --threads "${THREADS:-64}" --dbConnections "${DB_CONNECTIONS:-32}" >"$work/server.out" 2>"$work/server.err" &
  pid=$!
  for _ in $(seq 100); do grep -q listening "$work/server.out" && break; sleep 0.1; done
  url=$(sed -E 's/.*listening on ([^ ]+).*/\1/' "$work/server.out")
  echo "== $engine ($url)"
  for n in $counts; do
    "$load" --url "$url" --players "$n" --interval "${INTERVAL:-200}" --warmup 3 --seconds "${SECONDS_EACH:-10}"
    echo "server memory: $(grep -E 'VmHWM|VmRSS' /proc/$pid/status | tr -s ' \t' ' ' | tr '\n' ' ')"
    # The server's own view: request and database time, summed since it started.
    curl -s "$url/metrics" >"$work/metrics-$engine-$n.txt" || true
    awk '/^tarvessa_cloud_(request|database)_seconds_(sum|count)/ && (/put/ || /database/)' "$work/metrics-$engine-$n.txt"
  done
  kill "$pid"; wait "$pid" || true; pid=
  [ "$engine" = postgresql ] && "$root/scripts/pg-cluster.sh" stop "$work/pg"
done
