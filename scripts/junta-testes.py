#!/usr/bin/env python3
"""Joins several test files into one translation unit.

Most of a test file's compile under the sanitizers is code that every file
of a program makes again (gtest's templates, the standard library's inline
functions); compiled together, several files make it once.

Each file's unnamed namespaces become a namespace named after the file, so
that the names one file keeps to itself do not meet the next file's. Unlike
an unnamed one it is not made visible to the code around it (that would
carry the file's using-directives into the files after it): a file's cases
stand inside its namespace. `#line` keeps every diagnostic, __FILE__ and
__LINE__ those of the file itself.

    junta-testes.py <out> <prefix> <first-index> <file>...
"""
import re
import sys

ANONIMO = re.compile(r'^([ \t]*)namespace[ \t]*\{', re.MULTILINE)


def main():
    out, prefixo, primeiro = sys.argv[1], sys.argv[2], int(sys.argv[3])
    partes = []
    for i, caminho in enumerate(sys.argv[4:], start=primeiro):
        with open(caminho, encoding='utf-8', errors='surrogateescape') as f:
            texto = f.read()
        nome = f'{prefixo}_{i}'
        texto = ANONIMO.sub(
            lambda m: f'{m.group(1)}namespace {nome} {{',
            texto)
        if not texto.endswith('\n'):
            texto += '\n'
        literal = caminho.replace('\\', '\\\\').replace('"', '\\"')
        partes.append(f'#line 1 "{literal}"\n{texto}')
    conteudo = ''.join(partes)
    # Rewritten only when it changes: the compile depends on its time.
    try:
        with open(out, encoding='utf-8', errors='surrogateescape') as f:
            if f.read() == conteudo:
                return
    except FileNotFoundError:
        pass
    with open(out, 'w', encoding='utf-8', errors='surrogateescape') as f:
        f.write(conteudo)


if __name__ == '__main__':
    main()
