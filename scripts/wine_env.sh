# Sourced: the 32-bit Wine prefix that the Windows build's programs run in, kept in the build tree.
export WINEPREFIX="$PWD/build/win32/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
