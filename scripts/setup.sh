#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing. Needs root for that;
# does nothing when everything is there already.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
needs_i386=no
while read -r package _; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  [[ "$package" == *:i386 ]] && needs_i386=yes
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done < scripts/packages.txt

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"
if [[ $needs_i386 == yes ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
