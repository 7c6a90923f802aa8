#!/usr/bin/env python3
"""Fails when the release configure and build (what ./run.sh does) touch a
file of a Debian package that only the test installer brings.

A machine with the test tools installed hides such a dependency: ./run.sh
then works here and stops on a machine that has only the program's own
packages. The configure and the build run under strace; every file they
open, stat or run successfully is looked up among the files of the packages
the test list adds beyond the program's list (each with what it depends on,
less what the program's packages pull in themselves).

    scripts/check-release-deps.py [--build-dir DIR] [--keep] [--configure-only]
"""

import argparse
import os
import re
import shutil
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
    """name -> (depends, provides) of every installed package."""
    fmt = "${Package}\t${Status}\t${Pre-Depends}, ${Depends}\t${Provides}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fmt], check=True,
                         capture_output=True, text=True).stdout
    instalados = {}
    fornece = {}
    for linha in out.splitlines():
        partes = linha.split("\t")
        if len(partes) < 4 or "install ok installed" not in partes[1]:
            continue
        nome = partes[0]
        deps = set()
        for grupo in partes[2].split(","):
            # Every installed alternative counts: a file reached through any of
            # them is no sign of a test-only package.
            for alt in grupo.split("|"):
                alt = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alt).strip()
                alt = alt.split(":")[0]
                if alt:
                    deps.add(alt)
        instalados[nome] = deps
        for prov in partes[3].split(","):
            prov = re.sub(r"\(.*?\)", "", prov).strip()
            if prov:
                fornece.setdefault(prov, set()).add(nome)
    return instalados, fornece


def fecho(raizes, instalados, fornece):
    vistos = set()
    pilha = list(raizes)
    while pilha:
        nome = pilha.pop().split(":")[0]
        alvos = set()
        if nome in instalados:
            alvos.add(nome)
        alvos |= fornece.get(nome, set())
        for alvo in alvos:
            if alvo in vistos:
                continue
            vistos.add(alvo)
            pilha.extend(instalados[alvo])
    return vistos


def arquivos_de(pacotes):
    """canonical path -> package, regular files and links only."""
    mapa = {}
    for pacote in sorted(pacotes):
        r = subprocess.run(["dpkg-query", "-L", pacote], capture_output=True, text=True)
        for caminho in r.stdout.splitlines():
            if not caminho.startswith("/") or os.path.isdir(caminho):
                continue
            mapa.setdefault(os.path.realpath(caminho), pacote)
            mapa.setdefault(caminho, pacote)
    return mapa


# A successful file call: name("path", ...) = 0 or a descriptor.
CHAMADA = re.compile(r'^\s*(?:\d+\s+)?[a-z0-9_]+\((?:[A-Z_]+|-?\d+),?\s*"([^"]+)"|^\s*(?:\d+\s+)?[a-z0-9_]+\("([^"]+)"')


def caminhos_tocados(log):
    tocados = set()
    with open(log, errors="replace") as f:
        for linha in f:
            if "= -1 " in linha or "<unfinished" in linha:
                continue
            m = CHAMADA.match(linha)
            if not m:
                continue
            caminho = m.group(1) or m.group(2)
            if caminho.startswith("/"):
                tocados.add(caminho)
    return tocados


def rodar_sob_strace(log, cmd, env):
    # --successful-only keeps the log to what was really found; ccache is off
    # so that every compile opens its headers.
    full = ["strace", "-f", "-qq", "-z", "-e", "trace=%file,execve", "-s", "4096", "-o", log] + cmd
    print("==", " ".join(cmd), flush=True)
    r = subprocess.run(full, env=env)
    if r.returncode != 0:
        print(f"check-release-deps: command failed ({r.returncode}): {' '.join(cmd)}", file=sys.stderr)
        sys.exit(1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build-dir")
    ap.add_argument("--keep", action="store_true", help="keep the build folder and the logs")
    ap.add_argument("--configure-only", action="store_true", help="check the configure alone")
    ap.add_argument("--jobs", default=os.environ.get("JOBS") or str(os.cpu_count() or 1))
    args = ap.parse_args()

    if shutil.which("strace") is None:
        sys.exit("check-release-deps: strace is not installed")

    instalados, fornece = pacotes_instalados()
    base = fecho(lista("--list"), instalados, fornece)
    testes = fecho(lista("--list-tests") + EXTRA_TEST_PACKAGES, instalados, fornece)
    so_testes = testes - base
    arquivos = arquivos_de(so_testes)
    print(f"check-release-deps: {len(so_testes)} installed packages come only with the tests "
          f"({len(arquivos)} files)", flush=True)

    trabalho = tempfile.mkdtemp(prefix="vero-release-deps-")
    build = args.build_dir or os.path.join(trabalho, "build")
    env = dict(os.environ, CCACHE_DISABLE="1")
    try:
        rodar_sob_strace(os.path.join(trabalho, "configure.strace"),
                         ["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                          "-DVERO_BUILD_TESTS=OFF", "-DVERO_BUILD_BENCH=OFF"], env)
        logs = ["configure.strace"]
        if not args.configure_only:
            rodar_sob_strace(os.path.join(trabalho, "build.strace"),
                             ["cmake", "--build", build, "-j", args.jobs], env)
            logs.append("build.strace")
        achados = {}
        for log in logs:
            for caminho in caminhos_tocados(os.path.join(trabalho, log)):
                pacote = arquivos.get(caminho) or arquivos.get(os.path.realpath(caminho))
                if pacote:
                    achados.setdefault(pacote, set()).add(caminho)
    finally:
        if not args.keep:
            shutil.rmtree(trabalho, ignore_errors=True)
        else:
            print(f"check-release-deps: logs and build kept in {trabalho}")

    if achados:
        print("check-release-deps: the release configure and build use packages that only the "
              "test installer brings; add them to scripts/install-deps.sh or stop using them:",
              file=sys.stderr)
        for pacote in sorted(achados):
            caminhos = sorted(achados[pacote])
            mostra = ", ".join(caminhos[:5]) + (" …" if len(caminhos) > 5 else "")
            print(f"  {pacote}: {mostra}", file=sys.stderr)
        sys.exit(1)
    print("check-release-deps: the release build needs only the program's packages")


if __name__ == "__main__":
    main()
