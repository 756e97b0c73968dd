#!/usr/bin/env bash
# Every header compiles on its own.
set -euo pipefail
root=$1
cd "$root"
sdl_flags=$(pkg-config --cflags sdl2 SDL2_image SDL2_ttf SDL2_mixer 2>/dev/null || true)
export sdl_flags
find engine src -name '*.h' -print0 | xargs -0 -P"$(nproc)" -n1 bash -c '
  h=$1
  flags="-std=c++20 -fsyntax-only -Wall -Wextra -I. -Isrc"
  case $h in engine/platform/sdl/*) flags="$flags $sdl_flags";; esac
  printf "#include \"%s\"\n" "$h" | g++ $flags -x c++ - -o /dev/null 2>&1 | sed "s|^|$h: |" && exit ${PIPESTATUS[1]}
' _ 
