#!/usr/bin/env python3
"""The walk of percorrer_xsd.py, attributes included.

    percorrer_xsd_atributos.py EVENT.xsd ROOT

prints the same lines as percorrer_xsd.py and, right after each element's
own line and before its children, one line per attribute it declares:

    path/@name <TAB> 1 or 0 (use="required" or not) <TAB> 1 <TAB> - <TAB> facets

Events whose data travel in attributes (the labour-process contributions)
are judged by these lines; the other events' walk stays the plain one.
"""

import os
import sys
import xml.etree.ElementTree as ET

# No bytecode left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import percorrer_xsd as base  # noqa: E402

XS = base.XS


class PercursoComAtributos(base.Percurso):
    def conteudo(self, complexo, caminho):
        self.atributos(complexo, caminho)
        base.Percurso.conteudo(self, complexo, caminho)

    def atributos(self, complexo, caminho):
        for no in complexo:
            if no.tag == XS + "attribute":
                self.atributo(no, caminho)
            elif no.tag == XS + "anyAttribute":
                raise SystemExit("anyAttribute em %s" % "/".join(caminho))

    def atributo(self, no, caminho):
        nome = no.get("name")
        if not nome:
            raise SystemExit("atributo sem nome em %s" % "/".join(caminho))
        simples = no.find(XS + "simpleType")
        if no.get("type"):
            if no.get("type").startswith("xs:"):
                simples = ET.fromstring('<xs:simpleType xmlns:xs="http://www.w3.org/2001/XMLSchema">'
                                        '<xs:restriction base="%s"/></xs:simpleType>' % no.get("type"))
            else:
                simples = self.esquema.tipo(no.get("type"))
        if simples is None:
            raise SystemExit("atributo sem tipo: %s/@%s" % ("/".join(caminho), nome))
        minimo = "1" if no.get("use") == "required" else "0"
        self.linhas.append("\t".join(["/".join(caminho) + "/@" + nome, minimo, "1", "-",
                                      base.texto_facetas(self.esquema.facetas(simples))]))


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    esquema = base.Esquema(sys.argv[1])
    percurso = PercursoComAtributos(esquema)
    percurso.elemento(esquema.achar(sys.argv[2]), [], "-")
    sys.stdout.write("\n".join(percurso.linhas) + "\n")


if __name__ == "__main__":
    main()
