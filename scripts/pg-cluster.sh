#!/usr/bin/env bash
# A throwaway PostgreSQL cluster in a folder, for `make cloud`, the tests and the load
# program. It listens on a Unix socket in that folder only (no TCP port to clash with
# another), with PostgreSQL's default durability settings.
#   pg-cluster.sh start DIR    makes the cluster if DIR has none, starts it, prints its DSN
#   pg-cluster.sh stop DIR     stops it (fast: open transactions are rolled back)
#   pg-cluster.sh kill DIR     stops it at once (immediate: as after a crash)
# PostgreSQL refuses to run as root: when started as root it runs as the `postgres`
# system user that Debian's package makes.
set -euo pipefail
cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "usage: $0 start|stop|kill DIR" >&2; exit 2; }
bin=${PG_BIN:-/usr/lib/postgresql/15/bin}
[ -x "$bin/initdb" ] || { echo "pg-cluster: $bin/initdb is missing (scripts/deps.sh installs postgresql-15)" >&2; exit 1; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
as() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$dir"
  as test -w "$dir" || { echo "pg-cluster: the postgres user cannot reach $dir (a parent folder is closed to it)" >&2; exit 1; }
fi
case "$cmd" in
  start)
    if [ ! -f "$dir/data/PG_VERSION" ]; then
      as "$bin/initdb" -D "$dir/data" -A trust -U tarvessa -E UTF8 --locale=C >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; exit 1; }
      cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$dir'
max_connections = 300
shared_buffers = 256MB
CONF
    fi
    as "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null ||
      { tail -20 "$dir/server.log" >&2; exit 1; }
    as "$bin/psql" -h "$dir" -U tarvessa -d postgres -Atqc "SELECT 1 FROM pg_database WHERE datname = 'tarvessa'" |
      grep -q 1 || as "$bin/createdb" -h "$dir" -U tarvessa tarvessa
    echo "host=$dir user=tarvessa dbname=tarvessa"
    ;;
  stop) as "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null ;;
  kill) as "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null ;;
  *) echo "usage: $0 start|stop|kill DIR" >&2; exit 2 ;;
esac
