#!/usr/bin/env bash
# The transfer against a real server: nginx on 127.0.0.1:80 inside a private network namespace
# of this test's own. A binary transfer must arrive byte for byte, a text transfer translated,
# a missing file must be refused without a destination.
#
# Usage: http_peer_test.sh FETCH_PROGRAM posix|win32
# Under win32 the program runs under Wine with a wineserver of its own started inside the
# namespace: Wine's sockets are made by the wineserver, and one started outside would put them
# outside the namespace. Exit code 77 (skipped) where no namespace can be made.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/nginx_peer.sh"
peer_enter_namespace "$0" "$@"

fetch=$(realpath "$1")
target=$2
work=$(mktemp -d /tmp/brenmoor-peer.XXXXXX)
failures=0

cleanup() {
  if [[ $target == win32 ]]; then
    wineserver -k 2>/dev/null || true
  fi
  peer_stop
  rm -rf "$work"
}
trap cleanup EXIT

check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}

start_wine() {
  # A copy of the build's prefix is another prefix to Wine, so it gets a wineserver of its own.
  cp -a "$WINEPREFIX" "$work/wineprefix"
  export WINEPREFIX=$work/wineprefix
  wineserver -f -p &
  local server=$!
  sleep 0.5
  check "the wineserver runs inside the test's network namespace" \
    test "$(readlink /proc/$server/ns/net)" = "$(readlink /proc/$$/ns/net)"
}

run_fetch() {
  if [[ $target == win32 ]]; then
    wine "$fetch" "$@"
  else
    "$fetch" "$@"
  fi
}

served=$work/www$(peer_directory)
peer_start "$work"
[[ $target == win32 ]] && start_wine

# Every byte value, the line ends in all their forms and a Ctrl-Z, then a stretch of random data
# long enough to take many receives.
printf 'a\r\nb\nc\rd\032e\r' > "$served/mixed.bin"
for i in $(seq 0 255); do printf "\\$(printf %03o "$i")"; done >> "$served/mixed.bin"
head -c 1500000 /dev/urandom >> "$served/mixed.bin"
printf 'line one\r\nline two\nlone\rcr\n\032after the end\n' > "$served/notes.txt"
printf 'line one\r\r\nline two\r\nlone\rcr\r\n' > "$work/notes.expected"

cd "$work"
check "binary transfer exits 0" run_fetch 127.0.0.1 "$(peer_directory)" mixed.bin got.bin binary
check "binary transfer is byte for byte" cmp -s "$served/mixed.bin" got.bin
check "text transfer exits 0" run_fetch 127.0.0.1 "$(peer_directory)" notes.txt got.txt text
check "text transfer is translated" cmp -s "$work/notes.expected" got.txt
status=0
run_fetch 127.0.0.1 "$(peer_directory)" missing.txt got.missing text || status=$?
check "a missing file is refused (exit 2)" test "$status" -eq 2
check "a refused file leaves no destination" test ! -e got.missing
check "the namespace's nginx served the requests" \
  test "$(grep -c 'download/' "$work/access.log")" -eq 3

if [[ $failures -ne 0 ]]; then
  echo "== nginx error log:"
  cat "$work/error.log"
  exit 1
fi
echo "peer test ($target): all passed"
