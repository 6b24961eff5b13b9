#!/usr/bin/env bash
# The main job: installs what is missing and builds the launcher for Linux and for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
BRENMOOR_CMAKE_OPTIONS="-DBRENMOOR_TESTS=OFF" scripts/build.sh native win32
echo "Windows launcher: $PWD/build/win32/launcher/launcher.exe"
echo "native launcher:  $PWD/build/native/launcher/launcher"
