#!/usr/bin/env bash
# What `make cloud` and `make cloud-stop` do, on a build's server: the cluster and the
# server start, the printed settings point at a server that answers on 127.0.0.1, a
# second start is refused while the first runs, and the stop leaves nothing running.
#   make_cloud.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
dir=$(mktemp -d /tmp/tm-make-cloud-XXXXXX)
chmod 755 "$dir"  # the postgres user must reach the cluster inside
trap '"$root/scripts/cloud.sh" stop "$dir" >/dev/null 2>&1 || true; rm -rf "$dir"' EXIT
out=$("$root/scripts/cloud.sh" start "$build" "$dir")
echo "$out"
url=$(echo "$out" | sed -nE 's/.*"databaseUrl": "([^"]+)".*/\1/p')
[[ "$url" == http://127.0.0.1:* ]] || { echo "FAIL: no databaseUrl line for 127.0.0.1"; exit 1; }
echo "$out" | grep -q '"cloudStore": "network"' || { echo "FAIL: no cloudStore line"; exit 1; }
health=$(curl -s --max-time 5 "$url/healthz")
[ "$health" = '{"engine":"postgresql","status":"ok"}' ] || { echo "FAIL: health answered: $health"; exit 1; }
if "$root/scripts/cloud.sh" start "$build" "$dir" >/dev/null 2>&1; then echo "FAIL: a second start was taken"; exit 1; fi
pid=$(cat "$dir/server.pid")
"$root/scripts/cloud.sh" stop "$dir"
if kill -0 "$pid" 2>/dev/null; then echo "FAIL: the server still runs"; exit 1; fi
if [ -f "$dir/pg/data/postmaster.pid" ]; then echo "FAIL: PostgreSQL still runs"; exit 1; fi
if curl -s --max-time 2 "$url/healthz" >/dev/null; then echo "FAIL: something still answers at $url"; exit 1; fi
echo "make cloud: 1 passed, 0 failed"
