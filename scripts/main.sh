#!/usr/bin/env bash
# The main job: installs what is missing, builds the launcher for Linux and for Windows, and runs
# the demonstration: a local update server in a private network namespace serves a small sample
# release and the real launcher updates a fresh folder from it, then starts a stand-in game.
# Usage: scripts/main.sh [native|wine]   (wine: the Windows build under Wine; default native)
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-native}
case "$target" in
  native) tree=native ;;
  wine)   tree=win32 ;;
  *) echo "main: unknown target $target (native or wine)" >&2; exit 2 ;;
esac

scripts/setup.sh
# The same trees as the tests: the demo's launcher and stand-in game are built beside them.
scripts/build.sh native win32
echo "Windows launcher: $PWD/build/win32/launcher/launcher.exe"
echo "native launcher:  $PWD/build/native/launcher/launcher"
echo
python3 tests/e2e/demo.py --target "$target" --build "build/$tree"
