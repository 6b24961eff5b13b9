#!/usr/bin/env bash
# Builds the fuzz tree and runs its libFuzzer targets (fuzz/). Usage:
#   scripts/fuzz.sh TARGET SECONDS [LIBFUZZER OPTION...]   one target, for as long as asked
#   scripts/fuzz.sh --all SECONDS                           each target in turn, SECONDS each
# A run starts from the seeds in fuzz/corpus/TARGET and keeps what it adds in
# build/fuzz/corpus/TARGET, so a later run goes on from there; an input that breaks a property
# lands in build/fuzz/findings/TARGET. The targets' own files go to a private folder under
# /dev/shm (a memory disk, where the manifest's sync costs nothing), removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(list_line manifest response text_mode command_line)

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS [OPTION...] | --all SECONDS" >&2
  echo "targets: ${targets[*]}" >&2
  exit 2
}

# One target for `seconds`; the log goes to build/fuzz/logs/TARGET.log when `quiet` is set.
run_target() {
  local target=$1 seconds=$2 quiet=$3
  shift 3
  # Absolute paths: some targets make a private folder their current one.
  local grown=$PWD/build/fuzz/corpus/$target findings=$PWD/build/fuzz/findings/$target
  mkdir -p "$grown" "$findings" build/fuzz/logs
  local command=("$PWD/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10
                 -artifact_prefix="$findings/" -print_final_stats=1 "$@"
                 "$grown" "$PWD/fuzz/corpus/$target")
  # libFuzzer writes the logs of its -jobs into the current folder.
  if [[ $quiet == no ]]; then
    (cd build/fuzz/logs && "${command[@]}")
    return
  fi
  local log=$PWD/build/fuzz/logs/$target.log
  if ! (cd build/fuzz/logs && "${command[@]}") >"$log" 2>&1; then
    echo "fuzz: $target broke a property or crashed (log: $log)" >&2
    grep -E -A 3 'property broken|ERROR|runtime error|Test unit written' "$log" | head -n 40 >&2
    return 1
  fi
  local runs
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
  echo "fuzz: $target: ${runs:-?} runs in ${seconds} s, nothing found"
}

[[ $# -ge 2 ]] || usage
scripts/build.sh fuzz

# The targets' private folders go to the memory disk where there is one.
base=${TMPDIR:-/tmp}
if [[ -d /dev/shm && -w /dev/shm ]]; then
  base=/dev/shm
fi
work=$(mktemp -d "$base/brenmoor-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

if [[ $1 == --all ]]; then
  [[ $# -eq 2 ]] || usage
  failed=0
  for target in "${targets[@]}"; do
    run_target "$target" "$2" yes || failed=1
  done
  exit "$failed"
fi

target=$1 seconds=$2
shift 2
[[ " ${targets[*]} " == *" $target "* ]] || usage
run_target "$target" "$seconds" no "$@"
