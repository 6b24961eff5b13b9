#!/usr/bin/env bash
# Runs a test program's small-disk tests (the Small_Disk fixtures) on a tmpfs of 4 MiB mounted
# in a private mount namespace of this script's own, so that filling it touches no real disk.
#
# Usage: small_disk.sh TEST_PROGRAM posix|win32
# Under win32 the program runs under Wine in a copy of the build's prefix, where the tmpfs is
# the drive S:, with a wineserver of its own started inside the namespace: the wineserver does
# part of the file work (renames among it) itself, and one started outside would not see the
# mount. Exit code 77 (skipped) where no mount namespace can be made.
set -euo pipefail

if [[ -z "${BRENMOOR_DISK_NAMESPACE:-}" ]]; then
  if ! unshare -m true 2>/dev/null; then
    echo "skipped: no private mount namespace can be made here (unshare -m needs root)"
    exit 77
  fi
  BRENMOOR_DISK_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi

program=$(realpath "$1")
target=$2
work=$(mktemp -d /tmp/brenmoor-disk.XXXXXX)
disk=$work/disk
mkdir "$disk"
mount -t tmpfs -o size=4m brenmoor-small-disk "$disk"

cleanup() {
  if [[ $target == win32 ]]; then
    wineserver -k 2>/dev/null || true
  fi
  umount "$disk" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_wine() {
  # A copy of the build's prefix is another prefix to Wine, so it gets a wineserver of its own.
  cp -a "$WINEPREFIX" "$work/wineprefix"
  export WINEPREFIX=$work/wineprefix
  ln -s "$disk" "$WINEPREFIX/dosdevices/s:"
  wineserver -f -p &
  local server=$!
  sleep 0.5
  if [[ "$(readlink /proc/$server/ns/mnt)" != "$(readlink /proc/$$/ns/mnt)" ]]; then
    echo "FAILED: the wineserver runs outside the test's mount namespace"
    exit 1
  fi
}

run() {
  if [[ $target == win32 ]]; then
    BRENMOOR_SMALL_DISK='S:\' wine "$program" "$@"
  else
    BRENMOOR_SMALL_DISK=$disk "$program" "$@"
  fi
}

[[ $target == win32 ]] && start_wine
# Into a file, not a pipe: Wine's own processes keep the output open until the wineserver ends.
output=$work/output.txt
status=0
run --gtest_filter='Small_Disk*' > "$output" 2>&1 || status=$?
cat "$output"
# Skipped tests here mean the disk was not found: that is a failure of this run.
if grep -q 'SKIPPED\|0 tests from 0 test suites' "$output"; then
  echo "FAILED: the small-disk tests did not run"
  exit 1
fi
exit "$status"
