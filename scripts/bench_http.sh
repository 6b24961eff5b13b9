#!/usr/bin/env bash
# Benchmark of the HTTP transfer (not a test): files fetched from Debian's nginx on 127.0.0.1:80
# in a private network namespace, each row setting two programs side by side in the same run.
#
#   native: the launcher's transfer (tests/peer/http_fetch: request into the raw response file,
#           then the body saved) against curl, for a 256 MiB binary and a 64 MiB text file; the
#           same binary transfer against a plain 1024-byte receive loop of our own
#           (benchmarks/<target>/recv_floor.cpp; natively the transfer keeps up with it, so the
#           ratio stays near 1); and the real launcher, whose start-up builds
#           the widget pools, updating that binary file through its file list, against curl.
#   wine:   the Windows build's transfer under Wine against the Windows build of that receive
#           loop under Wine, its floor, for a binary and a text file of BENCH_WINE_MIB MiB. Both
#           sides' times include Wine's start of the program, a few tenths of a second.
#
# The two programs of a row run in alternating order, round after round. Each row prints the
# least and the median wall time of each side, its peak memory (the largest of its rounds, as
# GNU time reports it: under Wine that of Wine's own process) and the median of the rounds' own
# time ratios. Needs root (for the namespace).
#
# Usage: scripts/bench_http.sh [native|wine|all]   (default all)
# Environment: BENCH_ROUNDS (native rounds, default 5), BENCH_WINE_ROUNDS (default 3),
#              BENCH_WINE_MIB (size of the Wine rows' files, default 64)
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/peer/nginx_peer.sh

rows=${1:-all}
case $rows in
  native | wine | all) ;;
  *) echo "usage: scripts/bench_http.sh [native|wine|all]" >&2; exit 2 ;;
esac
rounds=${BENCH_ROUNDS:-5}
wine_rounds=${BENCH_WINE_ROUNDS:-3}
wine_mib=${BENCH_WINE_MIB:-64}
if [[ -z "${BRENMOOR_PEER_NAMESPACE:-}" ]]; then
  scripts/setup.sh
  scripts/build.sh native >/dev/null
  if [[ $rows != native ]]; then
    scripts/build.sh win32 >/dev/null
    source scripts/wine_env.sh
  fi
fi
peer_enter_namespace "$0" "$@"

native_tree=$PWD/build/native
win32_tree=$PWD/build/win32
directory=$(peer_directory)
work=$(mktemp -d /tmp/brenmoor-bench.XXXXXX)

cleanup() {
  if [[ $rows != native ]]; then
    wineserver -k 2>/dev/null || true
  fi
  peer_stop
  rm -rf "$work"
}
trap cleanup EXIT
peer_start "$work"
served=$work/www$directory
cd "$work"

fail() {
  echo "bench_http: $*" >&2
  exit 1
}

# Runs the command once; sets last_time (wall seconds, taken around the run, as GNU time rounds
# to 10 ms) and last_kib (GNU time's maximum resident set).
timed() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$work/time.out" "$@" >/dev/null 2>"$work/stderr.out" ||
    { cat "$work/stderr.out" >&2; fail "failed: $*"; }
  end=$EPOCHREALTIME
  last_time=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
  last_kib=$(tail -n 1 "$work/time.out")
}

# compare LABEL ROUNDS NAME_A SIDE_A NAME_B SIDE_B: each side is a function that runs its program
# once through `timed`. The order flips each round, so neither side always goes first.
compare() {
  local label=$1 count=$2 name_a=$3 side_a=$4 name_b=$5 side_b=$6 round
  local times_a="" times_b="" peak_a=0 peak_b=0 time_a time_b kib_a kib_b
  for ((round = 0; round < count; round++)); do
    if ((round % 2 == 1)); then
      "$side_b"; time_b=$last_time; kib_b=$last_kib
    fi
    "$side_a"; time_a=$last_time; kib_a=$last_kib
    if ((round % 2 == 0)); then
      "$side_b"; time_b=$last_time; kib_b=$last_kib
    fi
    times_a+=" $time_a"
    times_b+=" $time_b"
    if ((kib_a > peak_a)); then peak_a=$kib_a; fi
    if ((kib_b > peak_b)); then peak_b=$kib_b; fi
  done
  awk -v label="$label" -v name_a="$name_a" -v name_b="$name_b" -v a="$times_a" -v b="$times_b" \
      -v peak_a="$peak_a" -v peak_b="$peak_b" '
    function sort(v, n,   i, j, t) {
      for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    }
    function median(v, n) { sort(v, n); return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
    BEGIN {
      n = split(a, ta, " "); split(b, tb, " ")
      for (i = 1; i <= n; i++) { r[i] = tb[i] > 0 ? ta[i] / tb[i] : 0; sa[i] = ta[i]; sb[i] = tb[i] }
      ratio = median(r, n); med_a = median(sa, n); med_b = median(sb, n)
      printf "%-26s %-8s min %7.3f med %7.3f s %7d KiB | %-8s min %7.3f med %7.3f s %7d KiB | paired median ratio %5.2f\n",
        label, name_a, sa[1], med_a, peak_a, name_b, sb[1], med_b, peak_b, ratio
    }'
}

# The sides of the rows.
fetch=$native_tree/tests/http_fetch
native_floor=$native_tree/benchmarks/bench_recv_floor
ours_binary() { timed "$fetch" 127.0.0.1 "$directory" big.bin ours.big.bin binary; }
ours_text() { timed "$fetch" 127.0.0.1 "$directory" big.txt ours.big.txt text; }
curl_binary() { timed curl -sS -o curl.big.bin "http://127.0.0.1${directory}big.bin"; }
curl_text() { timed curl -sS -o curl.big.txt "http://127.0.0.1${directory}big.txt"; }
floor_binary() { timed "$native_floor" 127.0.0.1 "$directory" big.bin floor.big.bin; }

# The launcher in a folder of its own, as a player has it: it answers its two prompts on a
# pseudo-terminal (yes to the download, no to the update history) and fetches the list and the
# file that the list names; there is no game beside it to start. Its time and peak memory are
# taken inside the terminal, as `script` lingers after its command when its input is a pipe.
game=$work/game
cat >"$work/launcher_run.sh" <<'RUN'
start=$EPOCHREALTIME
/usr/bin/time -f %M -o "$1/launcher_time.out" "$1/game/launcher"
echo "$start $EPOCHREALTIME" >"$1/launcher_wall.out"
RUN
launcher() {
  rm -f "$game/modified.txt" "$game/filelist.txt" "$game/big.bin"
  timed script -qec "bash '$work/launcher_run.sh' '$work'" /dev/null <<<$'y\nn\n'
  last_time=$(awk '{ printf "%.3f", $2 - $1 }' "$work/launcher_wall.out")
  last_kib=$(tail -n 1 "$work/launcher_time.out")
  cmp -s "$served/big.bin" "$game/big.bin" || fail "the launcher's copy differs from the served file"
}

win_fetch=$win32_tree/tests/http_fetch.exe
win_floor=$win32_tree/benchmarks/bench_recv_floor.exe
wine_ours_binary() { timed wine "$win_fetch" 127.0.0.1 "$directory" wine.bin ours.wine.bin binary; }
wine_ours_text() { timed wine "$win_fetch" 127.0.0.1 "$directory" wine.txt ours.wine.txt text; }
wine_floor_binary() { timed wine "$win_floor" 127.0.0.1 "$directory" wine.bin floor.wine.bin; }
wine_floor_text() { timed wine "$win_floor" 127.0.0.1 "$directory" wine.txt floor.wine.txt; }

# Lines of an update list, to make a text file of the size wanted.
list_text() {
  head -c "$1" < <(yes "stage/map_0042.dat	1	2026-12-19 release candidate line of the update list")
}

# The text copy has CR LF for every LF served.
check_text_copy() {
  local served_file=$1 copy=$2 expected
  expected=$(($(stat -c %s "$served_file") + $(tr -cd '\n' <"$served_file" | wc -c)))
  [[ $(stat -c %s "$copy") -eq $expected ]] || fail "$copy has an unexpected size"
}

if [[ $rows != wine ]]; then
  head -c $((256 << 20)) /dev/urandom >"$served/big.bin"
  list_text $((64 << 20)) >"$served/big.txt"
  printf 'big.bin\t1\tv1\n' >"$served/filelist_v1.txt"
  mkdir "$game"
  cp "$native_tree/tests/e2e/launcher_loopback" "$game/launcher"

  echo "Native transfers from nginx on loopback ($rounds rounds; aim: binary within 2x curl's time, text within 3x, peak memory under 8 MiB)"
  compare "big.bin binary" "$rounds" ours ours_binary curl curl_binary
  cmp -s "$served/big.bin" ours.big.bin || fail "the binary copy differs from the served file"
  compare "big.txt text" "$rounds" ours ours_text curl curl_text
  check_text_copy "$served/big.txt" ours.big.txt
  compare "big.bin binary, floor" "$rounds" ours ours_binary floor floor_binary
  compare "big.bin by the launcher" "$rounds" launcher launcher curl curl_binary
fi

if [[ $rows != native ]]; then
  # Wine's sockets are made by the wineserver, so one of this namespace's own must serve them:
  # a copy of the build's prefix is another prefix to Wine, and gets a wineserver of its own.
  cp -a "$WINEPREFIX" "$work/wineprefix"
  export WINEPREFIX=$work/wineprefix
  wineserver -p
  head -c $((wine_mib << 20)) /dev/urandom >"$served/wine.bin"
  list_text $((wine_mib << 20)) >"$served/wine.txt"
  # A new prefix's first programs start slowly; one run of each before the figures.
  wine_floor_binary
  wine_ours_binary

  echo "Windows build under Wine, $wine_mib MiB files ($wine_rounds rounds; aim: within 1.3x the plain receive loop under Wine)"
  compare "wine.bin binary, floor" "$wine_rounds" ours wine_ours_binary floor wine_floor_binary
  cmp -s "$served/wine.bin" ours.wine.bin || fail "the binary copy under Wine differs from the served file"
  compare "wine.txt text, floor" "$wine_rounds" ours wine_ours_text floor wine_floor_text
  check_text_copy "$served/wine.txt" ours.wine.txt
fi
