#!/usr/bin/env bash
# Configures and builds one tree: native, asan (native with AddressSanitizer and
# UndefinedBehaviorSanitizer), win32 (MinGW-w64 i686) or fuzz (the libFuzzer targets of fuzz/,
# built with clang; scripts/fuzz.sh runs them). Usage: scripts/build.sh TREE...
set -euo pipefail
cd "$(dirname "$0")/.."

for tree in "$@"; do
  case "$tree" in
    native) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    asan)   options=(-DCMAKE_BUILD_TYPE=Debug -DBRENMOOR_SANITIZE=ON) ;;
    win32)  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
            # CMake reads a toolchain on a tree's first configure only and warns on every later
            # one that it went unused; the cache keeps it from then on.
            if ! grep -qs '^CMAKE_TOOLCHAIN_FILE:' build/win32/CMakeCache.txt; then
              options+=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake")
            fi ;;
    fuzz)   options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang
                     -DCMAKE_CXX_COMPILER=clang++ -DBRENMOOR_FUZZ=ON -DBRENMOOR_TESTS=OFF) ;;
    *) echo "build: unknown tree $tree" >&2; exit 2 ;;
  esac
  cmake -S . -B "build/$tree" -G Ninja "${options[@]}" ${BRENMOOR_CMAKE_OPTIONS:-} >/dev/null
  cmake --build "build/$tree"
done
