#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the native, sanitizer and Windows trees,
# and runs each tree's tests (the Windows ones under Wine). Fails when any test fails, and,
# run as root (as CI runs it), when any test was skipped: only the tests that need root may
# skip, and only without it.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh || exit 1
scripts/build.sh native asan win32 || exit 1
source scripts/wine_env.sh || exit 1

passed=0
failed=0
skipped=()

# Prints one line per test of ctest's JUnit report: its outcome (passed, failed or skipped), its
# name, and for a skipped test the reason it printed after "skipped:". ctest files a test that it
# could not start as "notrun" beside the skipped ones; that one counts as failed, as for ctest.
read_results() {
  python3 - "$1" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree

for case in tree.parse(sys.argv[1]).getroot().iter("testcase"):
    name, status, skip = case.get("name"), case.get("status"), case.find("skipped")
    asked_to_skip = skip is not None and skip.get("message", "").startswith("SKIP_")
    if status == "run":
        print("passed", name)
    elif status == "disabled" or asked_to_skip:
        said = [line[len("skipped:"):].strip()
                for line in (case.findtext("system-out") or "").splitlines()
                if line.startswith("skipped:")]
        print("skipped", name, said[0] if said else "")
    else:
        print("failed", name)
PYTHON
}

# Runs one tree's tests; adds to the counts. ctest's exit status decides whether the tree
# failed; its report gives the names.
run_tests() {
  local tree=$1 results="$PWD/build/$1/ctest-results.xml"
  echo "== tests of the $tree build"
  rm -f "$results"
  ctest --test-dir "build/$tree" --output-on-failure --no-tests=error -j "$(nproc)" \
    --output-junit "$results" 2>&1 | tee "build/$tree/ctest.log"
  local status=${PIPESTATUS[0]}
  local lines
  if [[ ! -f $results ]] || ! lines=$(read_results "$results"); then
    echo "== the $tree tests did not report" >&2
    failed=$((failed + 1))
    return
  fi
  local outcome name reason tree_failed=0
  while read -r outcome name reason; do
    case "$outcome" in
      passed) passed=$((passed + 1)) ;;
      failed) failed=$((failed + 1)); tree_failed=$((tree_failed + 1)) ;;
      skipped)
        skipped+=("$tree/$name")
        echo "== skipped in the $tree build: $name${reason:+ ($reason)}" ;;
    esac
  done <<<"$lines"
  if [[ $status -ne 0 && $tree_failed -eq 0 ]]; then
    echo "== ctest failed for the $tree build (exit status $status) without a failed test" >&2
    failed=$((failed + 1))
  fi
}

for tree in native asan win32; do
  run_tests "$tree"
done

# A few seconds of each fuzz target (fuzz/), after the tests and before the verdict: a broken
# property counts as a failure.
echo "== fuzz targets, 10 s each"
scripts/fuzz.sh --all 10 || failed=$((failed + 1))
# The layout of the sources, as .clang-format says.
scripts/format.sh || failed=$((failed + 1))

verdict=0
[[ $failed -eq 0 ]] || verdict=1
if [[ ${#skipped[@]} -gt 0 && $EUID -eq 0 ]]; then
  echo "== run as root, yet tests were skipped: ${skipped[*]}" >&2
  verdict=1
fi
summary="test programs: $passed passed, $failed failed"
[[ ${#skipped[@]} -eq 0 ]] || summary+=", ${#skipped[@]} skipped"
echo "$summary"
exit $verdict
