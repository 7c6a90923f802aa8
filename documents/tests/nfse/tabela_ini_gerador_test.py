#!/usr/bin/env python3
"""The build's table of the services INI (scripts/gera-tabela-ini.py) refuses
a broken copy of the shipped file, naming the broken line, and takes the
shipped file as it is, whatever its line ends."""

import os
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
GERADOR = os.path.join(RAIZ, "scripts", "gera-tabela-ini.py")
INI = os.path.join(RAIZ, "documents", "nfse", "recursos", "VozuNFSeXServicos.ini")


def numero_da_linha(linhas, texto):
    return linhas.index(texto) + 1


def inserir_depois(texto_ancora, nova):
    """The lines with nova after the first line equal to texto_ancora; the
    number nova then has."""
    def mudar(linhas):
        n = numero_da_linha(linhas, texto_ancora)
        return linhas[:n] + [nova] + linhas[n:], n + 1
    return mudar


def no_fim(*novas, errada):
    def mudar(linhas):
        return linhas + list(novas), len(linhas) + errada
    return mudar


def no_inicio(nova):
    def mudar(linhas):
        return [nova] + linhas, 1
    return mudar


# (what is broken, the change, a part of the message, how the lines end)
CASOS = [
    ("a line that is no key", inserir_depois("Nome=Fortaleza", "UF CE"), "neither a section, a key nor a comment",
     "\n"),
    ("a header left open", inserir_depois("Nome=Fortaleza", "[2304401"), "neither a section, a key nor a comment",
     "\n"),
    ("a second section of a name", no_fim("[2304400]", "Nome=Outra", errada=1), "section [2304400] again", "\n"),
    ("the same name in another case", no_fim("[ginfes]", "Versao=2.00", errada=1), "section [ginfes] again", "\n"),
    ("a second key of a name", inserir_depois("Nome=Fortaleza", "nome=Outra"), "key nome again in its section",
     "\n"),
    ("a key before the first section", no_inicio("Nome=Solta"), "key before the first section", "\n"),
    ("a section without a name", no_fim("[]", errada=1), "section without a name", "\n"),
    ("a key without a name", inserir_depois("Nome=Fortaleza", " = valor"), "key without a name", "\n"),
    ("a line that is no key, CR LF", inserir_depois("Nome=Fortaleza", "UF CE"), "neither a section", "\r\n"),
    ("a line that is no key, CR", inserir_depois("Nome=Fortaleza", "UF CE"), "neither a section", "\r"),
]


def gerar(caminho, *extra):
    return subprocess.run([sys.executable, GERADOR, caminho, *extra], capture_output=True, text=True)


def main():
    with open(INI, encoding="utf-8", newline="") as f:
        linhas = f.read().split("\n")
    falhas = []
    with tempfile.TemporaryDirectory() as pasta:
        for nome, mudar, trecho, fim in CASOS:
            novas, errada = mudar(list(linhas))
            copia = os.path.join(pasta, "servicos.ini")
            with open(copia, "w", encoding="utf-8", newline="") as f:
                f.write(fim.join(novas))
            r = gerar(copia, os.path.join(pasta, "tabela.cpp"))
            esperado = f"{copia}:{errada}: "
            if r.returncode == 0:
                falhas.append(f"{nome}: accepted")
            elif esperado not in r.stderr or trecho not in r.stderr:
                falhas.append(f"{nome}: wanted {esperado!r} and {trecho!r}, got {r.stderr.strip()!r}")
            elif os.path.exists(os.path.join(pasta, "tabela.cpp")):
                falhas.append(f"{nome}: a table was written all the same")

        for fim in ("\n", "\r\n", "\r"):
            copia = os.path.join(pasta, "inteiro.ini")
            with open(copia, "w", encoding="utf-8", newline="") as f:
                f.write(fim.join(linhas))
            saida = os.path.join(pasta, "inteiro.cpp")
            r = gerar(copia, saida, "--simbolo", "kTabelaTeste")
            if r.returncode != 0:
                falhas.append(f"the shipped file with {fim!r} line ends refused: {r.stderr.strip()}")
            elif "constinit const vero::rtl::TTabelaIni kTabelaTeste" not in open(saida, encoding="utf-8").read():
                falhas.append(f"no table written for {fim!r} line ends")
    for f in falhas:
        print("FAIL:", f)
    if falhas:
        sys.exit(1)
    print(f"{len(CASOS)} broken copies refused at their line; the shipped file accepted")


if __name__ == "__main__":
    main()
