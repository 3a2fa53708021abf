#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test, when missing.
set -euo pipefail
PKGS=(build-essential cmake pkg-config
      qt6-base-dev qt6-charts-dev qt6-multimedia-dev qt6-qpa-plugins libqt6opengl6-dev libxkbcommon-dev libvulkan-dev
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good
      libsodium-dev libgtest-dev googletest
      fonts-liberation2 fonts-dejavu-core
      qt6-translations-l10n
      libreoffice-calc-nogui libreoffice-writer-nogui poppler-utils locales)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The Italian locale: the program reads and writes its numbers the same under any process locale,
# and the tests check it under this one.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO sed -i 's/^# *\(it_IT\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^it_IT\.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
