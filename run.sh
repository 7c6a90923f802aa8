#!/usr/bin/env bash
# Installs what is needed, builds the monitor (Release) and starts it in its
# own home folder.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERO_BUILD_TESTS=OFF -DVERO_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"

if [ ! -x build/bin/VeroRevaruz ]; then
  echo "The monitor program is not built yet: only the foundation library exists so far." >&2
  exit 1
fi

HOME_DIR=${VERO_HOME:-$PWD/data}
mkdir -p "$HOME_DIR"
export VERO_HOME="$HOME_DIR"
exec build/bin/VeroRevaruz "$@"
