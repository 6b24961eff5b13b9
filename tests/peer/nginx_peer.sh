# Sourced: Debian's nginx as the update server, on 127.0.0.1:80 of a private network namespace,
# serving a folder. Used by tests/peer/http_peer_test.sh and scripts/bench_http.sh.
#
#   peer_enter_namespace "$0" "$@"   re-runs the calling script inside a new network namespace
#                                    (exits 77 with a message where none can be made)
#   peer_start WORK                  serves WORK/www at 127.0.0.1:80; logs in WORK
#   peer_stop                        ends that nginx
#   peer_directory                   the download directory of the launcher's requests

peer_nginx=/usr/sbin/nginx
peer_pid=""

peer_directory() {
  echo "/~veskor/product/brenmoor/download/"
}

peer_enter_namespace() {
  [[ -n "${BRENMOOR_PEER_NAMESPACE:-}" ]] && return 0
  if [[ ! -x $peer_nginx ]]; then
    echo "skipped: nginx is not installed ($peer_nginx); scripts/setup.sh installs it"
    exit 77
  fi
  if ! unshare -n true 2>/dev/null; then
    echo "skipped: no private network namespace can be made here (unshare -n needs root)"
    exit 77
  fi
  BRENMOOR_PEER_NAMESPACE=1 exec unshare -n bash "$@"
}

peer_start() {
  local work=$1
  ip link set lo up
  mkdir -p "$work/www$(peer_directory)" "$work/temp"
  cat > "$work/nginx.conf" <<CONF
daemon off;
master_process off;
worker_processes 1;
error_log $work/error.log;
pid $work/nginx.pid;
events { worker_connections 64; }
http {
  access_log $work/access.log;
  client_body_temp_path $work/temp;
  proxy_temp_path $work/temp;
  fastcgi_temp_path $work/temp;
  uwsgi_temp_path $work/temp;
  scgi_temp_path $work/temp;
  default_type application/octet-stream;
  server {
    listen 127.0.0.1:80;
    root $work/www;
  }
}
CONF
  "$peer_nginx" -e "$work/error.log" -p "$work" -c "$work/nginx.conf" &
  peer_pid=$!
  local tries
  for tries in $(seq 50); do
    if (exec 3<>/dev/tcp/127.0.0.1/80) 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  echo "nginx did not come up:" >&2
  cat "$work/error.log" >&2
  return 1
}

peer_stop() {
  if [[ -n $peer_pid ]]; then
    kill "$peer_pid" 2>/dev/null || true
    wait "$peer_pid" 2>/dev/null || true
    peer_pid=""
  fi
}
