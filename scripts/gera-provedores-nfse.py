#!/usr/bin/env python3
"""Generates documents/nfse/providers/ProvedoresNFSe.cpp, the registry the
provider factory reads and the list of the classes it can make, from
documents/nfse/providers/provedores.csv.

Columns: valor (the TnfseProvedor value), versao (a TVersaoNFSe value, empty
for every version), apipropria ("0" or "1", empty when the system has no
own-API class and the flag is not looked at), classe (the provider class),
base (the class it derives from: a family base or another row's class; a
class on several rows has the same base on each, and every chain ends in a
family base), forma (how the class is built: empty while it is not,
"linhas" when it is only its definition kDefinicao<name without
TVozuNFSeProvider>, made as TVozuNFSeProviderDefinido over its base,
"classe" when it has a class of its own), cabecalho (the header under
documents/nfse/providers/ that declares the class; required with "classe",
empty otherwise: a "linhas" class is its row of
documents/nfse/providers/provedores-definicoes.csv, see definicoes_nfse.py).

Run from the repository root:  python3 scripts/gera-provedores-nfse.py
With --check it only compares the file with what it would write and reads
every definition row. With --definicoes FOLDER it writes the definitions
(DefinicoesNFSe.cpp and DefinicoesNFSe.h) there: the build does."""

import csv
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import definicoes_nfse  # noqa: E402

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONTE = "documents/nfse/providers/provedores.csv"
PASTA = "documents/nfse/providers"
SAIDA = PASTA + "/ProvedoresNFSe.cpp"
CONVERSAO = "documents/nfse/VozuNFSeXConversao.h"


def enumeracao(nome):
    """The members of an enumeration of the conversion header, in order."""
    with open(os.path.join(RAIZ, CONVERSAO), encoding="utf-8") as f:
        texto = f.read()
    m = re.search(r"enum class " + nome + r" : uint8_t \{([^}]*)\}", texto)
    if not m:
        sys.exit(f"{CONVERSAO}: enumeration {nome} not found")
    return [x.strip() for x in m.group(1).split(",") if x.strip()]


FAMILIAS = ("TVozuNFSeProviderABRASFv1", "TVozuNFSeProviderABRASFv2", "TVozuNFSeProviderProprio")


def conferir_bases(linhas):
    bases = {}
    for n, (_, _, _, classe, base) in enumerate(linhas, start=2):
        if bases.setdefault(classe, base) != base:
            sys.exit(f"{FONTE}:{n}: {classe} has base {base}, elsewhere {bases[classe]}")
    for classe in bases:
        vistas = [classe]
        c = bases[classe]
        while c not in FAMILIAS:
            if c not in bases:
                sys.exit(f"{FONTE}: base {c} of {vistas[-1]} is neither a family base nor a class of a row")
            if c in vistas:
                sys.exit(f"{FONTE}: {classe} derives from itself through {' -> '.join(vistas)}")
            vistas.append(c)
            c = bases[c]


PREFIXO = "TVozuNFSeProvider"


def conferir_formas(linhas):
    formas = {}
    for n, (_, _, _, classe, _, forma, cab) in enumerate(linhas, start=2):
        if formas.setdefault(classe, (forma, cab)) != (forma, cab):
            sys.exit(f"{FONTE}:{n}: {classe} is built as {forma!r} {cab!r}, elsewhere {formas[classe]}")
    bases = {l[3]: l[4] for l in linhas}
    for classe, (forma, _) in formas.items():
        base = bases[classe]
        if forma and base not in FAMILIAS and not formas[base][0]:
            sys.exit(f"{FONTE}: {classe} is built but its base {base} is not")
    return formas


def ler_linhas():
    provedores = set(enumeracao("TnfseProvedor"))
    versoes = set(enumeracao("TVersaoNFSe"))
    linhas = []
    vistas = set()
    with open(os.path.join(RAIZ, FONTE), encoding="utf-8", newline="") as f:
        leitor = csv.DictReader(f)
        colunas = ["valor", "versao", "apipropria", "classe", "base", "forma", "cabecalho"]
        if leitor.fieldnames != colunas:
            sys.exit(f"{FONTE}: columns {leitor.fieldnames}, expected {','.join(colunas)}")
        for n, r in enumerate(leitor, start=2):
            valor, versao, api, classe, base = r["valor"], r["versao"], r["apipropria"], r["classe"], r["base"]
            forma, cab = r["forma"], r["cabecalho"]
            if valor not in provedores or valor == "proNenhum":
                sys.exit(f"{FONTE}:{n}: {valor!r} is not a provider value")
            if versao and versao not in versoes:
                sys.exit(f"{FONTE}:{n}: {versao!r} is not a layout version")
            if api not in ("", "0", "1"):
                sys.exit(f"{FONTE}:{n}: own-API flag {api!r} is not empty, 0 or 1")
            if not re.fullmatch(r"TVozuNFSeProvider\w+", classe):
                sys.exit(f"{FONTE}:{n}: {classe!r} is not a provider class name")
            if not re.fullmatch(r"TVozuNFSeProvider\w+", base):
                sys.exit(f"{FONTE}:{n}: {base!r} is not a provider class name")
            if forma not in ("", "linhas", "classe"):
                sys.exit(f"{FONTE}:{n}: form {forma!r} is not empty, linhas or classe")
            if forma == "classe" and not cab:
                sys.exit(f"{FONTE}:{n}: {classe} has a class of its own but no header")
            if not forma and cab:
                sys.exit(f"{FONTE}:{n}: {classe} is not built but names a header")
            if forma == "linhas" and cab:
                sys.exit(f"{FONTE}:{n}: {classe} is made from its rows alone and names no header: its definition is "
                         "its row of provedores-definicoes.csv")
            if cab and (not re.fullmatch(r"[\w/]+\.h", cab) or not os.path.isfile(os.path.join(RAIZ, PASTA, cab))):
                sys.exit(f"{FONTE}:{n}: header {cab!r} is not a file of {PASTA}")
            chave = (valor, versao, api)
            if chave in vistas:
                sys.exit(f"{FONTE}:{n}: {valor} {versao or '*'} {api or '*'} appears twice")
            vistas.add(chave)
            linhas.append((valor, versao, api, classe, base, forma, cab))
    conferir_bases([l[:5] for l in linhas])
    conferir_formas(linhas)
    return linhas


def tipo(classe, formas, bases):
    """The C++ type the factory makes for a built class."""
    if formas[classe][0] == "classe":
        return classe
    return f"TVozuNFSeProviderDefinido<{tipo_base(bases[classe], formas, bases)}, kDefinicao{classe[len(PREFIXO):]}>"


def tipo_base(base, formas, bases):
    return base if base in FAMILIAS else tipo(base, formas, bases)


def gerar():
    linhas = ler_linhas()
    formas = conferir_formas(linhas)
    bases = {l[3]: l[4] for l in linhas}
    construidas = [c for c in dict.fromkeys(l[3] for l in linhas) if formas[c][0]]
    cabecalhos = sorted({PASTA + "/" + formas[c][1] for c in construidas if formas[c][1]})

    out = []
    w = out.append
    w("// Generated by scripts/gera-provedores-nfse.py from")
    w("// " + FONTE + "; do not edit.")
    w("")
    w('#include "documents/nfse/providers/VozuNFSeXProviderManager.h"')
    w("")
    w('#include "documents/nfse/VozuNFSeX.h"')
    w('#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"')
    for c in cabecalhos:
        w(f'#include "{c}"')
    w("")
    w("namespace vero::documents::nfse {")
    w("")
    definidas = [c for c in construidas if formas[c][0] == "linhas"]
    if definidas:
        w("// The definitions of the providers made from their rows alone.")
        for c in definidas:
            w(f"extern const TDefinicaoProvedor kDefinicao{c[len(PREFIXO):]};")
        w("")
    w("namespace {")
    w("")
    w("using P = TnfseProvedor;")
    w("using V = TVersaoNFSe;")
    w("")
    w("constexpr TLinhaProvedor kLinhas[] = {")
    for valor, versao, api, classe, base, _, _ in linhas:
        v = f"LinhaVersao(V::{versao})" if versao else "kQualquerVersao"
        a = {"": "kQualquerAPI", "0": "0", "1": "1"}[api]
        w(f'    {{P::{valor}, {v}, {a}, "{classe}", "{base}"}},')
    w("};")
    w("")
    w("template <typename T>")
    w("std::unique_ptr<IVozuNFSeXProvider> Criar(TVozuNFSeX& AComponente) {")
    w("  return TVozuNFSeXProvider::Criar<T>(&AComponente);")
    w("}")
    w("")
    w("// The classes built, in the order of their first row.")
    w("constexpr TClasseProvedor kClasses[] = {")
    for c in construidas:
        w(f'    {{"{c}", &Criar<{tipo(c, formas, bases)}>}},')
    w("};")
    w("")
    w("}  // namespace")
    w("")
    w("std::span<const TLinhaProvedor> LinhasProvedores() { return kLinhas; }")
    w("")
    w("std::span<const TClasseProvedor> ClassesProvedores() { return kClasses; }")
    w("")
    w("}  // namespace vero::documents::nfse")
    return "\n".join(out) + "\n"


def definicoes():
    """The generated definitions' source and header."""
    linhas = ler_linhas()
    formas = conferir_formas(linhas)
    bases = {l[3]: l[4] for l in linhas}
    try:
        return definicoes_nfse.gerar(RAIZ, linhas, formas, bases, FAMILIAS)
    except definicoes_nfse.Erro as e:
        sys.exit(str(e))


def main():
    if "--definicoes" in sys.argv:
        pasta = sys.argv[sys.argv.index("--definicoes") + 1]
        fonte, cabecalho = definicoes()
        os.makedirs(pasta, exist_ok=True)
        for nome, texto in (("DefinicoesNFSe.cpp", fonte), ("DefinicoesNFSe.h", cabecalho)):
            caminho = os.path.join(pasta, nome)
            try:
                with open(caminho, encoding="utf-8") as f:
                    if f.read() == texto:
                        continue
            except FileNotFoundError:
                pass
            with open(caminho, "w", encoding="utf-8") as f:
                f.write(texto)
        return
    texto = gerar()
    caminho = os.path.join(RAIZ, SAIDA)
    if "--check" in sys.argv:
        definicoes()
        try:
            with open(caminho, encoding="utf-8") as f:
                atual = f.read()
        except FileNotFoundError:
            atual = None
        if atual != texto:
            sys.exit(f"{SAIDA} is not what {os.path.basename(__file__)} writes")
        return
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)


if __name__ == "__main__":
    main()
