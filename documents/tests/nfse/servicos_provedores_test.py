#!/usr/bin/env python3
"""The city -> provider rows of the built-in NFS-e services INI against the
sources scripts/gera-servicos-nfse.py reads: each city's family in
Webservice.xml, the host and SOAP actions of the WSDLs it names (which must
fit the provider the row gives), and the city and provider sections of the
shipped INI. Also the WSDL copies the XML does not name, and the cities the
XML points at a file of another family. Exit status 1 on any failure."""

import configparser
import csv
import json
import os
import re
import runpy
import sys
import xml.etree.ElementTree as ET

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
PASTA_WSDL = os.path.join(RAIZ, "testdata/xsd-nfse-municipal/akretion+nfselib/WSDL")
INI = os.path.join(RAIZ, "documents/nfse/recursos/VozuNFSeXServicos.ini")
CSV_PROVEDORES = os.path.join(RAIZ, "documents/nfse/providers/provedores.csv")

# city code, family in the XML, provider, version written in the city
# section ("" = none), host fragment of its production WSDLs and SOAP-action
# fragment of all its WSDLs.
LINHAS = [
    (4106902, "EGOVERNE", "ISSCuritiba", "", "isscuritiba", "e-governeapps2.com.br/"),
    (2901007, "ADM_SISTEMAS", "Saatri", "2.01", "saatri.com.br", "/Infse/"),
    (2307650, "INTERSOL", "SpeedGov", "", "speedgov.com.br", None),
    (2304285, "INTERSOL", "SpeedGov", "", "speedgov.com.br", None),
    (4313375, "DUETO", "GovBR", "", None, "/INFSEConsultas/"),
    (4322004, "DUETO", "GovBR", "", None, "/INFSEConsultas/"),
    (3520509, "INDAIATUBA_SP", "DeISS", "2.03", "deiss.", None),
    (1505502, "DESENVOLVECIDADE", "Desenvolve", "2.03", "desenvolvecidade.com.br", None),
    (3156700, "SUPERNOVA", "ISSDigital", "2.00", "supernova.com.br", None),
    (2905701, "PRODEB", "ISSCamacari", "2.01", "camacari.ba.gov.br", "nfse.abrasf.org.br/"),
    (3524808, "RLZ_INFORMATICA", "RLZ", "", "jales.sp.gov.br", "urn:server.issqn#"),
]

# Cities with NameSpace and SoapAction of their WSDL, by environment.
NAMESPACES_DO_WSDL = {3520509: ("Pro", "Hom"),
                      # Actcon 2.02: Imperatriz, Alem Paraiba, Sete Lagoas, Uba.
                      2105302: ("Pro", "Hom"), 3101508: ("Pro", "Hom"), 3167202: ("Pro", "Hom"),
                      3169901: ("Hom",)}

# The DSF own-layout cities (ISSDSF, Siat), whose namespace the INI takes from the
# namespace their rpc WSDL binds the operations' requests to.
NAMESPACES_RPC_DO_WSDL = {2211001, 2111300, 3303500, 1501402}

# WSDL copies the XML names for no city (Limeira's entry is empty; Guara and
# Lorena have none), kept for the route tests.
COPIAS_SEM_CIDADE = ["Homologacao/HLimeiraSP-IIBrasil.wsdl", "Producao/PLimeiraSP-IIBrasil.wsdl",
                     "Homologacao/HGuaraSP.wsdl", "Producao/PGuaraSP.wsdl",
                     "Homologacao/HLorenaSP.wsdl", "Producao/PLorenaSP.wsdl"]
# Campinas's entry is empty too; its own-layout service (ISSCampinas).
COPIAS_SEM_CIDADE += ["Homologacao/HCampinasSP-DFSLoteRps.wsdl", "Producao/PCampinasSP-DFSLoteRps.wsdl"]

# Cities whose WSDL file is named after another family than their own.
ARQUIVO_DE_OUTRA_FAMILIA = {3149309: ("GOVDIGITAL", "SONNER")}

falhas = []


def falha(texto):
    falhas.append(texto)


def ler_ini():
    ini = configparser.ConfigParser(interpolation=None, strict=False)
    ini.optionxform = str
    with open(INI, encoding="utf-8") as f:
        ini.read_file(f)
    return ini


def indice_wsdl():
    indice = {}
    for pasta in os.listdir(PASTA_WSDL):
        if os.path.isdir(os.path.join(PASTA_WSDL, pasta)):
            for nome in os.listdir(os.path.join(PASTA_WSDL, pasta)):
                indice[f"wsdl/{pasta}/{nome}".lower()] = os.path.join(PASTA_WSDL, pasta, nome)
    return indice


def main():
    raiz = ET.parse(os.path.join(PASTA_WSDL, "Webservice.xml")).getroot()
    estados = {}
    for e in raiz.iter("Estado"):
        if e.get("ID", "").isdigit():
            estados.setdefault(int(e.get("ID")), e)
    indice = indice_wsdl()
    ini = ler_ini()
    with open(CSV_PROVEDORES, encoding="utf-8") as f:
        valores = {r["valor"] for r in csv.DictReader(f)}

    for codigo, familia, provedor, versao, host, acao in LINHAS:
        e = estados.get(codigo)
        if e is None or e.get("Padrao") != familia:
            falha(f"{codigo}: Webservice.xml does not give family {familia}")
            continue
        if "pro" + provedor not in valores:
            falha(f"{codigo}: {provedor} is not a provider of provedores.csv")
        refs = {(x.text or "").strip().replace("\\", "/").lower() for x in e.iter()
                if (x.text or "").strip().lower().endswith(".wsdl")}
        if not refs:
            falha(f"{codigo}: names no WSDL")
        for ref in sorted(refs):
            arquivo = indice.get(ref)
            if arquivo is None:
                falha(f"{codigo}: {ref} is not in testdata")
                continue
            texto = open(arquivo, encoding="utf-8", errors="replace").read()
            locais = re.findall(r'location\s*=\s*"([^"]*)"', texto)
            acoes = re.findall(r'soapAction\s*=\s*"([^"]*)"', texto)
            # Homologation servers often sit on other hosts (an IP, a pilot).
            if host and "/producao/" in ref and not any(host in u for u in locais):
                falha(f"{codigo}: {ref}: no address on {host}")
            if acao and not any(acao in a for a in acoes):
                falha(f"{codigo}: {ref}: no action with {acao}")
        secao = str(codigo)
        if not ini.has_section(secao):
            falha(f"{codigo}: no section in the INI")
            continue
        if ini.get(secao, "Provedor", fallback=None) != provedor:
            falha(f"{codigo}: Provedor={ini.get(secao, 'Provedor', fallback=None)!r}, expected {provedor!r}")
        if ini.get(secao, "Versao", fallback="") != versao:
            falha(f"{codigo}: Versao={ini.get(secao, 'Versao', fallback='')!r}, expected {versao!r}")
        if not ini.get(secao, "ProRecepcionar", fallback=""):
            falha(f"{codigo}: no ProRecepcionar")
        if not ini.has_section(provedor):
            falha(f"{codigo}: no [{provedor}] section")
        elif ini.get(provedor, "Versao", fallback="") != (versao or "1.00"):
            falha(f"[{provedor}]: Versao={ini.get(provedor, 'Versao', fallback='')!r}, expected {versao or '1.00'!r}")

    # Every provider some city names has its own section.
    cidades = [s for s in ini.sections() if s.isdigit()]
    nomeados = {ini.get(s, "Provedor", fallback="") for s in cidades} - {""}
    for p in sorted(nomeados):
        if not ini.has_section(p):
            falha(f"[{p}]: no section, though cities name it")
        if "pro" + p not in valores:
            falha(f"{p}: named by cities but not a provider of provedores.csv")

    for rel in COPIAS_SEM_CIDADE:
        if not os.path.isfile(os.path.join(PASTA_WSDL, rel)):
            falha(f"{rel}: missing from testdata")
        ref = ("wsdl/" + rel).lower()
        for c, e in estados.items():
            if any((x.text or "").strip().replace("\\", "/").lower() == ref for x in e.iter()):
                falha(f"{rel}: Webservice.xml names it for {c}; move it out of this list")
    limeira = estados.get(3526902)
    if limeira is None or limeira.get("Padrao") != "IIBRASIL" or len(limeira):
        falha("3526902: Limeira is no longer an empty IIBRASIL entry")
    elif ini.get("3526902", "Provedor", fallback=None) != "iiBrasil" or ini.has_option("3526902", "ProRecepcionar"):
        falha("3526902: Limeira must name iiBrasil with no address")

    familias = [f for f in {e.get("Padrao") for e in estados.values()} if len(f) >= 3]
    achados = {}
    for c, e in estados.items():
        p = e.get("Padrao")
        for x in e.iter():
            t = (x.text or "").strip()
            if not t.lower().endswith(".wsdl"):
                continue
            nome = t.replace("\\", "/").split("/")[-1][1:-5].upper().replace("-", "_")
            if p in nome or p.split("_")[0] in nome:
                continue
            for f in familias:
                if f != p and not f.startswith(p) and not p.startswith(f) and \
                        re.search(r"(^|[^A-Z])" + re.escape(f) + r"($|[^A-Z])", nome):
                    achados[c] = (p, f)
    if achados != ARQUIVO_DE_OUTRA_FAMILIA:
        falha(f"cities pointed at another family's file: {achados}, expected {ARQUIVO_DE_OUTRA_FAMILIA}")
    for c, (p, f) in sorted(achados.items()):
        print(f"note: {c} ({p}) is served from a {f} file")
    bhiss = [c for c, e in estados.items() if e.get("Padrao") == "BHISS"]
    for c in bhiss:
        if len(estados[c]):
            falha(f"{c}: a BHISS city now names WSDLs; check whose")

    # The cities whose namespace and action root the INI takes from their
    # WSDL: the target namespace, and a root that with each operation's name
    # is that operation's action; no other city has them.
    for codigo, ambientes in NAMESPACES_DO_WSDL.items():
        e = estados[codigo]
        for ambiente, local in (("Pro", "LocalProducao"), ("Hom", "LocalHomologacao")):
            ref = (e.find(local).find("RecepcionarLoteRps").text or "").strip().replace("\\", "/").lower()
            if not ref:
                if ambiente in ambientes:
                    falha(f"{codigo}: no {ambiente} batch WSDL")
                continue
            with open(indice[ref], "rb") as f:
                # Some descriptions start with a blank line.
                wsdl = ET.fromstring(f.read().strip())
            ns = ini.get(str(codigo), ambiente + "NameSpace", fallback="")
            if ns != wsdl.get("targetNamespace"):
                falha(f"{codigo}: {ambiente}NameSpace={ns!r}, the WSDL's is {wsdl.get('targetNamespace')!r}")
            raiz = ini.get(str(codigo), ambiente + "SoapAction", fallback="")
            W = "{http://schemas.xmlsoap.org/wsdl/}"
            for op in wsdl.iter(W + "operation"):
                soap = op.find("{http://schemas.xmlsoap.org/wsdl/soap/}operation")
                if soap is not None and soap.get("soapAction") != raiz + op.get("name"):
                    falha(f"{codigo}: {ambiente}SoapAction={raiz!r} + {op.get('name')} is not {soap.get('soapAction')!r}")
            if ambiente in ambientes and not ns:
                falha(f"{codigo}: no {ambiente}NameSpace")
    # Keys the generator writes by hand for cities no WSDL serves: each in
    # its city's section as written there.
    a_mao = runpy.run_path(os.path.join(RAIZ, "scripts/gera-servicos-nfse.py"))["LINHAS_DA_CIDADE"]
    for codigo, linhas in a_mao.items():
        for linha in linhas:
            chave, _, valor = linha.partition("=")
            if ini.get(str(codigo), chave, fallback=None) != valor:
                falha(f"{codigo}: {chave} is not {valor!r}")
    for codigo in NAMESPACES_RPC_DO_WSDL:
        e = estados[codigo]
        for ambiente, local in (("Pro", "LocalProducao"), ("Hom", "LocalHomologacao")):
            ref = (e.find(local).find("RecepcionarLoteRps").text or "").strip().replace("\\", "/").lower()
            with open(indice[ref], "rb") as f:
                wsdl = ET.fromstring(f.read().strip())
            corpos = {b.get("namespace") for i in wsdl.iter("{http://schemas.xmlsoap.org/wsdl/}input")
                      for b in i.iter("{http://schemas.xmlsoap.org/wsdl/soap/}body")}
            ns = ini.get(str(codigo), ambiente + "NameSpace", fallback="")
            if corpos != {ns}:
                falha(f"{codigo}: {ambiente}NameSpace={ns!r}, the WSDL binds its operations to {sorted(corpos)!r}")
    for s_ in cidades:
        if int(s_) not in NAMESPACES_DO_WSDL and int(s_) not in NAMESPACES_RPC_DO_WSDL and \
                int(s_) not in a_mao and any(
                ini.has_option(s_, a + c) for a in ("Pro", "Hom") for c in ("NameSpace", "SoapAction")):
            falha(f"{s_}: a namespace or action no WSDL rule gives")

    # The national section's DPS/NFS-e and event address of each environment
    # is the host and base path of the platform's own API description.
    specs = os.path.join(RAIZ, "testdata/xsd-nfse/nfse-nacional+nfse-php/references/api-specs")
    for chave, arquivo in (("ProRecepcionar", "production/prod - API NFS-e - Sefin Nacional (v1).json"),
                           ("HomRecepcionar", "homologation/API NFS-e - Sefin Nacional (v1).json")):
        with open(os.path.join(specs, arquivo), encoding="utf-8-sig") as f:
            d = json.load(f)
        esperado = "https://" + d["host"] + "/" + d["basePath"].strip("/")
        if ini.get("PadraoNacional", chave, fallback="") != esperado:
            falha(f"PadraoNacional: {chave}={ini.get('PadraoNacional', chave, fallback='')!r}, "
                  f"the API description gives {esperado!r}")
        # Every path the provider writes on that address is one it describes.
        for caminho in ("/nfse", "/nfse/{chaveAcesso}", "/dps/{id}", "/nfse/{chaveAcesso}/eventos"):
            if caminho not in d["paths"]:
                falha(f"{arquivo}: no path {caminho}")

    for f in falhas:
        print("FAIL:", f)
    print(f"{len(LINHAS)} rows, {len(falhas)} failures")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
