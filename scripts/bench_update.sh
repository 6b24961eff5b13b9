#!/usr/bin/env bash
# Figures for the update check at scale (native build): N file lines against N matching
# records whose files exist, beside the floor of merely opening those files, then 2N.
# Usage: scripts/bench_update.sh [N]   (default 100000). Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh native >/dev/null
build/native/benchmarks/bench_update_check "${1:-100000}"
