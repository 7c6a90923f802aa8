#!/usr/bin/env python3
"""Stand-in of the tax authorities' web services for the tests.

Usage: servidor_sefaz.py PASTA PASTA_XSD [PASTA_XSD2 [PASTA_XSD_CTE [PASTA_XSD_MDFE]]]

PASTA holds servidor.crt/.key (from the tests' authority), errado.crt/.key
(from another authority) and clientes.pem (the client certificates
trusted). Two listeners on 127.0.0.1, both HTTPS requiring a client
certificate: the good one and one presenting the wrong server certificate;
their ports are printed as "PORTAS <certo> <errado>".

Requests are SOAP 1.2 posts; the service is the last part of the path
(letter case ignored), e.g. /ws/NFeStatusServico4.asmx. The message inside
the body element is validated with xmllint against the schema of its root
element from PASTA_XSD; a message that fails gets the authority's
rejection 215.

Faults on request: PASTA/falhas.json maps a service name (lower case, no
".asmx") to {"modo": ..., "segundos": n}; modes: "vazio" (an empty body),
"http500", "atraso" (answer after n seconds), "reset" (the connection is
reset), "semTpAmb" (a status or authorisation answer without tpAmb), "sempre105" (a receipt
that is never processed), "foraDePrazo" (notes authorised with 150), "dhRecbto" (a status
answer whose dhRecbto is the fault's "texto"), "outraChave" (the query answers for the
fault's "chave"; the authorisation's protocols and the events' answers name that key),
"outroRecibo" (the receipt query answers for the fault's "recibo"), and, for every SOAP
service and EFD-Reinf's routes, answers that are not the service's message: "vazio200" (200
with an empty body), "html503" (200 with a proxy's "503 Service Unavailable" HTML page),
"naoXml" (200 with plain text), "outroElemento" (200 with a SOAP envelope holding another
operation's result), "redirecionar" (302 to file:///etc/passwd, no body), "http500SemFalha"
(500 with a SOAP 1.1 envelope holding no fault), "faultSoap" (500 with a SOAP 1.1 fault
"soap:Server" "Servico em manutencao programada") and "jsonSemMensagem" (200 with a JSON object
none of whose members is a service's answer); under the key "nfse" every NFS-e route
answers these too, after it has recorded and handled the request,
"semFim" (an answer of status 200 whose body never ends: no length announced, the same
text sent until the client goes away), "grande" (a body of "bytes" bytes, 100 MB unless said,
its length announced; also under the keys "nfse" and "bancos" for those routes), "envelope" (the answer
in the envelope form named by "forma", as other server stacks and pretty-printing proxies
write it: see FORMAS_ENVELOPE), "docZipDanificado" (a distribution answer whose document of
NSU "nsu" is damaged as "forma" says: "naoGzip", "gzipTruncado" or "base64Invalido"; the
damaged text is recorded as "docZipDanificado").
NFS-e echo: any request (POST or GET) whose path begins with /nfse/ is
recorded (method, headers, content type, body, also as Base64) and answered
with the reply PASTA/nfse.json names: {"codigo": HTTP code, "corpo_b64": the
body's bytes in Base64, "tipo": its content type}; without one, 200 and an
empty SOAP 1.1 envelope. Route modules beside this file (nfse_*.py) each
claim a path prefix under /nfse/ (PREFIXO) and answer it with their own
tratar(tratador, metodo, corpo) -> (codigo, corpo, tipo); the echo stays for
paths no module claims. Each module is handed PASTA and PASTA_XSD through
its iniciar(pasta, pasta_xsd), when it has one.
Authorisation keeps state: a key authorised once gets 204, another key
with the same number 539; the query answers from what was authorised and
cancelled, with the note's processed events. Events: the batch is validated
against envEvento, each detEvento against its event's own schema and each
evento's signature with xmlsec1; each event gets 135 (registered and linked
to an authorised note), 136 (registered, note unknown here), 155 (a
cancellation with mode "foraDePrazo") or a rejection: 215 (detail schema),
297 (signature), 573 (a second cancellation). Every request is appended to
PASTA/pedidos.jsonl: path, headers, body, validation result. The CT-e
services are answered by sefaz_cte.py beside this file, with the CT-e schema
packages of PASTA_XSD_CTE. Paths under /bancos/ (any method) are the banks'
REST/OAuth and SOAP 1.1 routes of bancos_ws.py beside this file (its
docstring tells the scenario and the record). A third listener, the good
certificate, takes a client certificate only when offered; the ports line
is then "PORTAS <certo> <errado> <opcional>". The server ends when its
standard input closes. The query of a path is no part of its service name:
".../BlocoX.asmx?op=..." is the Bloco X service of sefaz_blocox.py. The
GNRE services (".../gnreWS/services/Gnre...") are sefaz_gnre.py's, the eSocial
ones (".../Ws...LoteEventos.svc") sefaz_esocial.py's, the EFD-Reinf ones (SOAP
".../RecepcaoLoteReinf.svc" and ".../ConsultasReinf.svc"; REST POST
".../recepcao/lotes", GET ".../consulta/lotes/..." and
".../consulta/reciboevento/...") sefaz_reinf.py's, which wants the client
certificate on the optional listener too (403 without one).
"""

import base64
import gzip
import http.server
import json
import os
import socket
import socketserver
import ssl
import struct
import re
import subprocess
import sys
import tempfile
import threading
import time
import importlib
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comum_dfe import agora, local, texto  # noqa: E402

PASTA = sys.argv[1]
PASTA_XSD = sys.argv[2]
# A second package a message may also validate against (notes of the newer
# layout), tried when the first refuses it.
PASTA_XSD2 = sys.argv[3] if len(sys.argv) > 3 else ""
TRAVA = threading.Lock()
# The fault of the request being answered, for the modes that carry values.
PEDIDO = threading.local()

NS_SOAP = "http://www.w3.org/2003/05/soap-envelope"
NS_NFE = "http://www.portalfiscal.inf.br/nfe"
NS_WSDL = "http://www.portalfiscal.inf.br/nfe/wsdl/"
VER_APLIC = "SP_NFE_PL009_V4"

# Root element of a message -> its schema.
ESQUEMAS = {
    "consStatServ": "consStatServ_v4.00.xsd",
    "enviNFe": "enviNFe_v4.00.xsd",
    "consReciNFe": "consReciNFe_v4.00.xsd",
    "consSitNFe": "consSitNFe_v4.00.xsd",
    "inutNFe": "inutNFe_v4.00.xsd",
    "ConsCad": "consCad_v2.00.xsd",
    "envEvento": "envEvento_v1.00.xsd",
    "distDFeInt": "distDFeInt_v1.01.xsd",
}


def falha_do_pedido():
    return getattr(PEDIDO, "falha", {})


def validar(xml_bytes, raiz, versao=""):
    # The schema of the message's own version when there is one.
    esquema = f"{raiz}_v{versao}.xsd" if versao and os.path.exists(os.path.join(PASTA_XSD, f"{raiz}_v{versao}.xsd")) \
        else ESQUEMAS.get(raiz)
    if esquema is None:
        return False, "sem schema para " + raiz
    erro = ""
    for pasta in (PASTA_XSD, PASTA_XSD2):
        if not pasta or not os.path.exists(os.path.join(pasta, esquema)):
            continue
        r = subprocess.run(["xmllint", "--noout", "--schema", os.path.join(pasta, esquema), "-"],
                           input=xml_bytes, capture_output=True)
        if r.returncode == 0:
            return True, ""
        erro += r.stderr.decode("utf-8", "replace")
    return False, erro


# ---- services: each takes the message element and gives the answer XML ----

def status(msg, falha):
    tp_amb = texto(msg, "tpAmb")
    c_uf = texto(msg, "cUF") or "35"
    amb = "" if falha == "semTpAmb" else f"<tpAmb>{tp_amb}</tpAmb>"
    return (f'<retConsStatServ xmlns="{NS_NFE}" versao="4.00">{amb}<verAplic>{VER_APLIC}</verAplic>'
            f"<cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo><cUF>{c_uf}</cUF>"
            f"<dhRecbto>{falha_do_pedido().get('texto', '') if falha == 'dhRecbto' else agora()}</dhRecbto>"
            f"<tMed>1</tMed></retConsStatServ>")


def rejeicao_schema(raiz, erro):
    # The authority's answer to a message its schema refuses.
    if raiz == "inutNFe":
        return (f'<retInutNFe xmlns="{NS_NFE}" versao="4.00"><infInut><tpAmb>2</tpAmb><verAplic>{VER_APLIC}'
                f"</verAplic><cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo><cUF>35</cUF>"
                f"</infInut></retInutNFe>")
    if raiz == "ConsCad":
        return (f'<retConsCad xmlns="{NS_NFE}" versao="2.00"><infCons><verAplic>{VER_APLIC}</verAplic>'
                f"<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo><UF>SP</UF>"
                f"<dhCons>{agora()}</dhCons><cUF>35</cUF></infCons></retConsCad>")
    nome = {"consStatServ": "retConsStatServ", "admCscNFCe": "retAdmCscNFCe"}.get(
        raiz, "ret" + raiz[0].upper() + raiz[1:])
    return (f'<{nome} xmlns="{NS_NFE}" versao="4.00"><tpAmb>2</tpAmb><verAplic>{VER_APLIC}</verAplic>'
            f"<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo><cUF>35</cUF></{nome}>")


# The registry of the stand-in's State: CNPJ -> registrations.
CADASTRO = {
    "06157250000116": [("123456789012", "EMPRESA TESTE LTDA", "1")],
    "11222333000181": [("111111111111", "MATRIZ TESTE SA", "1"), ("222222222222", "FILIAL TESTE SA", "0")],
}


def cadastro(msg, falha):
    inf = next(no for no in msg.iter() if local(no.tag) == "infCons")
    uf, cnpj, ie, cpf = texto(inf, "UF"), texto(inf, "CNPJ"), texto(inf, "IE"), texto(inf, "CPF")
    achados = []
    for doc, regs in CADASTRO.items():
        for reg in regs:
            if (cnpj and cnpj == doc) or (ie and ie == reg[0]):
                achados.append((doc, reg))
    ident = f"<CNPJ>{cnpj}</CNPJ>" if cnpj else (f"<IE>{ie}</IE>" if ie else f"<CPF>{cpf}</CPF>")
    if not achados:
        c_stat, motivo = "259", "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF"
    else:
        c_stat, motivo = ("111", "Consulta cadastro com uma ocorrencia") if len(achados) == 1 else (
            "112", "Consulta cadastro com mais de uma ocorrencia")
    cads = "".join(
        f"<infCad><IE>{reg[0]}</IE><CNPJ>{doc}</CNPJ><UF>{uf}</UF><cSit>{reg[2]}</cSit><indCredNFe>1</indCredNFe>"
        f"<indCredCTe>4</indCredCTe><xNome>{reg[1]}</xNome><xRegApur>NORMAL - REGIME PERIODICO DE APURACAO</xRegApur>"
        f"<CNAE>4751201</CNAE><dIniAtiv>2005-03-01</dIniAtiv><dUltSit>2020-01-10</dUltSit>"
        f"<ender><xLgr>RUA TESTE</xLgr><nro>{i + 1}</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
        f"<xMun>SAO PAULO</xMun><CEP>01001000</CEP></ender></infCad>"
        for i, (doc, reg) in enumerate(achados))
    return (f'<retConsCad xmlns="{NS_NFE}" versao="2.00"><infCons><verAplic>{VER_APLIC}</verAplic>'
            f"<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><UF>{uf}</UF>{ident}<dhCons>{agora()}</dhCons>"
            f"<cUF>35</cUF>{cads}</infCons></retConsCad>")


# Security codes issued, by CNPJ root: [(id, code)].
CSCS = {}


def csc(msg, falha):
    tp_amb, ind_op, raiz = texto(msg, "tpAmb"), texto(msg, "indOp"), texto(msg, "raizCNPJ")
    lista = CSCS.setdefault(raiz, [(1, "A" * 36)])
    if ind_op == "1":
        c_stat, motivo = "150", "Consulta CSC realizada"
    elif ind_op == "2":
        lista.append((len(lista) + 1, f"N{len(lista) + 1:035d}"))
        c_stat, motivo = "151", "Solicitacao de novo CSC realizada"
    else:
        alvo = (int(texto(msg, "idCsc") or "0"), texto(msg, "codigoCsc"))
        if alvo in lista:
            lista.remove(alvo)
            c_stat, motivo = "152", "Revogacao de CSC realizada"
        else:
            c_stat, motivo = "463", "Rejeicao: CSC informado inexistente"
    dados = "" if ind_op == "3" else "".join(
        f"<dadosCsc><idCsc>{i:06d}</idCsc><codigoCsc>{c}</codigoCsc></dadosCsc>" for i, c in lista)
    return (f'<retAdmCscNFCe xmlns="{NS_NFE}" versao="1.00"><tpAmb>{tp_amb}</tpAmb><indOp>{ind_op}</indOp>'
            f"<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo>{dados}</retAdmCscNFCe>")


def conferir_csc(msg):
    # No schema is published for this message: its form is checked here.
    filhos = [local(no.tag) for no in msg]
    ind_op = texto(msg, "indOp")
    esperado = ["tpAmb", "indOp", "raizCNPJ"] + (["dadosCsc"] if ind_op == "3" else [])
    if msg.tag != "{%s}admCscNFCe" % NS_NFE or filhos != esperado or ind_op not in ("1", "2", "3"):
        return False, "admCscNFCe fora do leiaute: " + ",".join(filhos)
    if len(texto(msg, "raizCNPJ")) != 8 or (ind_op == "3" and len(texto(msg, "idCsc")) != 6):
        return False, "admCscNFCe com campo de tamanho errado"
    return True, ""


# The documents distributed to the stand-in's interested party, by NSU:
# (schema, document).
CHAVE_DIST = "35261206157250000116550010000000071000000070"
DIST_CNPJ = "06157250000116"
DISTRIBUIDOS = [
    ("resNFe_v1.01.xsd",
     f'<resNFe xmlns="{NS_NFE}" versao="1.01"><chNFe>{CHAVE_DIST}</chNFe><CNPJ>11222333000181</CNPJ>'
     f"<xNome>FORNECEDOR TESTE SA</xNome><IE>111111111111</IE><dhEmi>2026-12-20T10:00:00-03:00</dhEmi>"
     f"<tpNF>1</tpNF><vNF>150.00</vNF><digVal>ZGlnZXN0ZGlnZXN0ZGlnZXN0ZGk=</digVal>"
     f"<dhRecbto>2026-12-20T10:00:05-03:00</dhRecbto><nProt>135260000000071</nProt><cSitNFe>1</cSitNFe></resNFe>"),
    ("resEvento_v1.01.xsd",
     f'<resEvento xmlns="{NS_NFE}" versao="1.01"><cOrgao>35</cOrgao><CNPJ>11222333000181</CNPJ>'
     f"<chNFe>{CHAVE_DIST}</chNFe><dhEvento>2026-12-21T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
     f"<nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento><dhRecbto>2026-12-21T09:00:03-03:00</dhRecbto>"
     f"<nProt>135260000000072</nProt></resEvento>"),
    ("procNFe_v4.00.xsd",
     f'<nfeProc xmlns="{NS_NFE}" versao="4.00"><NFe><infNFe Id="NFe{CHAVE_DIST}" versao="4.00"><ide><cUF>35</cUF>'
     f"<tpNF>1</tpNF><dhEmi>2026-12-20T10:00:00-03:00</dhEmi></ide><emit><CNPJ>11222333000181</CNPJ>"
     f"<xNome>FORNECEDOR TESTE SA</xNome><IE>111111111111</IE></emit><total><ICMSTot><vNF>150.00</vNF></ICMSTot>"
     f"</total></infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>{CHAVE_DIST}</chNFe>"
     f"<dhRecbto>2026-12-20T10:00:05-03:00</dhRecbto><nProt>135260000000071</nProt><digVal>ZGln</digVal>"
     f"<cStat>100</cStat></infProt></protNFe></nfeProc>"),
    ("procEventoNFe_v1.00.xsd",
     f'<procEventoNFe xmlns="{NS_NFE}" versao="1.00"><evento versao="1.00"><infEvento '
     f'Id="ID110111{CHAVE_DIST}01"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>'
     f"<chNFe>{CHAVE_DIST}</chNFe><dhEvento>2026-12-21T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
     f'<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao="1.00"><descEvento>Cancelamento'
     f"</descEvento><nProt>135260000000071</nProt><xJust>Cancelamento de teste da distribuicao</xJust></detEvento>"
     f'</infEvento></evento><retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><cOrgao>35</cOrgao>'
     f"<cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>{CHAVE_DIST}</chNFe>"
     f"<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-21T09:00:03-03:00</dhRegEvento>"
     f"<nProt>135260000000072</nProt></infEvento></retEvento></procEventoNFe>"),
    # Of another family: not one of the NF-e documents.
    ("procCTe_v4.00.xsd", '<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"/>'),
]


def doc_zip(documento, dano=""):
    # The Base64 of the gzipped document, or of it damaged.
    dados = documento.encode("utf-8")
    if dano == "naoGzip":
        return base64.b64encode(dados).decode()
    comprimido = gzip.compress(dados)
    if dano == "gzipTruncado":
        return base64.b64encode(comprimido[:len(comprimido) // 2]).decode()
    texto_b64 = base64.b64encode(comprimido).decode()
    if dano == "base64Invalido":
        # A character lost and others outside the alphabet: every byte after
        # it decodes shifted.
        return texto_b64[:9] + "%%" + texto_b64[10:]
    return texto_b64


def distribuicao(msg, falha, opcoes=None, registro=None):
    opcoes = opcoes or {}
    tp_amb = texto(msg, "tpAmb")
    cnpj = texto(msg, "CNPJ")
    maximo = len(DISTRIBUIDOS) if cnpj == DIST_CNPJ else 0
    ult = texto(msg, "ultNSU")
    nsu = texto(msg, "NSU")
    chave = texto(msg, "chNFe")
    if nsu:
        escolhidos = [int(nsu)] if 1 <= int(nsu) <= maximo else []
    elif chave:
        escolhidos = [3] if maximo and chave == CHAVE_DIST else []
    else:
        escolhidos = list(range(int(ult or "0") + 1, maximo + 1))
    ultimo = escolhidos[-1] if escolhidos else int(ult or "0")
    danificado = int(opcoes.get("nsu", 0)) if falha == "docZipDanificado" else 0
    zips = ""
    for n in escolhidos:
        conteudo = doc_zip(DISTRIBUIDOS[n - 1][1], opcoes.get("forma", "") if n == danificado else "")
        if n == danificado and registro is not None:
            registro["docZipDanificado"] = conteudo
        zips += f'<docZip NSU="{n:015d}" schema="{DISTRIBUIDOS[n - 1][0]}">{conteudo}</docZip>'
    c_stat, motivo = ("138", "Documento localizado") if escolhidos else ("137", "Nenhum documento localizado")
    lote = f"<loteDistDFeInt>{zips}</loteDistDFeInt>" if zips else ""
    return (f'<retDistDFeInt xmlns="{NS_NFE}" versao="1.01"><tpAmb>{tp_amb}</tpAmb><verAplic>1.4.0</verAplic>'
            f"<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><dhResp>{agora()}</dhResp>"
            f"<ultNSU>{ultimo:015d}</ultNSU><maxNSU>{maximo:015d}</maxNSU>{lote}</retDistDFeInt>")


def assinatura_confere(corpo_texto, raiz, elemento_assinado):
    # The signed element as it came, byte for byte: a re-serialised copy
    # would not keep the digest.
    achado = re.search(r"<%s[ >].*?</%s>" % (raiz, raiz), corpo_texto, re.S)
    if not achado:
        return False, "documento assinado ausente"
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(achado.group(0))
        nome = f.name
    try:
        r = subprocess.run(["xmlsec1", "--verify", "--id-attr:Id", elemento_assinado,
                            "--trusted-pem", os.path.join(PASTA, "clientes.pem"), nome], capture_output=True)
        return r.returncode == 0, r.stderr.decode("utf-8", "replace")
    finally:
        os.unlink(nome)


# Ranges voided so far: (CNPJ, mod, serie, ano, first, last).
INUTILIZADAS = set()
PROTOCOLOS = [135260000000100]


def novo_protocolo():
    with TRAVA:
        PROTOCOLOS[0] += 1
        return str(PROTOCOLOS[0])


def inutilizacao(msg, falha, corpo_texto=""):
    inf = next(no for no in msg.iter() if local(no.tag) == "infInut")
    campos = {n: texto(inf, n) for n in ("tpAmb", "cUF", "ano", "CNPJ", "CPF", "mod", "serie", "nNFIni", "nNFFin")}
    doc = campos["CNPJ"] or campos["CPF"]
    cab = f"<tpAmb>{campos['tpAmb']}</tpAmb><verAplic>{VER_APLIC}</verAplic>"
    ok, erro = assinatura_confere(corpo_texto, "inutNFe", "infInut")
    if not ok:
        return (f'<retInutNFe xmlns="{NS_NFE}" versao="4.00"><infInut>{cab}<cStat>297</cStat>'
                f"<xMotivo>Rejeicao: Assinatura difere do calculado</xMotivo><cUF>{campos['cUF']}</cUF></infInut>"
                f"</retInutNFe>")
    faixa = (doc, campos["mod"], campos["serie"], campos["ano"], campos["nNFIni"], campos["nNFFin"])
    with TRAVA:
        repetida = faixa in INUTILIZADAS
        INUTILIZADAS.add(faixa)
    if repetida:
        return (f'<retInutNFe xmlns="{NS_NFE}" versao="4.00"><infInut>{cab}<cStat>563</cStat>'
                f"<xMotivo>Rejeicao: Ja existe pedido de Inutilizacao com a mesma faixa de inutilizacao</xMotivo>"
                f"<cUF>{campos['cUF']}</cUF></infInut></retInutNFe>")
    prot = novo_protocolo()
    ident = f"<CNPJ>{doc}</CNPJ>" if campos["CNPJ"] else f"<CPF>{doc}</CPF>"
    return (f'<retInutNFe xmlns="{NS_NFE}" versao="4.00"><infInut Id="ID{prot}">{cab}<cStat>102</cStat>'
            f"<xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>{campos['cUF']}</cUF>"
            f"<ano>{campos['ano']}</ano>{ident}<mod>{campos['mod']}</mod><serie>{campos['serie']}</serie>"
            f"<nNFIni>{campos['nNFIni']}</nNFIni><nNFFin>{campos['nNFFin']}</nNFFin><dhRecbto>{agora()}</dhRecbto>"
            f"<nProt>{prot}</nProt></infInut></retInutNFe>")


# Authorised notes by key: {"nProt", "cStat", "digVal", "dhRecbto", "xml"};
# numbers in use: (CNPJ, mod, serie, nNF) -> key; receipts: nRec -> protocols.
NOTAS = {}
NUMEROS = {}
RECIBOS = {}


def protocolo(chave, c_stat, motivo, tp_amb, dig_val="", n_prot=""):
    prot_id = f' Id="ID{n_prot}"' if n_prot else ""
    extra = (f"<dhRecbto>{agora()}</dhRecbto>" + (f"<nProt>{n_prot}</nProt>" if n_prot else "") +
             (f"<digVal>{dig_val}</digVal>" if dig_val else ""))
    return (f'<protNFe versao="4.00"><infProt{prot_id}><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
            f"<chNFe>{chave}</chNFe>{extra}<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo></infProt></protNFe>")


def autorizar_nota(nfe, bruto, tp_amb, falha):
    inf = next(no for no in nfe.iter() if local(no.tag) == "infNFe")
    chave = inf.get("Id", "")[3:]
    dig_val = texto(nfe, "DigestValue")
    ok, _ = assinatura_confere(bruto, "NFe", "infNFe")
    if not ok:
        return protocolo(chave, "297", "Rejeicao: Assinatura difere do calculado", tp_amb)
    emit = next(no for no in inf if local(no.tag) == "emit")
    ide = next(no for no in inf if local(no.tag) == "ide")
    numero = (texto(emit, "CNPJ") or texto(emit, "CPF"), texto(ide, "mod"), texto(ide, "serie"), texto(ide, "nNF"))
    with TRAVA:
        if chave in NOTAS:
            return protocolo(chave, "204", "Rejeicao: Duplicidade de NF-e", tp_amb)
        if NUMEROS.get(numero, chave) != chave:
            return protocolo(chave, "539", f"Rejeicao: Duplicidade de NF-e, com diferenca na Chave de Acesso "
                                           f"[chNFe: {NUMEROS[numero]}]", tp_amb)
    n_prot = novo_protocolo()
    c_stat, motivo = ("150", "Autorizado o uso da NF-e, autorizacao fora de prazo") if falha == "foraDePrazo" \
        else ("100", "Autorizado o uso da NF-e")
    prot = protocolo(chave, c_stat, motivo, tp_amb, dig_val, n_prot)
    with TRAVA:
        NOTAS[chave] = {"prot": prot, "cStat": c_stat}
        NUMEROS[numero] = chave
    return prot


def autorizacao(msg, falha, corpo_texto=""):
    tp_amb = texto(msg, "tpAmb") or "2"
    c_uf = "35"
    notas = [no for no in msg if local(no.tag) == "NFe"]
    brutos = re.findall(r"<NFe[ >].*?</NFe>", corpo_texto, re.S)
    if notas:
        tp_amb = texto(notas[0], "tpAmb") or tp_amb
        c_uf = texto(notas[0], "cUF") or c_uf
    protocolos = [autorizar_nota(n, b, tp_amb, falha) for n, b in zip(notas, brutos)]
    if falha == "outraChave":
        protocolos = [re.sub(r"<chNFe>\d*</chNFe>", f"<chNFe>{falha_do_pedido().get('chave', '')}</chNFe>", p)
                      for p in protocolos]
    amb = "" if falha == "semTpAmb" else f"<tpAmb>{tp_amb}</tpAmb>"
    cab = f'<retEnviNFe xmlns="{NS_NFE}" versao="4.00">{amb}<verAplic>{VER_APLIC}</verAplic>'
    if texto(msg, "indSinc") == "1":
        return (cab + f"<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>{c_uf}</cUF>"
                f"<dhRecbto>{agora()}</dhRecbto>{''.join(protocolos)}</retEnviNFe>")
    n_rec = "35" + novo_protocolo()[-13:]
    with TRAVA:
        RECIBOS[n_rec] = protocolos
    return (cab + f"<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>{c_uf}</cUF>"
            f"<dhRecbto>{agora()}</dhRecbto><infRec><nRec>{n_rec}</nRec><tMed>1</tMed></infRec></retEnviNFe>")


def recibo(msg, falha):
    tp_amb, n_rec = texto(msg, "tpAmb"), texto(msg, "nRec")
    if falha == "outroRecibo":
        n_rec = falha_do_pedido().get("recibo", "")
    cab = (f'<retConsReciNFe xmlns="{NS_NFE}" versao="4.00"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
           f"<nRec>{n_rec}</nRec>")
    if falha == "sempre105":
        return cab + "<cStat>105</cStat><xMotivo>Lote em processamento</xMotivo><cUF>35</cUF></retConsReciNFe>"
    with TRAVA:
        protocolos = RECIBOS.get(n_rec)
    if protocolos is None:
        return cab + "<cStat>106</cStat><xMotivo>Lote nao localizado</xMotivo><cUF>35</cUF></retConsReciNFe>"
    return (cab + f"<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>"
            f"<dhRecbto>{agora()}</dhRecbto>{''.join(protocolos)}</retConsReciNFe>")


def consulta(msg, falha):
    tp_amb, chave = texto(msg, "tpAmb"), texto(msg, "chNFe")
    if falha == "outraChave":
        chave = falha_do_pedido().get("chave", "")
    cab = f'<retConsSitNFe xmlns="{NS_NFE}" versao="4.00"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
    with TRAVA:
        nota = NOTAS.get(chave)
    if nota is None:
        return (cab + "<cStat>217</cStat><xMotivo>Rejeicao: NF-e nao consta na base de dados da SEFAZ</xMotivo>"
                f"<cUF>35</cUF><dhRecbto>{agora()}</dhRecbto><chNFe>{chave}</chNFe></retConsSitNFe>")
    motivo = "Autorizado o uso da NF-e" if nota["cStat"] == "100" else "Autorizado o uso da NF-e, autorizacao fora de prazo"
    c_stat = nota["cStat"]
    if nota.get("cancelada"):
        c_stat, motivo = "101", "Cancelamento de NF-e homologado"
    with TRAVA:
        procs = "".join(EVENTOS.get(chave, []))
    return (cab + f"<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><cUF>35</cUF>"
            f"<dhRecbto>{agora()}</dhRecbto><chNFe>{chave}</chNFe>{nota['prot']}{procs}</retConsSitNFe>")


# Processed events by key, in the order they were registered.
EVENTOS = {}


def esquema_evento(codigo):
    # The event's own schema; one package spells a name with a blank.
    for pasta in (PASTA_XSD2, PASTA_XSD):
        if not pasta:
            continue
        for nome in (f"e{codigo}_v1.00.xsd", f"e{codigo}_v1.00 .xsd"):
            if os.path.exists(os.path.join(pasta, nome)):
                return os.path.join(pasta, nome)
    return None


def detalhe_valido(evento_bruto, codigo):
    achado = re.search(r"<detEvento[ >].*?</detEvento>", evento_bruto, re.S)
    esquema = esquema_evento(codigo)
    if not achado or esquema is None:
        return False, "sem detEvento ou schema para " + codigo
    det = achado.group(0)
    det = re.sub(r"^<detEvento", f'<detEvento xmlns="{NS_NFE}"', det, count=1) if "xmlns=" not in det.split(">", 1)[0] else det
    r = subprocess.run(["xmllint", "--noout", "--schema", esquema, "-"], input=det.encode("utf-8"), capture_output=True)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def evento_assinado(evento_bruto):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(evento_bruto)
        nome = f.name
    try:
        r = subprocess.run(["xmlsec1", "--verify", "--id-attr:Id", "infEvento",
                            "--trusted-pem", os.path.join(PASTA, "clientes.pem"), nome], capture_output=True)
        return r.returncode == 0
    finally:
        os.unlink(nome)


def eventos(msg, falha, corpo_texto=""):
    tp_amb = "2"
    brutos = re.findall(r"<evento[ >].*?</evento>", corpo_texto, re.S)
    rets = []
    for bruto in brutos:
        ev = ET.fromstring(bruto.encode("utf-8")) if "xmlns=" in bruto.split(">", 1)[0] else \
            ET.fromstring(bruto.replace("<evento", f'<evento xmlns="{NS_NFE}"', 1).encode("utf-8"))
        chave, codigo, seq = texto(ev, "chNFe"), texto(ev, "tpEvento"), texto(ev, "nSeqEvento")
        tp_amb, c_orgao = texto(ev, "tpAmb") or tp_amb, texto(ev, "cOrgao")
        valido, _ = detalhe_valido(bruto, codigo)
        n_prot = ""
        with TRAVA:
            nota = NOTAS.get(chave)
        cancela = codigo in ("110111", "110112")
        if not valido:
            c_stat, motivo = "215", "Rejeicao: Falha no schema XML"
        elif not evento_assinado(bruto):
            c_stat, motivo = "297", "Rejeicao: Assinatura difere do calculado"
        elif cancela and nota is not None and nota.get("cancelada"):
            c_stat, motivo = "573", "Rejeicao: Duplicidade de Evento"
        elif nota is None:
            c_stat, motivo = "136", "Evento registrado, mas nao vinculado a NF-e"
        elif cancela and falha == "foraDePrazo":
            c_stat, motivo = "155", "Cancelamento de NF-e homologado fora de prazo"
        else:
            c_stat, motivo = "135", "Evento registrado e vinculado a NF-e"
        if c_stat in ("135", "136", "155"):
            n_prot = novo_protocolo()
        eco = falha_do_pedido().get("chave", "") if falha == "outraChave" else chave
        ret = (f'<retEvento versao="1.00"><infEvento><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
               f"<cOrgao>{c_orgao}</cOrgao><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><chNFe>{eco}</chNFe>"
               f"<tpEvento>{codigo}</tpEvento><nSeqEvento>{seq}</nSeqEvento>"
               + (f"<dhRegEvento>{agora()}</dhRegEvento><nProt>{n_prot}</nProt>" if n_prot else "")
               + "</infEvento></retEvento>")
        rets.append(ret)
        if n_prot and nota is not None:
            proc = f'<procEventoNFe versao="1.00" xmlns="{NS_NFE}">{bruto}{ret}</procEventoNFe>'
            with TRAVA:
                EVENTOS.setdefault(chave, []).append(proc)
                if cancela:
                    nota["cancelada"] = True
    return (f'<retEnvEvento xmlns="{NS_NFE}" versao="1.00"><idLote>{texto(msg, "idLote")}</idLote>'
            f"<tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic><cOrgao>35</cOrgao><cStat>128</cStat>"
            f"<xMotivo>Lote de Evento Processado</xMotivo>{''.join(rets)}</retEnvEvento>")


# Service (last part of the path) -> (WSDL name, answer element, handler).
SERVICOS = {
    "nfestatusservico4": ("NFeStatusServico4", "nfeResultMsg", status),
    "cadconsultacadastro4": ("CadConsultaCadastro4", "nfeResultMsg", cadastro),
    "cscnfce": ("CscNFCe", "admCscNFCeResult", csc),
    "nfeinutilizacao4": ("NFeInutilizacao4", "nfeResultMsg", inutilizacao),
    "nfeautorizacao4": ("NFeAutorizacao4", "nfeResultMsg", autorizacao),
    "nferetautorizacao4": ("NFeRetAutorizacao4", "nfeResultMsg", recibo),
    "nfeconsultaprotocolo4": ("NFeConsultaProtocolo4", "nfeResultMsg", consulta),
    "nfedistribuicaodfe": ("NFeDistribuicaoDFe", "nfeDistDFeInteresseResult", distribuicao),
    "nferecepcaoevento4": ("NFeRecepcaoEvento4", "nfeResultMsg", eventos),
}


# Envelope forms by name ("envelope" mode): the start of the envelope and its
# body, the result element's start and end tags ({e} its name, {ns} its
# namespace), and the end.
FORMAS_ENVELOPE = {
    "": ('<soap:Envelope xmlns:soap="{soap}" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
         'xmlns:xsd="http://www.w3.org/2001/XMLSchema"><soap:Body>',
         '<{e} xmlns="{ns}">', '</{e}>', '</soap:Body></soap:Envelope>'),
    # Pretty-printed: line breaks and indentation inside the tags.
    "quebraDeLinha": ('<soap:Envelope\n    xmlns:soap="{soap}">\n  <soap:Body>\n    ',
                      '<{e}\n        xmlns="{ns}"\n    >', '</{e}\n    >', '\n  </soap:Body>\n</soap:Envelope>\n'),
    "tabulacao": ('<soap:Envelope\txmlns:soap="{soap}">\t<soap:Body>', '<{e}\txmlns="{ns}">', '</{e}\t>',
                  '</soap:Body></soap:Envelope>'),
    # Other prefixes, the result's own with a line break before its
    # declaration.
    "outrosPrefixos": ('<env:Envelope xmlns:env="{soap}"><env:Header/><env:Body>', '<ns2:{e}\r\n xmlns:ns2="{ns}">',
                       '</ns2:{e}>', '</env:Body></env:Envelope>'),
    # The envelope in the default namespace.
    "semPrefixo": ('<Envelope xmlns="{soap}"><Body>', '<{e} xmlns="{ns}">', '</{e}>', '</Body></Envelope>'),
    # Comments, one of them holding an old result element.
    "comentarios": ('<!-- gerado por proxy --><soap:Envelope xmlns:soap="{soap}"><soap:Body>'
                    '<!-- <{e}>resposta antiga</{e}> -->', '<{e} xmlns="{ns}"><!-- inicio -->', '</{e}>',
                    '</soap:Body></soap:Envelope>'),
    # No result element at all.
    "semResultado": ('<soap:Envelope xmlns:soap="{soap}"><soap:Body>', '<outraResposta xmlns="{ns}">',
                     '</outraResposta>', '</soap:Body></soap:Envelope>'),
    # A header whose CDATA text looks like a result element.
    "cdata": ('<soap:Envelope xmlns:soap="{soap}"><soap:Header><eco xmlns="urn:eco"><![CDATA[<{e}>eco</{e}>]]>'
              '</eco></soap:Header><soap:Body>', '<{e} xmlns="{ns}">', '</{e}>', '</soap:Body></soap:Envelope>'),
}


def carregar_modulo(nome):
    """The Python module of that file name beside this file, loaded."""
    pasta = os.path.dirname(os.path.abspath(__file__))
    if pasta not in sys.path:
        sys.path.insert(0, pasta)
    return importlib.import_module(nome[:-3])


def carregar_rotas_nfse():
    """The NFS-e route modules beside this file, longest prefix first."""
    rotas = []
    pasta = os.path.dirname(os.path.abspath(__file__))
    for nome in sorted(os.listdir(pasta)):
        if not (nome.startswith("nfse_") and nome.endswith(".py")):
            continue
        modulo = carregar_modulo(nome)
        if hasattr(modulo, "iniciar"):
            modulo.iniciar(PASTA, PASTA_XSD)
        rotas.append((modulo.PREFIXO, modulo.tratar))
    rotas.sort(key=lambda r: -len(r[0]))
    return rotas


ROTAS_NFSE = carregar_rotas_nfse()


def carregar_rotas_cte():
    """The CT-e routes beside this file, handed the CT-e schema packages."""
    modulo = carregar_modulo("sefaz_cte.py")
    modulo.iniciar(PASTA, sys.argv[4] if len(sys.argv) > 4 else "")
    return modulo


CTE = carregar_rotas_cte()


def carregar_rotas_mdfe():
    """The MDF-e routes beside this file, handed the MDF-e schema packages."""
    modulo = carregar_modulo("sefaz_mdfe.py")
    modulo.iniciar(PASTA, sys.argv[5] if len(sys.argv) > 5 else "")
    return modulo


MDFE = carregar_rotas_mdfe()


def carregar_rotas(nome):
    """The routes of that file beside this file, started on this folder."""
    modulo = carregar_modulo(nome)
    modulo.iniciar(PASTA)
    return modulo


BANCOS = carregar_rotas("bancos_ws.py")
BPE = carregar_rotas("sefaz_bpe.py")
BLOCOX = carregar_rotas("sefaz_blocox.py")
GNRE = carregar_rotas("sefaz_gnre.py")
ESOCIAL = carregar_rotas("sefaz_esocial.py")
REINF = carregar_rotas("sefaz_reinf.py")


def envelope(wsdl, elemento, conteudo, forma=""):
    inicio, abre, fecha, fim = (t.format(soap=NS_SOAP, e=elemento, ns=NS_WSDL + wsdl) for t in FORMAS_ENVELOPE[forma])
    return f'<?xml version="1.0" encoding="utf-8"?>{inicio}{abre}{conteudo}{fecha}{fim}'.encode("utf-8")


class Tratador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        super().setup()
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def responder(self, codigo, corpo, tipo="application/soap+xml; charset=utf-8"):
        if self.responder_sem_limite(getattr(PEDIDO, "falha", {}), tipo):
            return
        try:
            self.send_response(codigo)
            self.send_header("Content-Type", tipo)
            self.send_header("Content-Length", str(len(corpo)))
            self.end_headers()
            self.wfile.write(corpo)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def responder_lixo(self, modo):
        """The answers that are not the service's message; True when one was sent."""
        if modo == "vazio200":
            self.responder(200, b"", "text/xml; charset=utf-8")
        elif modo == "html503":
            self.responder(200, RESPOSTA_HTML_503, "text/html; charset=utf-8")
        elif modo == "naoXml":
            self.responder(200, b"servico temporariamente indisponivel; tente mais tarde\r\n",
                           "text/plain; charset=utf-8")
        elif modo == "outroElemento":
            self.responder(200, RESPOSTA_OUTRO_ELEMENTO)
        elif modo == "http500SemFalha":
            self.responder(500, RESPOSTA_500_SEM_FALHA, "text/xml; charset=utf-8")
        elif modo == "faultSoap":
            self.responder(500, RESPOSTA_FAULT_SOAP11, "text/xml; charset=utf-8")
        elif modo == "jsonSemMensagem":
            self.responder(200, RESPOSTA_JSON_SEM_MENSAGEM, "application/json")
        elif modo == "redirecionar":
            try:
                self.send_response(302)
                self.send_header("Location", "file:///etc/passwd")
                self.send_header("Content-Length", "0")
                self.end_headers()
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                pass
        else:
            return False
        return True

    def responder_sem_limite(self, falha, tipo="text/xml; charset=utf-8"):
        """The endless and the huge answers; True when the fault was one of them."""
        modo = falha.get("modo", "")
        if modo not in ("semFim", "grande"):
            return False
        tamanho = int(falha.get("bytes", 100 << 20)) if modo == "grande" else 0
        bloco = b"<lixo>" + b"x" * 65000 + b"</lixo>"
        try:
            self.send_response(200)
            self.send_header("Content-Type", tipo)
            if tamanho:
                self.send_header("Content-Length", str(tamanho))
            else:
                self.send_header("Connection", "close")
            self.end_headers()
            enviados = 0
            while not tamanho or enviados < tamanho:
                pedaco = bloco if not tamanho else bloco[:tamanho - enviados]
                self.wfile.write(pedaco)
                enviados += len(pedaco)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass
        self.close_connection = True
        return True

    def eco_nfse(self):
        tamanho = int(self.headers.get("Content-Length", "0") or "0")
        corpo = self.rfile.read(tamanho) if tamanho else b""
        falha = self.falha_do_servico("nfse")
        if self.responder_sem_limite(falha):
            return
        # The route still sees the request (its record, its state); what goes back is the fault.
        lixo = falha.get("modo", "")
        for prefixo, tratar in ROTAS_NFSE:
            if self.path.startswith(prefixo):
                try:
                    codigo, resposta, tipo = tratar(self, self.command, corpo)
                except Exception as e:  # a module's fault answers 500, named
                    codigo, resposta, tipo = 500, repr(e).encode("utf-8"), "text/plain"
                with TRAVA:
                    with open(os.path.join(PASTA, "pedidos.jsonl"), "a", encoding="utf-8") as f:
                        f.write(json.dumps({"caminho": self.path, "servico": "nfse", "metodo": self.command,
                                            "rota": prefixo, "tipo": self.headers.get("Content-Type", ""),
                                            "corpo": corpo.decode("utf-8", "replace"), "codigo": codigo}) + "\n")
                if not self.responder_lixo(lixo):
                    self.responder(codigo, resposta, tipo)
                return
        registro = {"caminho": self.path, "servico": "nfse", "metodo": self.command,
                    "cabecalhos": [f"{k}: {v}" for k, v in self.headers.items()],
                    "tipo": self.headers.get("Content-Type", ""),
                    "corpo": corpo.decode("utf-8", "replace"),
                    "corpo_b64": base64.b64encode(corpo).decode()}
        try:
            with open(os.path.join(PASTA, "nfse.json"), encoding="utf-8") as f:
                escolha = json.load(f)
        except FileNotFoundError:
            escolha = {}
        with TRAVA:
            with open(os.path.join(PASTA, "pedidos.jsonl"), "a", encoding="utf-8") as f:
                f.write(json.dumps(registro) + "\n")
        resposta = base64.b64decode(escolha["corpo_b64"]) if "corpo_b64" in escolha else (
            b'<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">'
            b'<s:Body/></s:Envelope>')
        if self.responder_lixo(lixo):
            return
        self.responder(int(escolha.get("codigo", 200)), resposta, escolha.get("tipo", "text/xml; charset=utf-8"))

    def falha_do_servico(self, nome):
        """The fault falhas.json asks of the service, also kept for its module."""
        try:
            with open(os.path.join(PASTA, "falhas.json"), encoding="utf-8") as f:
                falha = json.load(f).get(nome, {})
        except FileNotFoundError:
            falha = {}
        PEDIDO.falha = falha
        return falha

    def gravar_pedido(self, registro):
        with TRAVA:
            with open(os.path.join(PASTA, "pedidos.jsonl"), "a", encoding="utf-8") as f:
                f.write(json.dumps(registro) + "\n")

    def atrasar_ou_cortar(self, modo, falha):
        """The delay and reset faults; True when the connection was cut."""
        if modo == "atraso":
            time.sleep(float(falha.get("segundos", 1)))
        if modo == "reset":
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.close_connection = True
            self.connection.close()
            return True
        return False

    def reinf(self, nome):
        tamanho = int(self.headers.get("Content-Length", "0") or "0")
        corpo = self.rfile.read(tamanho) if tamanho else b""
        # The service wants the client certificate on every route.
        certificado = bool(self.connection.getpeercert())
        registro = {"caminho": self.path, "servico": nome, "metodo": self.command,
                    "cabecalhos": [f"{k}: {v}" for k, v in self.headers.items()],
                    "tipo": self.headers.get("Content-Type", ""), "corpo": corpo.decode("utf-8", "replace"),
                    "certificadoCliente": certificado}
        falha = self.falha_do_servico(nome)
        if not certificado:
            codigo, resposta, tipo = 403, b"certificado do cliente ausente", "text/plain; charset=utf-8"
        else:
            try:
                codigo, resposta, tipo = REINF.tratar(nome, self.command, self.path, corpo, registro, falha)
            except Exception as e:  # a request the stand-in cannot read
                registro["falha"] = repr(e)
                codigo, resposta, tipo = 400, b"requisicao invalida", "text/plain; charset=utf-8"
        registro.setdefault("codigo", codigo)
        self.gravar_pedido(registro)
        if self.atrasar_ou_cortar(falha.get("modo", ""), falha) or self.responder_lixo(falha.get("modo", "")):
            return
        self.responder(codigo, resposta, tipo)

    def do_GET(self):
        PEDIDO.falha = {}
        nome = REINF.rota(self.command, self.path)
        if nome:
            self.reinf(nome)
            return
        if self.path.startswith(BANCOS.PREFIXO):
            BANCOS.tratar(self)
            return
        if not self.path.startswith("/nfse/"):
            self.send_error(501, "Unsupported method (%r)" % self.command)
            return
        self.eco_nfse()

    def do_PUT(self):
        self.do_GET()

    def do_DELETE(self):
        self.do_GET()

    def do_PATCH(self):
        self.do_GET()

    def do_POST(self):
        PEDIDO.falha = {}
        nome = REINF.rota(self.command, self.path)
        if nome:
            self.reinf(nome)
            return
        if self.path.startswith(BANCOS.PREFIXO):
            BANCOS.tratar(self)
            return
        if self.path.startswith("/nfse/"):
            self.eco_nfse()
            return
        tamanho = int(self.headers.get("Content-Length", "0") or "0")
        corpo = self.rfile.read(tamanho) if tamanho else b""
        nome = self.path.split("?", 1)[0].rstrip("/").rsplit("/", 1)[-1].lower()
        if nome.endswith(".asmx"):
            nome = nome[:-5]
        registro = {"caminho": self.path, "servico": nome,
                    "cabecalhos": [f"{k}: {v}" for k, v in self.headers.items()],
                    "corpo": corpo.decode("utf-8", "replace")}
        falha = self.falha_do_servico(nome)
        modo = falha.get("modo", "")

        servico = SERVICOS.get(nome)
        resposta, codigo = None, 200
        if nome in CTE.SERVICOS or nome in MDFE.SERVICOS or nome in BPE.SERVICOS or nome in BLOCOX.SERVICOS \
                or nome in GNRE.SERVICOS or nome in ESOCIAL.SERVICOS:
            try:
                rotas = CTE if nome in CTE.SERVICOS else MDFE if nome in MDFE.SERVICOS else \
                    BPE if nome in BPE.SERVICOS else BLOCOX if nome in BLOCOX.SERVICOS else \
                    ESOCIAL if nome in ESOCIAL.SERVICOS else GNRE
                resposta = rotas.tratar(nome, corpo, registro, falha)
            except Exception as e:  # a request the stand-in cannot read
                registro["falha"] = repr(e)
                resposta, codigo = b"requisicao invalida", 400
        elif servico is None:
            resposta, codigo = b"servico desconhecido", 404
        else:
            try:
                env = ET.fromstring(corpo)
                cabecalho = next((no for no in env if local(no.tag) == "Header"), None)
                if cabecalho is not None and len(cabecalho):
                    registro["cabecalho"] = {local(no.tag): (no.text or "") for no in cabecalho[0]}
                corpo_soap = next(no for no in env if local(no.tag) == "Body")
                elemento = list(corpo_soap)[0]
                registro["elemento"] = local(elemento.tag)
                registro["namespace"] = elemento.tag[1:].split("}", 1)[0] if elemento.tag.startswith("{") else ""
                texto_msg = corpo.decode("utf-8", "replace")
                if local(elemento.tag) == "nfeDadosMsgZip":
                    # Base64 of the gzipped message, its declaration first.
                    texto_msg = gzip.decompress(base64.b64decode(elemento.text or "")).decode("utf-8")
                    msg = ET.fromstring(texto_msg.encode("utf-8"))
                else:
                    msg = list(elemento)[0]
                # Mato Grosso's form: consultaCadastro/nfeDadosMsg/ConsCad.
                if local(msg.tag) == "nfeDadosMsg":
                    registro["embrulho"] = "nfeDadosMsg"
                    msg = list(msg)[0]
                raiz = local(msg.tag)
                msg_bytes = ET.tostring(msg, encoding="utf-8")
                if raiz == "admCscNFCe":
                    valido, erro = conferir_csc(msg)
                else:
                    valido, erro = validar(msg_bytes, raiz, msg.get("versao", ""))
                registro.update({"mensagem": raiz, "valido": valido, "erro": erro})
                if not valido:
                    conteudo = rejeicao_schema(raiz, erro)
                elif servico[2] in (inutilizacao, autorizacao, eventos):
                    conteudo = servico[2](msg, modo, texto_msg)
                elif servico[2] is distribuicao:
                    conteudo = distribuicao(msg, modo, falha, registro)
                else:
                    conteudo = servico[2](msg, modo)
                forma = falha.get("forma", "") if modo == "envelope" else ""
                resposta = envelope(servico[0], servico[1], conteudo, forma)
            except Exception as e:  # a request the stand-in cannot read
                registro["falha"] = repr(e)
                resposta, codigo = b"requisicao invalida", 400
        self.gravar_pedido(registro)

        if self.atrasar_ou_cortar(modo, falha) or self.responder_lixo(modo):
            return
        if modo == "vazio":
            resposta = b""
        if modo == "http500":
            codigo = 500
            resposta = (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
                        f"<soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
                        f'<soap:Text xml:lang="pt">Erro interno</soap:Text></soap:Reason></soap:Fault></soap:Body>'
                        f"</soap:Envelope>").encode("utf-8")
        # SOAP 1.1 services answer in their own media type.
        self.responder(codigo, resposta, *(["text/xml; charset=utf-8"] if nome in ESOCIAL.SERVICOS else []))


# What a proxy or a server in trouble sends instead of the service's answer.
RESPOSTA_HTML_503 = (b"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\r\n<html><head>\r\n"
                     b"<title>503 Service Unavailable</title>\r\n</head><body>\r\n<h1>Service Unavailable</h1>\r\n"
                     b"<p>The server is temporarily unable to service your request.<br>\r\n</p>\r\n</body></html>\r\n")
RESPOSTA_OUTRO_ELEMENTO = (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
                           f'<outraOperacaoResult xmlns="http://www.portalfiscal.inf.br/outro"><retOutro><cStat>100'
                           f"</cStat><xMotivo>Autorizado</xMotivo></retOutro></outraOperacaoResult></soap:Body>"
                           f"</soap:Envelope>").encode("utf-8")

NS_SOAP11 = "http://schemas.xmlsoap.org/soap/envelope/"
# A server error whose envelope carries no fault: nothing says what failed.
RESPOSTA_500_SEM_FALHA = (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP11}"><soap:Body>'
                          f"<erro><codigo>500</codigo><descricao>Internal Server Error</descricao></erro>"
                          f"</soap:Body></soap:Envelope>").encode("utf-8")
RESPOSTA_FAULT_SOAP11 = (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP11}"><soap:Body>'
                         f"<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Servico em manutencao programada"
                         f"</faultstring></soap:Fault></soap:Body></soap:Envelope>").encode("utf-8")
RESPOSTA_JSON_SEM_MENSAGEM = b'{"versaoAplicativo":"proxy-1.0","outraOperacao":{"codigo":100,"situacao":"ok"}}'


class Servidor(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    certo = Servidor(("127.0.0.1", 0), Tratador)
    errado = Servidor(("127.0.0.1", 0), Tratador)
    opcional = Servidor(("127.0.0.1", 0), Tratador)
    for servidor, nome, exigencia in ((certo, "servidor", ssl.CERT_REQUIRED), (errado, "errado", ssl.CERT_REQUIRED),
                                      (opcional, "servidor", ssl.CERT_OPTIONAL)):
        contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        contexto.load_cert_chain(os.path.join(PASTA, nome + ".crt"), os.path.join(PASTA, nome + ".key"))
        contexto.verify_mode = exigencia
        contexto.load_verify_locations(os.path.join(PASTA, "clientes.pem"))
        servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    for s in (certo, errado, opcional):
        threading.Thread(target=s.serve_forever, daemon=True).start()
    print(f"PORTAS {certo.server_address[1]} {errado.server_address[1]} {opcional.server_address[1]}", flush=True)
    sys.stdin.read()


main()
