#!/usr/bin/env bash
# Makes the README's pictures of the list screen: the list-screen test program sets the screen
# up as a using program would, draws it with the drawing game library and writes its snapshot,
# once natively (text through FreeType) and once as the Windows build under Wine (text through
# GDI). Usage: scripts/make_picture.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh native win32
mkdir -p docs
LIST_SCREEN_PNG="$PWD/docs/list_screen.png" build/native/tests/test_list_screen --gtest_brief=1
source scripts/wine_env.sh
# The test runs in a folder of its own, so the Windows program gets the full path in its form.
LIST_SCREEN_PNG="$(winepath -w "$PWD/docs/list_screen_windows.png")" \
  wine build/win32/tests/test_list_screen.exe --gtest_brief=1
echo "pictures: docs/list_screen.png, docs/list_screen_windows.png"
