#!/usr/bin/env bash
# The host's Windows side: set-up logic, platform layer and korvel-vezav-setup.exe
# cross-compiled with mingw-w64 into build/host-windows, tests run under Wine in a throw-away
# prefix, without a display.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/host-windows
mkdir -p "$build"
exec 9> "$build/.build.lock"
flock 9

cmake -S host -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/host/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release > /dev/null
if ! nice cmake --build "$build" -- -j2 > "$build/build.log" 2>&1; then
  cat "$build/build.log"
  echo "Échec de la construction de l'hôte pour Windows (journal : $build/build.log)" >&2
  exit 1
fi

prefix=$(mktemp -d /tmp/korvel-wine.XXXXXX)
trap 'WINEPREFIX="$prefix" wineserver -k 2> /dev/null || true; rm -rf "$prefix"' EXIT
export WINEPREFIX="$prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
cd "$build"
ctest --output-on-failure --timeout 900
