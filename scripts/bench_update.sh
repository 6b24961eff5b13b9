#!/usr/bin/env bash
# Figures for the update check at scale (native build): N file lines against N matching records
# whose files exist, beside the floor of a bare open and close of those files, in interleaved
# rounds. The benchmark's scripted server binds a loopback port, so it runs in a private network
# namespace of its own (root). Not part of the tests.
# Usage: scripts/bench_update.sh [N...]   (default 10000 100000 400000)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${BRENMOOR_BENCH_NAMESPACE:-}" ]]; then
  scripts/build.sh native >/dev/null
  if ! unshare -n true 2>/dev/null; then
    echo "bench_update: no private network namespace can be made here (unshare -n needs root)" >&2
    exit 1
  fi
  BRENMOOR_BENCH_NAMESPACE=1 exec unshare -n bash "$0" "$@"
fi
ip link set lo up
build/native/benchmarks/bench_update_check "$@"
