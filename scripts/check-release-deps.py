#!/usr/bin/env python3
"""Fails when the release configure, build or first start (what ./run.sh
does) needs a Debian package that only the test installer brings.

A machine with the test tools installed hides such a dependency: ./run.sh
then works here and stops on a machine that has only the program's own
packages. So the release build runs in a view of this machine in which the
files of those packages are gone: an overlay of / whose upper layer holds a
whiteout for each of them, in a mount namespace of its own (nothing outside
it changes, and it goes when the check ends). In that view it runs
./run.sh (which configures, builds and starts the monitor) in a home of its
own on a free TCP port and asks the monitor `VOZU.Ativo`.

The packages hidden are those the test list adds (scripts/install-deps.sh
--list-tests, with what they depend on) less everything the program's list
pulls in itself. Needs root (mounts).

    scripts/check-release-deps.py [--keep] [--jobs N]
"""

import argparse
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Installed by scripts/install-test-deps.sh beside the --tests list.
EXTRA_TEST_PACKAGES = ["npm"]


def lista(flag):
    out = subprocess.run(["bash", os.path.join(ROOT, "scripts", "install-deps.sh"), flag],
                         check=True, capture_output=True, text=True).stdout
    return [p for p in out.split() if p]


def pacotes_instalados():
    """name -> set of names it depends on; provided name -> providers."""
    fmt = "${Package}\t${Status}\t${Pre-Depends}, ${Depends}\t${Provides}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fmt], check=True,
                         capture_output=True, text=True).stdout
    instalados = {}
    fornece = {}
    for linha in out.splitlines():
        partes = linha.split("\t")
        if len(partes) < 4 or "install ok installed" not in partes[1]:
            continue
        deps = set()
        for grupo in partes[2].split(","):
            # Every installed alternative counts as pulled in: a package that
            # one of the program's packages may use is never hidden.
            for alt in grupo.split("|"):
                alt = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alt).strip().split(":")[0]
                if alt:
                    deps.add(alt)
        instalados[partes[0]] = deps
        for prov in partes[3].split(","):
            prov = re.sub(r"\(.*?\)", "", prov).strip()
            if prov:
                fornece.setdefault(prov, set()).add(partes[0])
    return instalados, fornece


def fecho(raizes, instalados, fornece):
    vistos = set()
    pilha = [r.split(":")[0] for r in raizes]
    while pilha:
        nome = pilha.pop()
        alvos = ({nome} if nome in instalados else set()) | fornece.get(nome, set())
        for alvo in alvos - vistos:
            vistos.add(alvo)
            pilha.extend(instalados[alvo])
    return vistos


def arquivos_de(pacotes):
    """Every non-directory path the packages install, as it lies on the disk
    (parent folders resolved: on a merged /usr, /lib/x is /usr/lib/x)."""
    caminhos = set()
    for pacote in sorted(pacotes):
        r = subprocess.run(["dpkg-query", "-L", pacote], capture_output=True, text=True)
        for c in r.stdout.splitlines():
            if not c.startswith("/"):
                continue
            if os.path.islink(c) or (os.path.exists(c) and not os.path.isdir(c)):
                caminhos.add(os.path.join(os.path.realpath(os.path.dirname(c)), os.path.basename(c)))
    return caminhos


def pasta_ccache():
    if shutil.which("ccache") is None:
        return ""
    r = subprocess.run(["ccache", "--get-config", "cache_dir"], capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 else ""


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# Runs inside the new mount namespace: the overlay, the kernel's file
# systems, then the release configure, build and first start in a chroot.
DENTRO = r'''
set -euo pipefail
M="$1" UP="$2" WK="$3" SRC="$4" B="$5" JOBS="$6" PORTA="$7" CACHE="$8"
mount -t overlay overlay -o "lowerdir=/,upperdir=$UP,workdir=$WK" "$M"
mount -t proc proc "$M/proc"
mount --rbind /sys "$M/sys"
mount --rbind /dev "$M/dev"
# The compiler cache is the real one: a hit needs every header it was made
# from still there, so a hidden one still fails the build.
if [ -n "$CACHE" ] && [ -d "$CACHE" ]; then mount --bind "$CACHE" "$M$CACHE"; fi
chroot "$M" /bin/bash -s "$SRC" "$B" "$JOBS" "$PORTA" <<'CHROOT'
set -euo pipefail
SRC="$1" B="$2" JOBS="$3" PORTA="$4"
cd "$SRC"
# ./run.sh itself, in a home whose INI names a free port: it installs
# nothing here (the program's packages are all there), configures, builds
# and starts the monitor.
H="$B.home"; mkdir -p "$H"
printf '[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=%s\r\n' "$PORTA" > "$H/VeroRevaruz.ini"
echo "== ./run.sh --headless"
VERO_HOME="$H" JOBS="$JOBS" ./run.sh --headless > "$B.run.log" 2>&1 &
pid=$!
pergunta() {
  exec 3<>"/dev/tcp/127.0.0.1/$PORTA" || return 1
  printf 'VOZU.Ativo\r\n.\r\n' >&3
  # The greeting, then the answer: each ends with byte 3.
  local texto="" c
  while IFS= read -r -d $'\003' -t 10 c <&3; do
    texto+="$c"$'\n'
    case "$c" in *"OK: "*|*"ERRO: "*) break ;; esac
  done
  printf '%s' "$texto"
}
resposta=""
# The build comes first: an hour at most for all of it.
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt 3600 ]; do
  resposta=$(pergunta 2>/dev/null) || true
  case "$resposta" in *"OK: "*|*"ERRO: "*) break ;; esac
  sleep 0.2
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
case "$resposta" in
  *"OK: ATIVO"*) echo "answered: OK: ATIVO" ;;
  *) grep -E -B3 -A12 'rror|failed|FAILED' "$B.run.log" | head -80 || tail -60 "$B.run.log"
     echo "check-release-deps: ./run.sh did not bring up a monitor that answers VOZU.Ativo"; exit 1 ;;
esac
CHROOT
'''


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--keep", action="store_true", help="keep the overlay's upper layer (the build) for a look")
    ap.add_argument("--jobs", default=os.environ.get("JOBS") or str(os.cpu_count() or 1))
    args = ap.parse_args()
    if os.geteuid() != 0:
        sys.exit("check-release-deps: needs root (it mounts an overlay in a namespace of its own)")

    instalados, fornece = pacotes_instalados()
    base = fecho(lista("--list"), instalados, fornece)
    faltam = [p for p in lista("--list") if p not in instalados and not fornece.get(p)]
    if faltam:
        sys.exit("check-release-deps: the program's packages are not all installed: " + " ".join(faltam))
    so_testes = fecho(lista("--list-tests") + EXTRA_TEST_PACKAGES, instalados, fornece) - base
    ocultos = arquivos_de(so_testes) - arquivos_de(base)
    print(f"check-release-deps: hiding {len(ocultos)} files of {len(so_testes)} packages that only "
          f"the tests bring", flush=True)

    trabalho = tempfile.mkdtemp(prefix="vero-release-deps-", dir="/var/tmp")
    up, wk, m = (os.path.join(trabalho, n) for n in ("upper", "work", "merged"))
    for d in (up, wk, m):
        os.mkdir(d)
    for c in sorted(ocultos):
        alvo = up + c
        os.makedirs(os.path.dirname(alvo), exist_ok=True)
        os.mknod(alvo, 0o600 | 0o020000, os.makedev(0, 0))  # whiteout
    build = os.path.join(trabalho, "build")
    try:
        r = subprocess.run(["unshare", "-m", "--propagation", "private", "bash", "-c", DENTRO, "dentro",
                            m, up, wk, ROOT, build, str(args.jobs), str(porta_livre()), pasta_ccache()])
    finally:
        if args.keep:
            print(f"check-release-deps: the build is kept under {up}{build}")
        else:
            shutil.rmtree(trabalho, ignore_errors=True)
    if r.returncode != 0:
        print("check-release-deps: ./run.sh failed with the files of the test-only packages hidden "
              "(see above): what it needs of them belongs in scripts/install-deps.sh", file=sys.stderr)
        sys.exit(1)
    print("check-release-deps: the release build runs with the program's packages alone")


if __name__ == "__main__":
    main()
