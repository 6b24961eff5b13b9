# Sourced: the 32-bit Wine prefix that the Windows build's programs run in, kept in the build tree.
# Makes the prefix when it is missing or was left half made; returns 1 with Wine's output when
# that fails.
export WINEPREFIX="$PWD/build/win32/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all

# system.reg is there as soon as wineboot has run, before the font links; only this file,
# written after every other step, says that the prefix is whole.
wine_prefix_marker="$WINEPREFIX/.brenmoor-prefix-made"

make_wine_prefix() {
  local log="$PWD/build/win32/wineprefix.log"
  # A run cut short may have left the prefix's wineserver behind, holding the old files.
  if [[ -d $WINEPREFIX ]]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX" || return 1
  # The registry reaches its files when the wineserver ends, so wait for it before looking.
  if ! wineboot -i >"$log" 2>&1 || ! wineserver -w || [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "wine_env: wineboot could not make the prefix $WINEPREFIX:" >&2
    cat "$log" >&2
    return 1
  fi
  # A bare prefix's dialog fonts have no Japanese glyphs, so message boxes would show empty
  # squares; link them to the Japanese font that the Linux build draws with, as Windows links
  # its own dialog fonts to a Japanese one.
  local face
  for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2"; do
    if ! wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v "$face" /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic' /f >>"$log" 2>&1; then
      echo "wine_env: the font link for $face could not be written:" >&2
      cat "$log" >&2
      return 1
    fi
  done
  wineserver -w && touch "$wine_prefix_marker"
}

if [[ ! -f $wine_prefix_marker ]]; then
  make_wine_prefix
fi
