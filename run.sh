#!/usr/bin/env bash
# Installs what the program needs (not the test tools), builds the monitor
# (Release) and starts it in its own home folder.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERO_BUILD_TESTS=OFF -DVERO_BUILD_BENCH=OFF
cmake --build build -j "${JOBS:-$(nproc)}"

HOME_DIR=${VERO_HOME:-$PWD/data}
mkdir -p "$HOME_DIR"
export VERO_HOME="$HOME_DIR"
# The official schemas and the address files in their default places, so
# that the validating commands work as they are; what is there is kept.
bash scripts/instala-schemas.sh "$HOME_DIR" > /dev/null
# Without an INI the monitor opens no channel: a first run gets the TCP
# channel on port 3434.
if [ ! -e "$HOME_DIR/VeroRevaruz.ini" ]; then
  printf '[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=3434\r\n' > "$HOME_DIR/VeroRevaruz.ini"
fi
exec build/bin/VeroRevaruz "$@"
