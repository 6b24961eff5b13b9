#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format says; with --fix, lays
# them out so. Usage: scripts/format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${sources[@]}" 2>"${TMPDIR:-/tmp}/brenmoor-format.log"; then
  grep -E '^[^ ]+:[0-9]+:[0-9]+: error' "${TMPDIR:-/tmp}/brenmoor-format.log" |
    cut -d: -f1 | sort -u | sed 's/^/format: not laid out as .clang-format says: /' >&2
  echo "format: run scripts/format.sh --fix" >&2
  exit 1
fi
echo "format: ${#sources[@]} sources laid out as .clang-format says"
