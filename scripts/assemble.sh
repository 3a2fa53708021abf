#!/usr/bin/env bash
# Assembles a program folder: the executable and the files it needs beside it. Existing data
# (archives, settings, password store, logo) are never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$1"
APP_DIR="$2"
mkdir -p "$APP_DIR"
# The executable is copied only when it changed, so its time tells when the guide is out of date.
if ! cmp -s "$BUILD_DIR/Varnholt" "$APP_DIR/Varnholt"; then
  cp -f "$BUILD_DIR/Varnholt" "$APP_DIR/Varnholt"
fi
# The modules the program loads on first use (the sound, the chart drawing) live beside it.
for module in "$BUILD_DIR"/libvarnholt_*.so; do
  [ -f "$module" ] || continue
  if ! cmp -s "$module" "$APP_DIR/$(basename "$module")"; then
    cp -f "$module" "$APP_DIR/"
  fi
done
[ -f "$APP_DIR/Installazione.ini" ] || cp config/Installazione.ini "$APP_DIR/Installazione.ini"
"$BUILD_DIR/tools/varnholt_store" "$APP_DIR/unins000.dll" "$APP_DIR/Installazione.ini"
# The guide is remade only when the program changed since it was last made (or it is missing).
if [ -x "$BUILD_DIR/tools/varnholt_guide" ] &&
   { [ ! -f "$APP_DIR/Guida.pdf" ] || [ "$APP_DIR/Varnholt" -nt "$APP_DIR/Guida.pdf" ]; }; then
  QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tools/varnholt_guide" "$APP_DIR/Guida.pdf"
fi
if [ -f resources/Avviso.mp3 ] && [ ! -f "$APP_DIR/Avviso.mp3" ]; then
  cp resources/Avviso.mp3 "$APP_DIR/Avviso.mp3"
fi
echo "Program folder: $APP_DIR"
