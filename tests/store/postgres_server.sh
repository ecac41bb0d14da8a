#!/bin/sh
# Starts or stops a private PostgreSQL server for the store's tests:
#   postgres_server.sh start|stop STATE_DIR
# The server keeps its data and its socket in a fresh folder under /tmp, listens on no TCP
# port, and asks for a password, which the tests read from a .pgpass file in STATE_DIR
# (PGPASSFILE). STATE_DIR/connection holds the connection string. PostgreSQL refuses to run
# as root: run as root, the server runs as the postgres user that Debian's package makes.
set -eu
action=$1
state=$2
port=54329

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ]; then
  echo "PostgreSQL's server is not installed (Debian package postgresql)" >&2
  exit 1
fi

as_server() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop() {
  [ -f "$state/tmpdir" ] || return 0
  tmp=$(cat "$state/tmpdir")
  if [ -f "$tmp/data/postmaster.pid" ]; then
    as_server "$bindir/pg_ctl" -D "$tmp/data" -m immediate -w stop >/dev/null || true
  fi
  rm -rf "$tmp"
  rm -f "$state/tmpdir"
}

case $action in
  start)
    stop
    mkdir -p "$state"
    tmp=$(mktemp -d /tmp/triagon-postgresql.XXXXXX)
    echo "$tmp" >"$state/tmpdir"
    mkdir "$tmp/socket"
    password=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
    printf '%s\n' "$password" >"$tmp/password"
    if [ "$(id -u)" -eq 0 ]; then
      chown -R postgres "$tmp"
    fi
    chmod 700 "$tmp"
    as_server "$bindir/initdb" -D "$tmp/data" -U triagon --pwfile="$tmp/password" \
      --auth=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 >"$tmp/initdb.log" 2>&1 ||
      { cat "$tmp/initdb.log" >&2; exit 1; }
    rm -f "$tmp/password"
    as_server "$bindir/pg_ctl" -D "$tmp/data" -l "$tmp/server.log" -w \
      -o "-c listen_addresses='' -c unix_socket_directories='$tmp/socket' -p $port -c fsync=off" \
      start >/dev/null || { cat "$tmp/server.log" >&2; exit 1; }
    (umask 077 && printf '*:*:*:triagon:%s\n' "$password" >"$state/pgpass")
    PGPASSFILE="$state/pgpass" "$bindir/createdb" -h "$tmp/socket" -p $port -U triagon triagon
    echo "postgresql:///triagon?host=$tmp/socket&port=$port&user=triagon" >"$state/connection"
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
