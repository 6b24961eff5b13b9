#!/usr/bin/env bash
# Benchmark of the HTTP transfer (not a test): a 256 MiB binary file and a 64 MiB text file
# fetched from Debian's nginx on 127.0.0.1:80 in a private network namespace, by the launcher's
# transfer (tests/peer/http_fetch: request into the raw response file, then the body saved) and
# by curl from the same server in the same run. Prints wall time and peak memory of each, the
# best of five runs, and the ratios to curl. Needs root (for the namespace).
# Usage: scripts/bench_http.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/peer/nginx_peer.sh
if [[ -z "${BRENMOOR_PEER_NAMESPACE:-}" ]]; then
  scripts/setup.sh
  scripts/build.sh native >/dev/null
fi
peer_enter_namespace "$0" "$@"

fetch=$PWD/build/native/tests/http_fetch
work=$(mktemp -d /tmp/brenmoor-bench.XXXXXX)
trap 'peer_stop; rm -rf "$work"' EXIT
peer_start "$work"
served=$work/www$(peer_directory)
head -c $((256 << 20)) /dev/urandom > "$served/big.bin"
head -c $((64 << 20)) > "$served/big.txt" \
  < <(yes "stage/map_0042.dat	1	2026-12-19 release candidate line of the update list")
cd "$work"

# Runs the command five times; prints "seconds peak_kib" of the fastest run. The wall time is
# taken around the run (GNU time rounds to 10 ms); the peak memory is GNU time's maximum RSS.
measure() {
  local best_time="" best_memory="" run start end elapsed
  for run in 1 2 3 4 5; do
    start=$EPOCHREALTIME
    /usr/bin/time -f "%M" -o "$work/time.out" "$@" >/dev/null
    end=$EPOCHREALTIME
    elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    if [[ -z $best_time ]] || awk -v a="$elapsed" -v b="$best_time" 'BEGIN { exit !(a < b) }'; then
      best_time=$elapsed
      best_memory=$(tail -n 1 "$work/time.out")
    fi
  done
  echo "$best_time $best_memory"
}

row() {
  local name=$1 mode=$2 ours curl
  ours=$(measure "$fetch" 127.0.0.1 "$(peer_directory)" "$name" "ours.$name" "$mode")
  curl=$(measure curl -sS -o "curl.$name" "http://127.0.0.1$(peer_directory)$name")
  printf '%-8s %-6s  ours %7.3f s %7d KiB   curl %7.3f s %7d KiB   time ratio %5.2f\n' \
    "$name" "$mode" "${ours%% *}" "${ours##* }" "${curl%% *}" "${curl##* }" \
    "$(awk -v a="${ours%% *}" -v b="${curl%% *}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
}

echo "HTTP transfer from nginx on loopback (best of 5 runs; aim: binary within 2x curl's time, text within 3x, peak memory under 8 MiB)"
row big.bin binary
cmp -s "$served/big.bin" ours.big.bin || echo "WARNING: the binary copy differs from the served file"
row big.txt text
# The text copy has CR LF for every LF served.
expected=$(( $(stat -c %s "$served/big.txt") + $(tr -cd '\n' < "$served/big.txt" | wc -c) ))
[[ $(stat -c %s ours.big.txt) -eq $expected ]] || echo "WARNING: the text copy has an unexpected size"
