#!/usr/bin/env python3
"""The generator of the rows-only providers' definitions refuses a broken
cell of provedores-definicoes.csv, naming its line and column, and writes
nothing then; the table as it stands generates. Each case changes one cell
of GestaoISS's row (line 4) in a copy of the tree the generator reads."""
import os
import shutil
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
CSV = "documents/nfse/providers/provedores-definicoes.csv"

# (what, text of the row replaced, by what, column the refusal names)
CASOS = [
    ("unknown definition member", "Escritor=TNFSeW_GestaoISS202", "Escrevedor=TNFSeW_GestaoISS202", "definicao"),
    ("unknown version", "Versoes=[ve202]", "Versoes=[ve999]", "definicao"),
    ("unknown setting", "VersaoDados=2.02", "VersaoDoDado=2.02", "webservices"),
    ("unknown named constant", "Limpeza=@kLimpezaCompacta", "Limpeza=@kLimpezaQueNaoExiste", "cliente"),
    ("unterminated list", "Versoes=[ve202]", "Versoes=[ve202", "definicao"),
    ("unknown function", "Limpeza=@kLimpezaCompacta", "@webfisco::Clientes('https://a/')", "cliente"),
    ("call of another type", "Escritor=TNFSeW_GestaoISS202", "Escritor=@webfisco::Cliente('https://a/')", "definicao"),
    ("call's argument of another type", "Limpeza=@kLimpezaCompacta", "\"@webfisco::Cliente('https://a/',1)\"", "cliente"),
    ("call's arguments too many", "Limpeza=@kLimpezaCompacta", "\"@webfisco::Cliente('https://a/',true,true)\"",
     "cliente"),
    ("call as a settings cell", "@kAssinaTudo", "@webfisco::Cliente('https://a/')", "assinar"),
    ("included header of no hand-written class", "Escritor=TNFSeW_GestaoISS202",
     "Escritor=TNFSeW_GestaoISS202;Inclui=VozuNFSeXProvider.h", "definicao"),
]


def gerar(raiz, saida):
    return subprocess.run([sys.executable, os.path.join(raiz, "scripts/gera-provedores-nfse.py"), "--definicoes", saida],
                          capture_output=True, text=True)


def main():
    falhas = []
    with tempfile.TemporaryDirectory() as tmp:
        raiz = os.path.join(tmp, "raiz")
        for pasta in ("scripts", "documents/nfse"):
            shutil.copytree(os.path.join(RAIZ, pasta), os.path.join(raiz, pasta))
        with open(os.path.join(raiz, CSV), encoding="utf-8", newline="") as f:
            original = f.read()
        linhas = original.split("\n")
        assert linhas[3].startswith("TVozuNFSeProviderGestaoISS202,"), linhas[3][:60]

        saida = os.path.join(tmp, "ok")
        r = gerar(raiz, saida)
        if r.returncode != 0 or not os.path.isfile(os.path.join(saida, "DefinicoesNFSe.cpp")):
            falhas.append(f"the table as it stands: exit {r.returncode}, {r.stderr.strip()}")

        for oque, de, para, coluna in CASOS:
            if de not in linhas[3]:
                falhas.append(f"{oque}: {de!r} is not in GestaoISS's row")
                continue
            mudadas = list(linhas)
            mudadas[3] = mudadas[3].replace(de, para, 1)
            with open(os.path.join(raiz, CSV), "w", encoding="utf-8", newline="") as f:
                f.write("\n".join(mudadas))
            saida = os.path.join(tmp, "caso")
            shutil.rmtree(saida, ignore_errors=True)
            r = gerar(raiz, saida)
            onde = f"provedores-definicoes.csv:4:{coluna}"
            if r.returncode == 0:
                falhas.append(f"{oque}: accepted")
            elif onde not in r.stderr + r.stdout:
                falhas.append(f"{oque}: refused without naming {onde}: {(r.stderr + r.stdout).strip()[:300]}")
            if os.path.exists(os.path.join(saida, "DefinicoesNFSe.cpp")):
                falhas.append(f"{oque}: wrote the definitions all the same")

        # A rows-only class may not name a header of hand-written C++.
        with open(os.path.join(raiz, CSV), "w", encoding="utf-8", newline="") as f:
            f.write(original)
        registro = os.path.join(raiz, "documents/nfse/providers/provedores.csv")
        with open(registro, encoding="utf-8", newline="") as f:
            tabela = f.read()
        linha = "proGestaoISS,,,TVozuNFSeProviderGestaoISS202,TVozuNFSeProviderABRASFv2,linhas,"
        if linha + "\n" not in tabela:
            falhas.append("GestaoISS's registry row is not as expected")
        else:
            n = tabela[:tabela.index(linha)].count("\n") + 1
            with open(registro, "w", encoding="utf-8", newline="") as f:
                f.write(tabela.replace(linha + "\n", linha + "Ginfes/GinfesProvider.h\n", 1))
            r = gerar(raiz, os.path.join(tmp, "cabecalho"))
            if r.returncode == 0 or f"provedores.csv:{n}:" not in r.stderr + r.stdout:
                falhas.append(f"a rows-only class with a header: exit {r.returncode}, {(r.stderr + r.stdout).strip()[:300]}")
    for f in falhas:
        print("FAIL:", f)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
