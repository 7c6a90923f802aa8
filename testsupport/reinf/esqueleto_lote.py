#!/usr/bin/env python3
"""Prints the skeleton of an EFD-Reinf batch: every element from the batch's
Reinf root down to each evento and the root of the event it holds, one per
line as depth, namespace and local name, in document order. A SOAP request is
entered at the Reinf element inside its body. Layout versions in namespaces
("/v1_04_00") print as "/vN", and the event's own schema name as "EVENTO", so
batches of different events compare; values and prefixes are left out, and
of the attributes only evento's names are printed.

usage: esqueleto_lote.py <file.xml>
"""
import re
import sys
import xml.etree.ElementTree as ET


def partes(tag):
    if tag.startswith("{"):
        ns, nome = tag[1:].split("}", 1)
    else:
        ns, nome = "", tag
    return re.sub(r"/v\d+_\d+_\d+$", "/vN", ns), nome


def achar_lote(raiz):
    for el in raiz.iter():
        if partes(el.tag)[1] == "Reinf":
            return el
    raise SystemExit("sem Reinf")


def percorrer(el, nivel, saida):
    ns, nome = partes(el.tag)
    if nome == "evento":
        saida.append(f"{nivel}\t{ns}\t{nome}\t{' '.join(sorted(el.attrib))}")
        filhos = list(el)
        if filhos:
            fns, fnome = partes(filhos[0].tag)
            fns = re.sub(r"/schemas/[^/]+/vN$", "/schemas/EVENTO/vN", fns)
            saida.append(f"{nivel + 1}\t{fns}\t{fnome}")
        return
    saida.append(f"{nivel}\t{ns}\t{nome}")
    for filho in el:
        percorrer(filho, nivel + 1, saida)


def main():
    raiz = ET.parse(sys.argv[1]).getroot()
    saida = []
    percorrer(achar_lote(raiz), 0, saida)
    print("\n".join(saida))


if __name__ == "__main__":
    main()
