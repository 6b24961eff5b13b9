#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the native, sanitizer and Windows trees,
# and runs each tree's tests (the Windows ones under Wine). Fails when any test fails.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh || exit 1
scripts/build.sh native asan win32 || exit 1
source scripts/wine_env.sh || exit 1

passed=0
failed=0
for tree in native asan win32; do
  echo "== tests of the $tree build"
  log="build/$tree/ctest.log"
  ctest --test-dir "build/$tree" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log"
  summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of' "$log" | tail -n 1)
  if [[ -z "$summary" ]]; then
    echo "== the $tree tests did not report" >&2
    failed=$((failed + 1))
    continue
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done

echo "test programs: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
