"""EFD-Reinf routes of the tax authorities' stand-in (servidor_sefaz.py).

SOAP 1.1 (layouts 1.x), posts to paths ending in "RecepcaoLoteReinf.svc"
(batch) and "ConsultasReinf.svc" (consults), name matched without letter
case, under any folder ("/WsREINF/...", "/WsREINFConsultas/..."). The
SOAPAction header must be one of the operations of the service's WSDL
(testdata/xsd-reinf/WsReinf.wsdl, WsReinfConsultas.wsdl) and name the
operation element of the body, in the WSDL's name space (else 400); a
consult's operation element is validated against the WSDL's own types and
the result recorded ("valido", "erro"), the answer given either way.
"ConsultaInformacoesConsolidadas" (the consult of the layouts before
1.05.01, in no WSDL here) is taken as well, with its own field names.

REST (layouts 2.x), on paths ending as the service's: POST ".../recepcao/lotes"
(the batch, "application/xml"), GET ".../consulta/lotes/<protocol>", GET
".../consulta/reciboevento/R<code>/<segments...>" (segments are
percent-decoded).

Every route wants the client certificate, as the real service does: on the
listener where it is optional a request without one gets 403.

Batch: validated with xmllint against envioLoteEventos-v1_05_01.xsd (SOAP)
or envioLoteEventosAssincrono-v1_00_00.xsd (REST); each event's signature
is verified with xmlsec1 against the trusted client certificates (its "id"
attribute on the event element). Each event gets a receipt
("nrRecArqBase") when its signature holds, or a refusal (code "MS0010")
when it does not. A batch whose events name a name space of another
transport's layouts (1.x by REST, 2.x by SOAP) gets MS0030, as the service
answers schemas it does not hold.
- SOAP: the answer is "retornoLoteEventos" (v1_05_01), signed, with one
  R-5001 (evtTotal v1_05_01) per event, each signed; a batch its schema
  refuses gets cdStatus 1 and occurrence MS0024.
- REST: 201 and "retornoLoteEventosAssincrono" with the protocol
  ("1.8.YYYYMM." and 16 digits); the consult by protocol answers
  "pendentes" times (fault, default 0) cdResposta 1, then cdResposta 2 with
  one signed return per event: R-9005 (evtRet) for R-4010/4020/4040/4080,
  R-9015 (evtRetCons) for R-4099, R-9011 (evtTotalContrib) for R-2099,
  R-9001 (evtTotal) for the others; layout 2.01.01 or 2.01.02 as the
  event's name space says. A refused batch gets 422 with occurrence MS0024;
  an unknown protocol 404 with cdResposta 99.
- Consults of the closing (ConsultaResultadoFechamento2099 and the older
  one): R-5011 (evtTotalContrib v1_05_01), signed; cdRetorno 0 with totals
  for a protocol an R-2099 sent here got in its R-5001 ("nrProtEntr"), 1
  with occurrence MS0050 otherwise.
- Receipt consults (SOAP ConsultaReciboEvento<code>, REST reciboevento):
  "Reinf" of retornoRecibosChaveEvento v1_05_01 listing the receipts given
  here for that event code and contributor (registration root matched),
  cdRetorno 1; none: cdRetorno 0.
Every answer validates under the official return schemas of
testdata/xsd-reinf (the event returns under the names the event validation
uses: evtTotal-, evtRet-, evtTotalConsolid-, evtRetConsolid- + "v" +
layout). Signatures are made with the stand-in's server key.

Faults (falhas.json), under the service's key: "recepcaolotereinf.svc",
"consultasreinf.svc", "recepcao/lotes", "consulta/lotes",
"consulta/reciboevento"; "modo": "http422" (422 and a refusal with
occurrence "MS0024" whatever was sent), "http500" (500 and a SOAP fault, or
a plain text for REST), "MS0030" (the schema-namespace refusal: the batch's
occurrence, or each event's regOcorrs in a consult), "vazio" (200 and an
empty body), "quebrado" (the answer cut in the middle), "atraso" and
"reset" as servidor_sefaz.py; "pendentes": n as above.

Record (pedidos.jsonl): "caminho", "servico" (the key), "metodo",
"cabecalhos", "tipo" (Content-Type), "corpo", "certificadoCliente",
"acao"/"acaoEsperada"/"operacao" (SOAP), "parametros" (SOAP consult fields,
REST path segments), "valido", "erro", "eventos" (their Ids),
"tiposEvento", "assinaturas", "protocolo", "codigo" and "resposta" (the
body sent).
"""

import base64
import datetime
import hashlib
import itertools
import os
import re
import subprocess
import tempfile
import threading
import urllib.parse
import xml.etree.ElementTree as ET

from comum_dfe import local

AQUI = os.path.dirname(os.path.abspath(__file__))
XSD = os.path.join(AQUI, "..", "..", "testdata", "xsd-reinf")

NS_SOAP11 = "http://schemas.xmlsoap.org/soap/envelope/"
NS_WSDL = "http://schemas.xmlsoap.org/wsdl/"
NS_WSDL_SOAP = "http://schemas.xmlsoap.org/wsdl/soap/"
NS_DS = "http://www.w3.org/2000/09/xmldsig#"
ESQ = "http://www.reinf.esocial.gov.br/schemas/"
NS_RET_LOTE = ESQ + "retornoLoteEventos/v1_05_01"
NS_RET_ASSINC = ESQ + "retornoLoteEventosAssincrono/v1_00_00"
NS_RET_RECIBOS = ESQ + "retornoRecibosChaveEvento/v1_05_01"

# service key -> (WSDL, schema of the batch or None)
SERVICOS = {
    "recepcaolotereinf.svc": ("WsReinf.wsdl", "envioLoteEventos-v1_05_01.xsd"),
    "consultasreinf.svc": ("WsReinfConsultas.wsdl", None),
}
CONSULTA_ANTIGA = "ConsultaInformacoesConsolidadas"

# event element -> event code
CODIGOS = {
    "evtInfoContri": "R-1000", "evtTabLig": "R-1050", "evtTabProcesso": "R-1070", "evtServTom": "R-2010",
    "evtServPrest": "R-2020", "evtAssocDespRec": "R-2030", "evtAssocDespRep": "R-2040", "evtComProd": "R-2050",
    "evtAqProd": "R-2055", "evtCPRB": "R-2060", "evtPgtosDivs": "R-2070", "evtReabreEvPer": "R-2098",
    "evtFechaEvPer": "R-2099", "evtEspDesportivo": "R-3010", "evtExclusao": "R-9000", "evtRetPF": "R-4010",
    "evtRetPJ": "R-4020", "evtBenefNId": "R-4040", "evtRetRec": "R-4080", "evtFech": "R-4099",
}

PASTA = ""
TRAVA = threading.Lock()
CONTADOR = itertools.count(1)
LOTES = {}  # protocol -> {"eventos": [dict], "contribuinte": (tp, nr), "consultas": n}
RECIBOS = []  # dicts: codigo, nrInsc, id, recibo, protocolo, quando, perApur
FECHAMENTOS = {}  # closing protocol -> event dict


def iniciar(pasta):
    global PASTA
    PASTA = pasta


# ---- tools ----

def agora():
    return datetime.datetime.now(datetime.timezone(datetime.timedelta(hours=-3))).strftime("%Y-%m-%dT%H:%M:%S-03:00")


def numero():
    with TRAVA:
        return next(CONTADOR)


def novo_id():
    return "ID9%033d" % numero()


def escapar(texto):
    return texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def executar(argumentos, texto):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(texto)
        nome = f.name
    try:
        r = subprocess.run(argumentos + [nome], capture_output=True)
        return r.returncode == 0, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")
    finally:
        os.unlink(nome)


def validar(texto, esquema):
    ok, _, erro = executar(["xmllint", "--nonet", "--noout", "--schema", esquema], texto)
    return ok, erro


def assinatura_confere(documento):
    """(ok, text) of the event's signature, over the element its id names."""
    alvo = re.search(r'<(?:\w+:)?(evt\w+)\s[^>]*\bid="', documento)
    ns = re.search(r'<(?:\w+:)?Reinf\s[^>]*xmlns="([^"]*)"', documento)
    if not alvo or not re.search(r"<(?:\w+:)?Signature[\s>]", documento):
        return False, "evento sem assinatura"
    ok, _, erro = executar(["xmlsec1", "--verify", "--trusted-pem", os.path.join(PASTA, "clientes.pem"),
                            "--id-attr:id", (ns.group(1) + ":" if ns else "") + alvo.group(1)], documento)
    return ok, erro


MODELO_ASSINATURA = (
    f'<Signature xmlns="{NS_DS}"><SignedInfo><CanonicalizationMethod '
    'Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod '
    'Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/><Reference URI="#{id}"><Transforms>'
    '<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/><Transform '
    'Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod '
    'Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/><DigestValue/></Reference></SignedInfo>'
    "<SignatureValue/><KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>")


def assinar(documento, ns, elemento, ident):
    """The document signed over the element of that id; the signature is
    the root's last child."""
    modelo = MODELO_ASSINATURA.replace("{id}", ident)
    fim = documento.rindex("</")
    texto = documento[:fim] + modelo + documento[fim:]
    ok, saida, erro = executar(["xmlsec1", "--sign", "--privkey-pem", chave_assinatura(), "--id-attr:id",
                                ns + ":" + elemento, "--node-xpath", "/*/*[local-name()='Signature']"], texto)
    if not ok:
        raise RuntimeError("xmlsec1 --sign: " + erro)
    return re.sub(r"^\s*<\?xml[^>]*\?>\s*", "", saida).rstrip()


CHAVE = []


def chave_assinatura():
    """The key and certificate ("key,cert") the answers are signed with: the
    return schemas fix RSA-SHA256, so an RSA key of its own, issued by the
    tests' authority (ac.crt/ac.key of the folder) when it is there; made
    at first use."""
    with TRAVA:
        if not CHAVE:
            chave, cert = os.path.join(PASTA, "reinf-assinatura.key"), os.path.join(PASTA, "reinf-assinatura.crt")
            ac, ac_chave = os.path.join(PASTA, "ac.crt"), os.path.join(PASTA, "ac.key")
            comando = ["openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-subj",
                       "/CN=Reinf Teste Assinatura", "-days", "2"]
            if os.path.exists(ac) and os.path.exists(ac_chave):
                pedido = chave + ".csr"
                subprocess.run(comando + ["-out", pedido], check=True, capture_output=True)
                subprocess.run(["openssl", "x509", "-req", "-in", pedido, "-CA", ac, "-CAkey", ac_chave,
                                "-CAcreateserial", "-out", cert, "-days", "2"], check=True, capture_output=True)
            else:
                subprocess.run(comando + ["-x509", "-out", cert], check=True, capture_output=True)
            CHAVE.append(chave + "," + cert)
        return CHAVE[0]


# ---- the events of a batch ----

def eventos_do_lote(texto):
    """(Id attribute, inner document) of each evento, as sent."""
    return [(m.group(1), m.group(2).strip()) for m in
            re.finditer(r'<(?:\w+:)?evento\s+[Ii]d="([^"]*)"\s*>(.*?)</(?:\w+:)?evento\s*>', texto, re.S)]


def campo(documento, nome):
    m = re.search(r"<(?:\w+:)?%s>([^<]*)</" % nome, documento)
    return m.group(1).strip() if m else ""


def ler_evento(ident, documento):
    elemento = re.search(r'<(?:\w+:)?(evt\w+)[\s>]', documento)
    ns = re.search(r'xmlns="(%s[^"]*)"' % re.escape(ESQ), documento)
    nr = campo(documento, "nrInsc")
    per = campo(documento, "perApur") or campo(documento, "iniValid") or agora()[:7]
    return {"id": ident, "xml": documento, "elemento": elemento.group(1) if elemento else "",
            "codigo": CODIGOS.get(elemento.group(1), "R-1000") if elemento else "R-1000",
            "ns": ns.group(1) if ns else "", "tpInsc": campo(documento, "tpInsc") or "1",
            "nrInsc": nr if re.fullmatch(r"\d{8}|\d{11}|\d{14}", nr) else "00000000",
            "perApur": per if re.fullmatch(r"20\d\d-(0[1-9]|1[0-2])", per[:7]) else agora()[:7],
            "hash": base64.b64encode(hashlib.sha256(documento.encode("utf-8")).digest()).decode()}


def conferir_eventos(pares, registro):
    eventos = [ler_evento(i, d) for i, d in pares]
    assinaturas = [assinatura_confere(e["xml"]) for e in eventos]
    for e, (ok, erro) in zip(eventos, assinaturas):
        e["assinado"] = ok
        e["erro"] = erro
    registro["eventos"] = [e["id"] for e in eventos]
    registro["tiposEvento"] = [e["codigo"] for e in eventos]
    registro["assinaturas"] = [a[0] for a in assinaturas]
    return eventos


def dar_recibos(eventos, protocolo):
    quando = datetime.datetime.now().strftime("%Y%m%d%H%M%S")
    for e in eventos:
        if not e["assinado"]:
            continue
        with TRAVA:
            anterior = next((r for r in RECIBOS if r["id"] == e["id"]), None)
        # An event sent again keeps its first receipt.
        if anterior is not None:
            e.update({"recibo": anterior["recibo"], "protFechamento": anterior.get("protFechamento")})
            continue
        n = numero()
        e["recibo"] = "%05d-%s-%s-%s-%05d" % (n, "01", e["codigo"][2:], e["perApur"][2:4] + e["perApur"][5:7], n)
        if e["codigo"] == "R-2099":
            e["protFechamento"] = ("%049d" % n)
            FECHAMENTOS[e["protFechamento"]] = e
        with TRAVA:
            RECIBOS.append({"codigo": e["codigo"], "nrInsc": e["nrInsc"], "id": e["id"], "recibo": e["recibo"],
                            "protocolo": protocolo, "quando": quando, "perApur": e["perApur"],
                            "protFechamento": e.get("protFechamento")})


MS0030 = ("O lote está em desconformidade com o esquema XSD. O namespace {ns} informado no documento XML "
          "não é um namespace reconhecido.")


def status_evento(e, falha, v01=False):
    """ideRecRetorno of one event's return."""
    if falha.get("modo") == "MS0030":
        codigo, texto = "MS0030", MS0030.format(ns=e["ns"] or "(nenhum)").replace("O lote", "O evento")
    elif not e.get("assinado"):
        codigo, texto = "MS0010", "A assinatura do evento é inválida."
    else:
        return ("<ideRecRetorno><ideStatus><cdRetorno>0</cdRetorno><descRetorno>SUCESSO</descRetorno>"
                "</ideStatus></ideRecRetorno>")
    return (f"<ideRecRetorno><ideStatus><cdRetorno>1</cdRetorno><descRetorno>ERRO</descRetorno><regOcorrs>"
            f"<tpOcorr>1</tpOcorr><localErroAviso>/Reinf/{e['elemento'] or 'evento'}</localErroAviso>"
            f"<codResp>{codigo}</codResp><dscResp>{escapar(texto)}</dscResp></regOcorrs></ideStatus>"
            f"</ideRecRetorno>")


def aceito(e, falha):
    return e.get("assinado") and falha.get("modo") != "MS0030"


# ---- the event returns (each a signed "Reinf" document) ----

def ide(e):
    return (f"<ideEvento><perApur>{e['perApur'][:7]}</perApur></ideEvento><ideContri><tpInsc>"
            f"{e['tpInsc'] if e['tpInsc'] in ('1', '2') else '1'}</tpInsc><nrInsc>{e['nrInsc']}</nrInsc></ideContri>")


def estab(e):
    return e["nrInsc"] + "000100"[:14 - len(e["nrInsc"])] if len(e["nrInsc"]) == 8 else "12345678000195"


def documento_retorno(nome, versao, elemento, miolo):
    ns = f"{ESQ}{nome}/{versao}"
    id_evt = novo_id()
    texto = f'<Reinf xmlns="{ns}"><{elemento} id="{id_evt}">{miolo}</{elemento}></Reinf>'
    return assinar(texto, ns, elemento, id_evt)


def r5001(e, falha, protocolo):
    ok = aceito(e, falha)
    prot = f"<nrProtEntr>{e['protFechamento']}</nrProtEntr>" if ok and e.get("protFechamento") else ""
    total = (f"<infoTotal><nrRecArqBase>{e['recibo']}</nrRecArqBase><ideEstab><tpInsc>1</tpInsc><nrInsc>{estab(e)}"
             f"</nrInsc><RTom><cnpjPrestador>11222333000181</cnpjPrestador><vlrTotalBaseRet>1000,00</vlrTotalBaseRet>"
             f"<infoCRTom><CRTom>116201</CRTom><VlrCRTom>110,00</VlrCRTom></infoCRTom></RTom></ideEstab></infoTotal>"
             if ok else "")
    miolo = (f"{ide(e)}{status_evento(e, falha)}<infoRecEv>{prot}<dhProcess>{agora()}</dhProcess><tpEv>{e['codigo']}"
             f"</tpEv><idEv>{e['id'][:36] or 'ID'}</idEv><hash>{e['hash']}</hash></infoRecEv>{total}")
    return documento_retorno("evtTotal", "v1_05_01", "evtTotal", miolo)


def versao_rest(e):
    return "v2_01_01" if e["ns"].endswith("/v2_01_01") else "v2_01_02"


def r9001(e, falha, protocolo):
    v02 = versao_rest(e) == "v2_01_02"
    ok = aceito(e, falha)
    base = f"<nrRecArqBase>{e['recibo']}</nrRecArqBase>" if ok else ""
    info = (f"<infoRecEv>{base if v02 else ''}<nrProtEntr>{protocolo}</nrProtEntr>"
            f"{'<dhRecepcao>' + agora() + '</dhRecepcao>' if v02 else ''}<dhProcess>{agora()}</dhProcess>"
            f"<tpEv>{e['codigo']}</tpEv><idEv>{e['id'][:36] or 'ID'}</idEv><hash>{e['hash']}</hash></infoRecEv>")
    total = (f"<infoTotal>{'' if v02 else base}<ideEstab><tpInsc>1</tpInsc><nrInsc>{estab(e)}</nrInsc><RTom>"
             f"<cnpjPrestador>11222333000181</cnpjPrestador><vlrTotalBaseRet>1000,00</vlrTotalBaseRet><infoCRTom>"
             f"<CRTom>116201</CRTom><vlrCRTom>110,00</vlrCRTom></infoCRTom></RTom></ideEstab></infoTotal>"
             if ok else "")
    return documento_retorno("evtTotal", versao_rest(e), "evtTotal", ide(e) + status_evento(e, falha) + info + total)


def r9005(e, falha, protocolo):
    v02 = versao_rest(e) == "v2_01_02"
    ok = aceito(e, falha)
    base = f"<nrRecArqBase>{e['recibo'] if ok else 'SEM RECIBO'}</nrRecArqBase>"
    info = (f"<infoRecEv>{base if v02 else ''}<nrProtLote>{protocolo}</nrProtLote><dhProcess>{agora()}</dhProcess>"
            f"<tpEv>{e['codigo']}</tpEv><idEv>{e['id'][:36] or 'ID0'}</idEv><hash>{e['hash']}</hash></infoRecEv>")
    total = (f"<infoTotal>{'' if v02 else base}<ideEstab><tpInsc>1</tpInsc><nrInsc>{estab(e)}</nrInsc>"
             f"<nrInscBenef>12345678909</nrInscBenef><totApurMen><CRMen>056107</CRMen><vlrBaseCRMen>5000,00"
             f"</vlrBaseCRMen><natRend>10001</natRend><totApurTribMen><vlrCRMenInf>750,00</vlrCRMenInf>"
             f"<vlrCRMenCalc>750,00</vlrCRMenCalc></totApurTribMen></totApurMen></ideEstab></infoTotal>"
             if ok or not v02 else "")
    return documento_retorno("evtRet", versao_rest(e), "evtRet", ide(e) + status_evento(e, falha) + info + total)


def r9011(e, falha, protocolo):
    v02 = versao_rest(e) == "v2_01_02"
    ok = aceito(e, falha)
    base = f"<nrRecArqBase>{e['recibo']}</nrRecArqBase>" if ok else ""
    info = (f"<infoRecEv><nrProtEntr>{protocolo}</nrProtEntr>{base if v02 else ''}"
            f"{'<dhRecepcao>' + agora() + '</dhRecepcao>' if v02 else ''}<dhProcess>{agora()}</dhProcess>"
            f"<tpEv>{e['codigo']}</tpEv><idEv>{e['id'][:36] or 'ID'}</idEv><hash>{e['hash']}</hash></infoRecEv>")
    total = (f"<infoTotalContrib>{'' if v02 else base}<indExistInfo>1</indExistInfo><identEscritDCTF>"
             f"{numero():019d}</identEscritDCTF><RTom><cnpjPrestador>11222333000181</cnpjPrestador>"
             f"<vlrTotalBaseRet>1000,00</vlrTotalBaseRet><infoCRTom><CRTom>116201</CRTom><vlrCRTom>110,00</vlrCRTom>"
             f"</infoCRTom></RTom></infoTotalContrib>" if ok else "")
    return documento_retorno("evtTotalContrib", versao_rest(e), "evtTotalContrib",
                             ide(e) + status_evento(e, falha) + info + total)


def r9015(e, falha, protocolo):
    v02 = versao_rest(e) == "v2_01_02"
    ok = aceito(e, falha)
    base = f"<nrRecArqBase>{e['recibo'] if ok else 'SEM RECIBO'}</nrRecArqBase>"
    info = (f"<infoRecEv>{base if v02 else ''}<nrProtLote>{protocolo}</nrProtLote><dhProcess>{agora()}</dhProcess>"
            f"<tpEv>{e['codigo']}</tpEv><idEv>{e['id'][:36] or 'ID0'}</idEv><hash>{e['hash']}</hash></infoRecEv>")
    total = (f"<infoCR_CNR>{'' if v02 else base}<indExistInfo>1</indExistInfo><identEscritDCTF>{numero():019d}"
             f"</identEscritDCTF><totApurMen><CRMen>056107</CRMen><vlrCRMenInf>750,00</vlrCRMenInf><vlrCRMenCalc>"
             f"750,00</vlrCRMenCalc><vlrCRMenDCTF>750,00</vlrCRMenDCTF><natRend>10001</natRend></totApurMen>"
             f"</infoCR_CNR><infoTotalCR><totApurMen><CRMen>056107</CRMen><vlrCRMenDCTF>750,00</vlrCRMenDCTF>"
             f"</totApurMen></infoTotalCR>" if ok or not v02 else "")
    return documento_retorno("evtRetCons", versao_rest(e), "evtRetCons",
                             ide(e) + status_evento(e, falha) + info + total)


def retorno_rest(e, falha, protocolo):
    if e["codigo"] in ("R-4010", "R-4020", "R-4040", "R-4080"):
        return r9005(e, falha, protocolo)
    if e["codigo"] == "R-4099":
        return r9015(e, falha, protocolo)
    if e["codigo"] == "R-2099":
        return r9011(e, falha, protocolo)
    return r9001(e, falha, protocolo)


def r5011(protocolo, tp_insc, nr_insc, falha):
    e = FECHAMENTOS.get(protocolo)
    conhecido = e is not None and falha.get("modo") != "MS0030"
    if falha.get("modo") == "MS0030":
        status = status_evento({"ns": "", "elemento": "evtTotalContrib"}, falha)
    elif conhecido:
        status = ("<ideRecRetorno><ideStatus><cdRetorno>0</cdRetorno><descRetorno>SUCESSO</descRetorno></ideStatus>"
                  "</ideRecRetorno>")
    else:
        status = ("<ideRecRetorno><ideStatus><cdRetorno>1</cdRetorno><descRetorno>ERRO</descRetorno><regOcorrs>"
                  "<tpOcorr>1</tpOcorr><localErroAviso>numeroProtocoloFechamento</localErroAviso><codResp>MS0050"
                  "</codResp><dscResp>Protocolo de fechamento não encontrado.</dscResp></regOcorrs></ideStatus>"
                  "</ideRecRetorno>")
    base = e or {"perApur": agora()[:7], "tpInsc": tp_insc if tp_insc in ("1", "2") else "1",
                 "nrInsc": nr_insc if re.fullmatch(r"\d{8}|\d{11}|\d{14}", nr_insc) else "00000000",
                 "id": "ID0", "hash": "AAAA"}
    total = (f"<infoTotalContrib><nrRecArqBase>{e['recibo']}</nrRecArqBase><indExistInfo>1</indExistInfo>"
             f"<identEscritDCTF>{numero()}</identEscritDCTF><RTom><cnpjPrestador>11222333000181</cnpjPrestador>"
             f"<vlrTotalBaseRet>1000,00</vlrTotalBaseRet><infoCRTom><CRTom>116201</CRTom><VlrCRTom>110,00</VlrCRTom>"
             f"</infoCRTom></RTom></infoTotalContrib>" if conhecido else "")
    prot = protocolo if len(protocolo) == 49 else "%049d" % 0
    miolo = (f"{ide(base)}{status}<infoRecEv><nrProtEntr>{prot}</nrProtEntr><dhProcess>{agora()}</dhProcess>"
             f"<tpEv>R-2099</tpEv><idEv>{base['id'][:36]}</idEv><hash>{base['hash']}</hash></infoRecEv>{total}")
    return documento_retorno("evtTotalContrib", "v1_05_01", "evtTotalContrib", miolo)


def recibos(codigo, nr_insc):
    """retornoRecibosChaveEvento of the receipts of that code and contributor."""
    raiz = nr_insc[:8] if len(nr_insc) in (8, 14) else nr_insc
    with TRAVA:
        achados = [r for r in RECIBOS if r["codigo"] == codigo and r["nrInsc"][:len(raiz)] == raiz]
    if not achados:
        status = "<cdRetorno>0</cdRetorno><descRetorno>Nenhum evento encontrado.</descRetorno>"
    else:
        status = "<cdRetorno>1</cdRetorno><descRetorno>Um ou mais eventos encontrados.</descRetorno>"
    itens = "".join(f'<evento id="{r["id"]}"><dtHoraRecebimento>{r["quando"]}</dtHoraRecebimento><nrProtocolo>'
                    f"{r['protocolo']}</nrProtocolo><nrRecibo>{r['recibo']}</nrRecibo><situacaoEvento>1"
                    f"</situacaoEvento><aplicacaoRecepcao>1</aplicacaoRecepcao><iniValid>{r['perApur']}</iniValid>"
                    f"</evento>" for r in achados)
    return (f'<Reinf xmlns="{NS_RET_RECIBOS}"><ideStatus>{status}</ideStatus>'
            + (f"<retornoEventos>{itens}</retornoEventos>" if itens else "") + "</Reinf>")


# ---- SOAP ----

def descricao(wsdl):
    """soapAction -> operation, the target name space and the WSDL's own schema text."""
    with open(os.path.join(XSD, wsdl), encoding="utf-8-sig") as f:
        texto = f.read()
    raiz = ET.fromstring(texto.encode("utf-8"))
    acoes = {}
    for op in raiz.find(f"{{{NS_WSDL}}}binding").findall(f"{{{NS_WSDL}}}operation"):
        acoes[op.find(f"{{{NS_WSDL_SOAP}}}operation").get("soapAction")] = op.get("name")
    esquema = re.search(r"<xs:schema\b.*?</xs:schema>", texto, re.S).group(0)
    return acoes, raiz.get("targetNamespace"), esquema


def envelope(operacao, ns, conteudo):
    return (f'<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="{NS_SOAP11}"><s:Body>'
            f'<{operacao}Response xmlns="{ns}"><{operacao}Result>{conteudo}</{operacao}Result>'
            f"</{operacao}Response></s:Body></s:Envelope>").encode("utf-8")


def ler_soap(nome, corpo, registro):
    acoes, ns, esquema = descricao(SERVICOS[nome][0])
    acao = next((h.split(":", 1)[1].strip() for h in registro["cabecalhos"]
                 if h.lower().startswith("soapaction:")), "").strip('"')
    registro["acao"] = acao
    operacao = acoes.get(acao)
    if operacao is None and nome == "consultasreinf.svc" and acao == ns + "ConsultasReinf/" + CONSULTA_ANTIGA:
        operacao = CONSULTA_ANTIGA
    if operacao is None:
        raise ValueError(f"SOAPAction {acao} fora da descricao {SERVICOS[nome][0]}")
    registro["acaoEsperada"] = acao
    env = ET.fromstring(corpo)
    if env.tag != f"{{{NS_SOAP11}}}Envelope":
        raise ValueError("envelope SOAP 1.1 esperado: " + env.tag)
    op = list(env.find(f"{{{NS_SOAP11}}}Body"))[0]
    registro["operacao"] = local(op.tag)
    if op.tag != f"{{{ns}}}{operacao}":
        raise ValueError(f"operacao {op.tag} em vez de {{{ns}}}{operacao}")
    return operacao, ns, esquema, op


def tratar_lote_soap(corpo, registro, falha):
    operacao, ns, _, op = ler_soap("recepcaolotereinf.svc", corpo, registro)
    lote = op.find(f"{{{ns}}}loteEventos")
    if lote is None or not len(lote):
        raise ValueError("elemento loteEventos ausente")
    texto = corpo.decode("utf-8")
    abre = re.search(r"<(?:\w+:)?loteEventos(?:\s[^>]*)?>", texto)
    fecha = list(re.finditer(r"</(?:\w+:)?loteEventos\s*>", texto))
    interno = texto[abre.end():fecha[-1].start()] if abre and fecha else ""
    valido, erro = validar(interno, os.path.join(XSD, SERVICOS["recepcaolotereinf.svc"][1]))
    registro.update({"valido": valido, "erro": erro, "xml": interno})
    eventos = conferir_eventos(eventos_do_lote(interno), registro)
    estranhos = [e["ns"] for e in eventos if not re.search(r"/v1_0\d_\d\d$", e["ns"])]
    modo = falha.get("modo", "")
    transmissor = eventos[0]["nrInsc"] if eventos else "00000000"
    ocorrencia = None
    if modo == "MS0030" or estranhos:
        ocorrencia = ("MS0030", MS0030.format(ns=(estranhos or [e["ns"] for e in eventos] or ["(nenhum)"])[0]))
    elif modo == "http422" or not valido:
        ocorrencia = ("MS0024", "O lote está em desconformidade com o esquema XSD: " + (erro.strip() or "recusado"))
    if ocorrencia:
        status = (f"<status><cdStatus>1</cdStatus><descRetorno>ERRO</descRetorno><dadosRegistroOcorrenciaLote>"
                  f"<ocorrencias><tipo>1</tipo><localizacaoErroAviso>/Reinf/loteEventos</localizacaoErroAviso>"
                  f"<codigo>{ocorrencia[0]}</codigo><descricao>{escapar(ocorrencia[1][:255])}</descricao>"
                  f"</ocorrencias></dadosRegistroOcorrenciaLote></status>")
        retornos = ""
    else:
        protocolo = "1.8.%s.%016d" % (datetime.datetime.now().strftime("%Y%m"), numero())
        registro["protocolo"] = protocolo
        dar_recibos(eventos, protocolo)
        status = "<status><cdStatus>0</cdStatus><descRetorno>SUCESSO</descRetorno></status>"
        retornos = "<retornoEventos>" + "".join(
            f'<evento id="{novo_id()}">{r5001(e, falha, protocolo)}</evento>' for e in eventos) + "</retornoEventos>"
    id_lote = novo_id()
    resposta = (f'<Reinf xmlns="{NS_RET_LOTE}"><retornoLoteEventos id="{id_lote}"><ideTransmissor><IdTransmissor>'
                f"{transmissor}</IdTransmissor></ideTransmissor>{status}{retornos}</retornoLoteEventos></Reinf>")
    resposta = assinar(resposta, NS_RET_LOTE, "retornoLoteEventos", id_lote)
    return (422 if modo == "http422" else 200), operacao, ns, resposta


def tratar_consulta_soap(corpo, registro, falha):
    operacao, ns, esquema, op = ler_soap("consultasreinf.svc", corpo, registro)
    parametros = {local(f.tag): (f.text or "").strip() for f in op}
    registro["parametros"] = parametros
    if operacao == CONSULTA_ANTIGA:
        valido, erro = True, ""
        tp, nr = parametros.get("tipoInscricaoContribuinte", ""), parametros.get("numeroInscricaoContribuinte", "")
    else:
        valido, erro = validar_wsdl(ET.tostring(op, encoding="unicode"), esquema)
        tp, nr = parametros.get("tpInsc", ""), parametros.get("nrInsc", "")
    # Recorded, not refused: the service reads the fields it knows and
    # ignores the others (R-3010's WSDL names "nrInscEstabelecimento").
    registro.update({"valido": valido, "erro": erro})
    if operacao.startswith("ConsultaReciboEvento"):
        resposta = recibos("R-" + operacao[-4:], nr)
    else:
        registro["protocolo"] = parametros.get("numeroProtocoloFechamento", "")
        resposta = r5011(registro["protocolo"], tp, nr, falha)
    return (422 if falha.get("modo") == "http422" else 200), operacao, ns, resposta


ESQUEMAS_WSDL = {}


def validar_wsdl(texto, esquema):
    caminho = ESQUEMAS_WSDL.get(esquema)
    if caminho is None:
        caminho = os.path.join(PASTA, "reinf-wsdl-%d.xsd" % len(ESQUEMAS_WSDL))
        with open(caminho, "w", encoding="utf-8") as f:
            f.write(esquema)
        ESQUEMAS_WSDL[esquema] = caminho
    return validar(texto, caminho)


# ---- REST ----

ROTAS_REST = (
    ("POST", "recepcao/lotes", re.compile(r"(?:^|/)recepcao/lotes/?$")),
    ("GET", "consulta/lotes", re.compile(r"(?:^|/)consulta/lotes/([^/]+)/?$")),
    ("GET", "consulta/reciboevento", re.compile(r"(?:^|/)consulta/reciboevento/(R\d{4})((?:/[^/]*)*)$")),
)


def rota(metodo, caminho):
    """The service key of a request of this stand-in's routes, or None."""
    trecho = caminho.split("?", 1)[0]
    # The NFS-e and bank routes keep their own prefixes whatever follows.
    if trecho.startswith(("/nfse/", "/bancos/")):
        return None
    if metodo == "POST":
        nome = trecho.rstrip("/").rsplit("/", 1)[-1].lower()
        if nome in SERVICOS:
            return nome
    for m, nome, padrao in ROTAS_REST:
        if m == metodo and padrao.search(trecho):
            return nome
    return None


def assincrono(contribuinte, status, extra=""):
    tp, nr = contribuinte
    return (f'<?xml version="1.0" encoding="UTF-8"?><Reinf xmlns="{NS_RET_ASSINC}"><retornoLoteEventosAssincrono>'
            f"<ideContribuinte><tpInsc>{tp}</tpInsc><nrInsc>{nr}</nrInsc></ideContribuinte>{status}{extra}"
            f"</retornoLoteEventosAssincrono></Reinf>")


def status_rest(codigo, texto, ocorrencia=None):
    lista = (f"<ocorrencias><ocorrencia><codigo>{ocorrencia[0]}</codigo><descricao>{escapar(ocorrencia[1][:2048])}"
             f"</descricao><tipo>1</tipo><localizacao>/Reinf/envioLoteEventos</localizacao></ocorrencia>"
             f"</ocorrencias>" if ocorrencia else "")
    return f"<status><cdResposta>{codigo}</cdResposta><descResposta>{texto}</descResposta>{lista}</status>"


def recepcao(protocolo):
    return (f"<dadosRecepcaoLote><dhRecepcao>{agora()}</dhRecepcao><versaoAplicativoRecepcao>1.0.0-STANDIN"
            f"</versaoAplicativoRecepcao><protocoloEnvio>{protocolo}</protocoloEnvio></dadosRecepcaoLote>")


def tratar_lote_rest(corpo, registro, falha):
    texto = corpo.decode("utf-8")
    valido, erro = validar(texto, os.path.join(XSD, "envioLoteEventosAssincrono-v1_00_00.xsd"))
    registro.update({"valido": valido, "erro": erro})
    tp, nr = campo(texto, "tpInsc"), campo(texto, "nrInsc")
    contribuinte = (tp if tp in ("1", "2") else "1", nr if re.fullmatch(r"\d{8}|\d{11}|\d{14}", nr) else "00000000")
    eventos = conferir_eventos(eventos_do_lote(texto), registro)
    estranhos = [e["ns"] for e in eventos if not re.search(r"/v2_01_0[12]$", e["ns"])]
    modo = falha.get("modo", "")
    if modo == "MS0030" or estranhos:
        ns = (estranhos or [e["ns"] for e in eventos] or ["(nenhum)"])[0]
        return 422, assincrono(contribuinte, status_rest(99, "Lote não validado.", ("MS0030", MS0030.format(ns=ns))))
    if modo == "http422" or not valido:
        motivo = "O lote está em desconformidade com o esquema XSD: " + (erro.strip() or "recusado")
        return 422, assincrono(contribuinte, status_rest(99, "Lote não validado.", ("MS0024", motivo)))
    protocolo = "1.8.%s.%016d" % (datetime.datetime.now().strftime("%Y%m"), numero())
    registro["protocolo"] = protocolo
    dar_recibos(eventos, protocolo)
    with TRAVA:
        LOTES[protocolo] = {"eventos": eventos, "contribuinte": contribuinte, "consultas": 0}
    return 201, assincrono(contribuinte, status_rest(1, "Lote recebido com sucesso."), recepcao(protocolo))


def tratar_consulta_lote(protocolo, registro, falha):
    registro["protocolo"] = protocolo
    with TRAVA:
        lote = LOTES.get(protocolo)
        if lote is not None:
            lote["consultas"] += 1
    if lote is None:
        return 404, assincrono(("1", "00000000"), status_rest(99, "Protocolo não encontrado."))
    if modo_http422(falha):
        return 422, assincrono(lote["contribuinte"], status_rest(99, "Consulta recusada.",
                                                                ("MS0024", "Consulta recusada pelo servidor.")))
    if lote["consultas"] <= int(falha.get("pendentes", 0)):
        return 200, assincrono(lote["contribuinte"], status_rest(1, "Lote em processamento."), recepcao(protocolo))
    itens = "".join(f'<evento Id="{e["id"]}"><retornoEvento>{retorno_rest(e, falha, protocolo)}</retornoEvento>'
                    f"</evento>" for e in lote["eventos"])
    processamento = ("<dadosProcessamentoLote><versaoAplicativoProcessamentoLote>1.0.0-STANDIN"
                     "</versaoAplicativoProcessamentoLote></dadosProcessamentoLote>")
    return 200, assincrono(lote["contribuinte"], status_rest(2, "Lote processado com sucesso."),
                           recepcao(protocolo) + processamento + (f"<retornoEventos>{itens}</retornoEventos>"
                                                                  if itens else ""))


def modo_http422(falha):
    return falha.get("modo") == "http422"


def tratar_recibo_rest(codigo, segmentos, registro, falha):
    partes = [urllib.parse.unquote(s) for s in segmentos.split("/")[1:]]
    registro["parametros"] = [codigo] + partes
    # R-4010 and R-4020 without a beneficiary carry a word before the registration.
    if partes and partes[0] in ("semCpfBeneficiario", "semCnpjBeneficiario"):
        partes = partes[1:]
    nr = partes[1] if len(partes) > 1 else ""
    corpo = recibos("R-" + codigo[1:], nr)
    return (422 if modo_http422(falha) else 200), corpo


# ---- entry ----

def tratar(nome, metodo, caminho, corpo, registro, falha):
    """(HTTP code, body bytes, content type) of a request of these routes;
    ValueError names a failed check of the request."""
    if nome == "recepcaolotereinf.svc":
        codigo, operacao, ns, conteudo = tratar_lote_soap(corpo, registro, falha)
    elif nome == "consultasreinf.svc":
        codigo, operacao, ns, conteudo = tratar_consulta_soap(corpo, registro, falha)
    else:
        trecho = caminho.split("?", 1)[0]
        if nome == "recepcao/lotes":
            codigo, conteudo = tratar_lote_rest(corpo, registro, falha)
        elif nome == "consulta/lotes":
            protocolo = urllib.parse.unquote(ROTAS_REST[1][2].search(trecho).group(1))
            codigo, conteudo = tratar_consulta_lote(protocolo, registro, falha)
        else:
            achado = ROTAS_REST[2][2].search(trecho)
            codigo, conteudo = tratar_recibo_rest(achado.group(1), achado.group(2), registro, falha)
        resposta = conteudo.encode("utf-8")
        tipo = "application/xml; charset=utf-8"
    if nome in SERVICOS:
        resposta = envelope(operacao, ns, conteudo)
        tipo = "text/xml; charset=utf-8"
    modo = falha.get("modo", "")
    if modo == "http500":
        codigo = 500
        resposta = (f'<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="{NS_SOAP11}"><s:Body><s:Fault>'
                    f'<faultcode>s:Server</faultcode><faultstring xml:lang="pt-BR">Erro interno</faultstring>'
                    f"</s:Fault></s:Body></s:Envelope>").encode("utf-8") if nome in SERVICOS else \
            b"Erro interno do servidor"
        tipo = tipo if nome in SERVICOS else "text/plain; charset=utf-8"
    elif modo == "vazio":
        codigo, resposta = 200, b""
    elif modo == "quebrado":
        resposta = resposta[:len(resposta) // 2]
    registro["codigo"] = codigo
    registro["resposta"] = resposta.decode("utf-8", "replace")
    return codigo, resposta, tipo
