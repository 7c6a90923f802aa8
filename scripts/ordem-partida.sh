#!/usr/bin/env bash
# ordem-partida.sh [PROGRAM]
# ordem-partida.sh --check PROGRAM
#
# Writes monitor/ordem-partida.txt: the functions of the monitor program
# that run from its start to its first greeting on TCP, in the order first
# called, as the link's symbol order (monitor/CMakeLists.txt). Runs the
# program (default: build/bin/VeroRevaruz, an optimised build) under
# valgrind's callgrind with a home of its own, waits for the greeting,
# ends it and keeps the names of the program's own functions.
# Run it again when start-up changes much: a stale list only costs memory.
# --check only tells whether the list still fits PROGRAM (nine in ten of its
# names defined there), as a test does.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${1:-} == --check ]]; then
  [[ $# -eq 2 ]] || { echo "usage: $0 --check PROGRAM" >&2; exit 2; }
  nm --defined-only "$2" | awk '{print $3}' | sort -u > "${TMPDIR:-/tmp}/ordem-partida.$$"
  total=$(sort -u "$ROOT/monitor/ordem-partida.txt" | wc -l)
  achados=$(sort -u "$ROOT/monitor/ordem-partida.txt" | comm -12 "${TMPDIR:-/tmp}/ordem-partida.$$" - | wc -l)
  rm -f "${TMPDIR:-/tmp}/ordem-partida.$$"
  if ((achados * 10 < total * 9)); then
    echo "monitor/ordem-partida.txt: only $achados of its $total functions are in $2;" \
      "write it again with scripts/ordem-partida.sh on an optimised build" >&2
    exit 1
  fi
  echo "monitor/ordem-partida.txt: $achados of $total functions in the program"
  exit 0
fi
PROGRAMA=$(realpath "${1:-$ROOT/build/bin/VeroRevaruz}")
command -v valgrind > /dev/null || { echo "valgrind is needed" >&2; exit 1; }
[[ -x $PROGRAMA ]] || { echo "no program at $PROGRAMA" >&2; exit 1; }

pasta=$(mktemp -d)
trap 'kill "$pid" 2> /dev/null || true; rm -rf "$pasta"' EXIT
porta=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
printf '[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=%s\r\n' "$porta" > "$pasta/VeroRevaruz.ini"

env -u DISPLAY -u WAYLAND_DISPLAY VERO_HOME="$pasta" valgrind --tool=callgrind --demangle=no --dump-instr=no \
  --compress-strings=no --callgrind-out-file="$pasta/cg.out" "$PROGRAMA" > "$pasta/valgrind.log" 2>&1 &
pid=$!
python3 - "$porta" <<'PY'
import socket, sys, time
limite = time.monotonic() + 120
while time.monotonic() < limite:
    try:
        with socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=5) as s:
            if s.recv(1):
                sys.exit(0)
    except OSError:
        time.sleep(0.2)
sys.exit("no greeting within 120 s")
PY
kill -TERM "$pid"
wait "$pid" || true

python3 - "$pasta/cg.out" "$PROGRAMA" "$ROOT/monitor/ordem-partida.txt" <<'PY'
import sys
saida, programa, destino = sys.argv[1:]
nomes, vistos = [], set()
ob = cob = None
for linha in open(saida, errors="replace"):
    if linha.startswith("ob="):
        ob = linha[3:].strip()
    elif linha.startswith("cob="):
        cob = linha[4:].strip()
    elif linha.startswith(("fn=", "cfn=")):
        chamada = linha.startswith("cfn=")
        dono = (cob or ob) if chamada else ob
        if chamada:
            cob = None
        # A recursive call is named "f'2": the same function.
        nome = linha.split("=", 1)[1].strip().split("'")[0]
        # Mangled C++ names and plain C names; callgrind's addresses and
        # "(below main)" are no symbols.
        if dono == programa and (nome.startswith("_Z") or nome.isidentifier()) and nome not in vistos:
            vistos.add(nome)
            nomes.append(nome)
if len(nomes) < 100:
    sys.exit("only %d functions seen: the program did not start as expected" % len(nomes))
open(destino, "w").write("\n".join(nomes) + "\n")
print("%d functions written to %s" % (len(nomes), destino))
PY
