# Sourced: the 32-bit Wine prefix that the Windows build's programs run in, kept in the build tree.
export WINEPREFIX="$PWD/build/win32/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  # A bare prefix's dialog fonts have no Japanese glyphs, so message boxes would show empty
  # squares; link them to the Japanese font that the Linux build draws with, as Windows links
  # its own dialog fonts to a Japanese one.
  for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$face" /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic' /f >/dev/null 2>&1
  done
  wineserver -w
fi
