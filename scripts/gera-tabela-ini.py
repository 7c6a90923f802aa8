#!/usr/bin/env python3
"""Turns an INI file kept in the tree into constant C++ data: the file's
text in one literal and, as byte places in it, its sections and keys in
file order and sorted by name (ASCII case ignored), for the look-ups of
foundation/runtime/TabelaIni.h. The build runs it, so nothing is parsed
when the program starts.

The file is read the way the program's INI files read a text (lines end at
CR LF, LF or CR; blanks and control characters at a line's ends and around
the "=" are cut; ";" starts a comment), and refused, naming the line, where
those files would read something else than a table can say: a line that is
no section, key or comment (kept, but no look-up finds it), a second
section or key of the same name (hidden by the first), a key before the
first section, a section or key without a name.

  gera-tabela-ini.py ENTRADA SAIDA.cpp --namespace NS --simbolo NOME
  gera-tabela-ini.py ENTRADA --verificar      (only the refusals)"""

import argparse
import os
import sys


class ErroIni(Exception):
    pass


def maiuscula(nome):
    return bytes(c - 32 if 97 <= c <= 122 else c for c in nome)


def aparar(dados, inicio, fim):
    while inicio < fim and dados[inicio] <= 0x20:
        inicio += 1
    while fim > inicio and dados[fim - 1] <= 0x20:
        fim -= 1
    return inicio, fim


def linhas(dados):
    """(number, start, end) of each line, as TStringList.SetText splits."""
    p, n, numero = 0, len(dados), 0
    while p < n:
        inicio = p
        while p < n and dados[p] not in (0x0D, 0x0A):
            p += 1
        numero += 1
        yield numero, inicio, p
        if p < n and dados[p] == 0x0D:
            p += 1
        if p < n and dados[p] == 0x0A:
            p += 1


def ler(dados, nome_arquivo):
    """The sections: [name (start, size), [(name (start, size), value (start, size)), ...]]."""
    secoes, vistas = [], {}
    atual = None
    for numero, inicio, fim in linhas(dados):
        def erro(texto):
            return ErroIni(f"{nome_arquivo}:{numero}: {texto}")

        a, b = aparar(dados, inicio, fim)
        linha = dados[a:b]
        if not linha or linha[:1] == b";":
            continue
        if len(linha) > 1 and linha[:1] == b"[" and linha[-1:] == b"]":
            nome = dados[a + 1:b - 1]
            if not nome or nome[:1] == b";":
                raise erro("section without a name")
            chave = maiuscula(nome)
            if chave in vistas:
                raise erro(f"section [{nome.decode('utf-8', 'replace')}] again (first at line {vistas[chave]})")
            vistas[chave] = numero
            atual = [(a + 1, b - 1 - (a + 1)), [], {}]
            secoes.append(atual)
            continue
        igual = linha.find(b"=")
        if igual < 0:
            raise erro("neither a section, a key nor a comment: " + linha.decode("utf-8", "replace"))
        if atual is None:
            raise erro("key before the first section")
        na, nb = aparar(dados, a, a + igual)
        va, vb = aparar(dados, a + igual + 1, b)
        if na == nb:
            raise erro("key without a name")
        chave = maiuscula(dados[na:nb])
        if chave in atual[2]:
            raise erro(f"key {dados[na:nb].decode('utf-8', 'replace')} again in its section "
                       f"(first at line {atual[2][chave]})")
        atual[2][chave] = numero
        atual[1].append(((na, nb - na), (va, vb - va)))
    return secoes


def literal(dados):
    """The bytes as adjacent C++ string literals, about 100 bytes each."""
    partes, atual = [], []
    tamanho = 0
    for c in dados:
        if 0x20 <= c < 0x7F and c not in (0x22, 0x5C, 0x3F):
            atual.append(chr(c))
            tamanho += 1
        else:
            atual.append(f"\\{c:03o}")
            tamanho += 4
        if c == 0x0A or tamanho >= 100:
            partes.append('"' + "".join(atual) + '"')
            atual, tamanho = [], 0
    if atual or not partes:
        partes.append('"' + "".join(atual) + '"')
    return "\n    ".join(partes)


def gerar(dados, secoes, origem, namespace, simbolo):
    def nome_de(trecho):
        return maiuscula(dados[trecho[0]:trecho[0] + trecho[1]])

    linhas_secoes, chaves, chaves_por_nome = [], [], []
    for nome, itens, _ in secoes:
        primeira = len(chaves)
        linhas_secoes.append(f"    {{{{{nome[0]}, {nome[1]}}}, {primeira}, {len(itens)}}},")
        chaves.extend(itens)
        ordem = sorted(range(primeira, primeira + len(itens)), key=lambda i: nome_de(chaves[i][0]))
        chaves_por_nome.extend(ordem)
    secoes_por_nome = sorted(range(len(secoes)), key=lambda i: nome_de(secoes[i][0]))
    linhas_chaves = [f"    {{{{{n[0]}, {n[1]}}}, {{{v[0]}, {v[1]}}}}}," for n, v in chaves]

    def numeros(lista):
        return "\n".join("    " + ", ".join(str(x) for x in lista[i:i + 16]) + ","
                         for i in range(0, len(lista), 16)) or "    0,"

    return f"""// Made by the build from {origem} (scripts/gera-tabela-ini.py); edit that file.
#include <cstdint>

#include "foundation/runtime/TabelaIni.h"

namespace {namespace} {{

namespace {{

constexpr char kTexto[] =
    {literal(dados)};

constexpr vero::rtl::TSecaoTabelaIni kSecoes[] = {{
{chr(10).join(linhas_secoes) or "    {{0, 0}, 0, 0},"}
}};

constexpr uint32_t kSecoesPorNome[] = {{
{numeros(secoes_por_nome)}
}};

constexpr vero::rtl::TChaveTabelaIni kChaves[] = {{
{chr(10).join(linhas_chaves) or "    {{0, 0}, {0, 0}},"}
}};

constexpr uint32_t kChavesPorNome[] = {{
{numeros(chaves_por_nome)}
}};

}}  // namespace

extern const vero::rtl::TTabelaIni {simbolo};
constinit const vero::rtl::TTabelaIni {simbolo}{{
    std::string_view(kTexto, sizeof kTexto - 1), std::span(kSecoes, {len(secoes)}),
    std::span(kSecoesPorNome, {len(secoes)}), std::span(kChaves, {len(chaves)}),
    std::span(kChavesPorNome, {len(chaves)})}};

}}  // namespace {namespace}
"""


def main():
    args = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    args.add_argument("entrada")
    args.add_argument("saida", nargs="?")
    args.add_argument("--namespace", default="vero")
    args.add_argument("--simbolo", default="kTabelaIni")
    args.add_argument("--origem", help="the name the generated file gives its source (default: ENTRADA)")
    args.add_argument("--verificar", action="store_true", help="only read the file, write nothing")
    a = args.parse_args()
    if not a.verificar and not a.saida:
        args.error("SAIDA is required unless --verificar")
    with open(a.entrada, "rb") as f:
        dados = f.read()
    if len(dados) >= 1 << 32:
        sys.exit(f"{a.entrada}: too large for the table")
    try:
        secoes = ler(dados, a.entrada)
    except ErroIni as e:
        sys.exit(str(e))
    if a.verificar:
        return
    texto = gerar(dados, secoes, a.origem or a.entrada, a.namespace, a.simbolo)
    os.makedirs(os.path.dirname(os.path.abspath(a.saida)), exist_ok=True)
    temporario = a.saida + ".tmp"
    with open(temporario, "w", encoding="utf-8") as f:
        f.write(texto)
    os.replace(temporario, a.saida)


if __name__ == "__main__":
    main()
