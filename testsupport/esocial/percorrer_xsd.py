#!/usr/bin/env python3
"""Lists the elements an event schema allows below one of its elements.

    percorrer_xsd.py EVENT.xsd ROOT

prints, in schema order, one line per element reachable from the element
named ROOT (the event's root, "evtTabRubrica"):

    path <TAB> minOccurs <TAB> maxOccurs <TAB> choice <TAB> facets

path joins the names from ROOT with "/"; choice is "-" or "cN:bM", the
choice N the element heads branch M of (its children show "-" again:
they are required whenever their branch is taken);
facets are those of the element's simple type after following its named
types through the included files ("base=xs:string minLength=1
maxLength=30"), or "grupo" for an element with children.

Only the parts of XML Schema the event layouts use are understood:
sequence, choice, named and anonymous types, include/import, restriction
of simple types. Anything else stops the walk with an error so a change of
layout is noticed instead of read wrong.
"""

import os
import sys
import xml.etree.ElementTree as ET

XS = "{http://www.w3.org/2001/XMLSchema}"
FACETAS = ("length", "minLength", "maxLength", "totalDigits", "fractionDigits",
           "minInclusive", "maxInclusive", "minExclusive", "maxExclusive")
IGNORADOS = (XS + "annotation", XS + "attribute", XS + "anyAttribute")


class Esquema:
    def __init__(self, arquivo):
        self.tipos = {}
        self.elementos = {}
        self.lidos = set()
        self.raiz = self.carregar(arquivo)

    def carregar(self, arquivo):
        arquivo = os.path.abspath(arquivo)
        if arquivo in self.lidos:
            return None
        self.lidos.add(arquivo)
        raiz = ET.parse(arquivo).getroot()
        # Included files take the event's namespace; imports (the
        # signature's) are never reached below the event root.
        for no in raiz:
            nome = no.get("name")
            if no.tag in (XS + "complexType", XS + "simpleType") and nome:
                self.tipos.setdefault(nome, no)
            elif no.tag == XS + "element" and nome:
                self.elementos.setdefault(nome, no)
        for no in raiz:
            if no.tag == XS + "include":
                self.carregar(os.path.join(os.path.dirname(arquivo), no.get("schemaLocation")))
        return raiz

    @staticmethod
    def local(qnome):
        return qnome.split(":", 1)[1] if ":" in qnome else qnome

    def achar(self, nome):
        """The element declaration named `nome`, searched depth first."""
        for el in self.raiz.iter(XS + "element"):
            if el.get("name") == nome:
                return el
        raise SystemExit("elemento %s ausente" % nome)

    def facetas(self, simples):
        """Facets of a simple type, the derived ones overriding the base's."""
        restr = simples.find(XS + "restriction")
        if restr is None:
            raise SystemExit("tipo simples sem restriction: %s" % simples.get("name"))
        base = restr.get("base")
        if base.startswith("xs:"):
            res = {"base": base}
        else:
            res = self.facetas(self.tipo(base))
        padroes = [f.get("value") for f in restr.findall(XS + "pattern")]
        if padroes:
            # Patterns of one step are alternatives; of different steps, all apply.
            res["pattern"] = res.get("pattern", []) + ["|".join(padroes)]
        enums = [f.get("value") for f in restr.findall(XS + "enumeration")]
        if enums:
            res["enum"] = ",".join(enums)
        for nome in FACETAS:
            f = restr.find(XS + nome)
            if f is not None:
                res[nome] = f.get("value")
        return res

    def tipo(self, qnome):
        nome = self.local(qnome)
        if nome not in self.tipos:
            raise SystemExit("tipo %s ausente" % qnome)
        return self.tipos[nome]


def texto_facetas(f):
    partes = ["base=" + f["base"]]
    for nome in FACETAS:
        if nome in f:
            partes.append("%s=%s" % (nome, f[nome]))
    for p in f.get("pattern", []):
        partes.append("pattern=" + p)
    if "enum" in f:
        partes.append("enum=" + f["enum"])
    return " ".join(partes)


class Percurso:
    def __init__(self, esquema):
        self.esquema = esquema
        self.linhas = []
        self.escolhas = 0

    def elemento(self, el, caminho, escolha):
        if el.get("ref"):
            el = self.esquema.elementos.get(self.esquema.local(el.get("ref")))
            if el is None:
                raise SystemExit("ref fora do esquema do evento")
        nome = el.get("name")
        caminho = caminho + [nome]
        minimo = el.get("minOccurs", "1")
        maximo = el.get("maxOccurs", "1")
        complexo = el.find(XS + "complexType")
        simples = el.find(XS + "simpleType")
        if el.get("type"):
            if el.get("type").startswith("xs:"):
                simples = ET.fromstring('<xs:simpleType xmlns:xs="http://www.w3.org/2001/XMLSchema">'
                                        '<xs:restriction base="%s"/></xs:simpleType>' % el.get("type"))
            else:
                t = self.esquema.tipo(el.get("type"))
                if t.tag == XS + "complexType":
                    complexo = t
                else:
                    simples = t
        if complexo is None and simples is None:
            raise SystemExit("elemento sem tipo: %s" % "/".join(caminho))
        descr = "grupo" if complexo is not None else texto_facetas(self.esquema.facetas(simples))
        self.linhas.append("\t".join(["/".join(caminho), minimo, maximo, escolha, descr]))
        if complexo is not None:
            self.conteudo(complexo, caminho)

    def conteudo(self, complexo, caminho):
        for no in complexo:
            if no.tag in IGNORADOS:
                continue
            if no.tag in (XS + "sequence", XS + "choice"):
                self.particula(no, caminho, "-")
            elif no.tag == XS + "complexContent" and no.find(XS + "extension") is not None:
                # An extension's content follows its base type's.
                extensao = no.find(XS + "extension")
                self.conteudo(self.esquema.tipo(extensao.get("base")), caminho)
                self.conteudo(extensao, caminho)
            else:
                raise SystemExit("construção não tratada: %s em %s" % (no.tag, "/".join(caminho)))

    def particula(self, no, caminho, escolha):
        if no.tag == XS + "sequence":
            for filho in no:
                if filho.tag == XS + "element":
                    self.elemento(filho, caminho, escolha)
                elif filho.tag in (XS + "sequence", XS + "choice"):
                    self.particula(filho, caminho, escolha)
                elif filho.tag != XS + "annotation":
                    raise SystemExit("construção não tratada: %s" % filho.tag)
        elif no.tag == XS + "choice":
            self.escolhas += 1
            n = self.escolhas
            ramos = [f for f in no if f.tag != XS + "annotation"]
            for i, ramo in enumerate(ramos, 1):
                marca = "c%d:b%d" % (n, i)
                if ramo.tag == XS + "element":
                    self.elemento(ramo, caminho, marca)
                else:
                    self.particula(ramo, caminho, marca)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    esquema = Esquema(sys.argv[1])
    percurso = Percurso(esquema)
    percurso.elemento(esquema.achar(sys.argv[2]), [], "-")
    sys.stdout.write("\n".join(percurso.linhas) + "\n")


if __name__ == "__main__":
    main()
