"""CT-e routes of the tax authorities' stand-in (servidor_sefaz.py).

Services by the last part of the path (lower case, no ".asmx"): layout 4.00
status, the four synchronous receptions, query and events on the shared
authority's paths; the national distribution; layout 3.00 status, lot
reception, lot result, query, events and number voiding. A 4.00 request
must come without a SOAP header, a 3.00 one with cteCabecMsg (cUF and
versaoDados). Synchronous bodies are the Base64 of the gzipped document; one
that does not inflate is refused with 244. Every message is validated with
xmllint against its package (PASTA_XSD_CTE holds the packages:
PL_CTe_400_RTC, PL_CTe_300a_NT2022.001, PL_CTeDistDFe_100); documents,
events and voidings have their signatures verified with xmlsec1. A key
authorised once gets 204. Faults (falhas.json by service): "processando"
with "vezes": n answers a receipt 105 n times before 104; "foraDePrazo"
authorises with 150, "outroDigest" with a digVal that is not the document's; "situacao" makes the status, or the query of an
authorised key, answer the fault's "cStat" and "xMotivo" (the "vezes" count is kept per receipt, any receipt); the common ones (vazio, http500, atraso, reset) are
the main script's. "outraChave" makes the query answer 100 with a protocol of the fault's "chave"
and an event answer 135 for that key.
"""

import base64
import binascii
import gzip
import os
import re
import subprocess
import sys
import tempfile
import threading
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comum_dfe import agora, local, texto  # noqa: E402
import comum_dfe  # noqa: E402

NS_CTE = "http://www.portalfiscal.inf.br/cte"
NS_WSDL = NS_CTE + "/wsdl/"
NS_SOAP = "http://www.w3.org/2003/05/soap-envelope"
VER_APLIC = "RS20240801CTe"
TRAVA = threading.Lock()

PASTA = ""
XSD4 = XSD3 = XSDDIST = ""

# Documents authorised, by key: {"prot": protCTe text, "cStat", "eventos": [procEventoCTe texts], "cnpj"}.
CONHECIMENTOS = {}
# Receipts: nRec -> {"prots": [...], "consultas": n}.
RECIBOS = {}
# Queries answered 105 so far, by receipt, under the fault "processando".
PROCESSANDO = {}
CONTADOR = [135260000000500, 352000000000100]


def iniciar(pasta, pasta_xsd_cte):
    global PASTA, XSD4, XSD3, XSDDIST
    PASTA = pasta
    XSD4 = os.path.join(pasta_xsd_cte, "nfephp-org+sped-cte", "schemes", "PL_CTe_400_RTC")
    base = os.path.join(pasta_xsd_cte, "wmixvideo+nfe", "src", "main", "resources", "schemas")
    XSD3 = os.path.join(base, "PL_CTe_300a_NT2022.001")
    XSDDIST = os.path.join(base, "PL_CTeDistDFe_100")


def novo(indice):
    with TRAVA:
        CONTADOR[indice] += 1
        return str(CONTADOR[indice])


def validar(xml_bytes, pasta, esquema):
    caminho = os.path.join(pasta, esquema)
    if not os.path.exists(caminho):
        return False, "sem schema " + esquema
    r = subprocess.run(["xmllint", "--nonet", "--noout", "--schema", caminho, "-"], input=xml_bytes,
                       capture_output=True)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def assinatura(trecho, elemento):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(trecho)
        nome = f.name
    try:
        r = subprocess.run(["xmlsec1", "--verify", "--id-attr:Id", elemento, "--trusted-pem",
                            os.path.join(PASTA, "clientes.pem"), nome], capture_output=True)
        return r.returncode == 0, r.stderr.decode("utf-8", "replace")
    finally:
        os.unlink(nome)


def trecho(texto_xml, raiz):
    achado = re.search(r"<%s[ >].*?</%s>" % (raiz, raiz), texto_xml, re.S)
    return achado.group(0) if achado else ""


# ---- the services: (message, its text, registro, falha) -> result content ----

def status(msg, bruto, registro, opcoes):
    v4 = msg.get("versao") == "4.00"
    raiz = "retConsStatServCTe" if v4 else "retConsStatServCte"
    cuf = f"<cUF>{texto(msg, 'cUF') or '43'}</cUF>" if v4 else "<cUF>43</cUF>"
    c_stat, motivo = "107", "Servico em Operacao"
    if opcoes.get("modo") == "situacao":
        c_stat, motivo = str(opcoes.get("cStat")), str(opcoes.get("xMotivo", "Situacao de teste"))
    return (f'<{raiz} xmlns="{NS_CTE}" versao="{msg.get("versao")}"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo>{cuf}"
            f"<dhRecbto>{agora()}</dhRecbto><tMed>3</tMed></{raiz}>")


def protocolo(versao, chave, tp_amb, c_stat, motivo, dig_val="", n_prot=""):
    extra = (f"<nProt>{n_prot}</nProt>" if n_prot else "") + (f"<digVal>{dig_val}</digVal>" if dig_val else "")
    ident = f' Id="CTe{n_prot}"' if n_prot else ""
    return (f'<protCTe versao="{versao}"><infProt{ident}><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
            f"<chCTe>{chave}</chCTe><dhRecbto>{agora()}</dhRecbto>{extra}<cStat>{c_stat}</cStat>"
            f"<xMotivo>{motivo}</xMotivo></infProt></protCTe>")


def autorizar(doc, bruto, raiz, versao, falha, registro):
    inf = next(no for no in doc.iter() if local(no.tag) in ("infCte", "infCTe", "infGTVe"))
    chave = re.sub(r"\D", "", inf.get("Id", ""))
    tp_amb = texto(doc, "tpAmb")
    ok, erro = assinatura(bruto, local(inf.tag))
    registro.setdefault("assinaturas", []).append(ok)
    if not ok:
        registro["erro_assinatura"] = erro
        return chave, protocolo(versao, chave, tp_amb, "297", "Rejeicao: Assinatura difere do calculado")
    with TRAVA:
        if chave in CONHECIMENTOS:
            return chave, protocolo(versao, chave, tp_amb, "204", "Rejeicao: Duplicidade de CT-e")
    n_prot = novo(0)
    c_stat, motivo = ("150", "Autorizado o uso do CT-e, autorizacao fora de prazo") if falha == "foraDePrazo" \
        else ("100", "Autorizado o uso do CT-e")
    dig_val = "ZGlmZXJlbnRlZGlmZXJlbnRlZGk=" if falha == "outroDigest" else texto(doc, "DigestValue")
    prot = protocolo(versao, chave, tp_amb, c_stat, motivo, dig_val, n_prot)
    with TRAVA:
        CONHECIMENTOS[chave] = {"prot": prot, "cStat": c_stat, "eventos": [], "cnpj": texto(doc, "CNPJ"),
                                "doc": bruto}
    return chave, prot


SINCRONOS = {"CTe": ("retCTe", "cte_v4.00.xsd"), "CTeOS": ("retCTeOS", "cteOS_v4.00.xsd"),
             "GTVe": ("retGTVe", "GTVe_v4.00.xsd"), "CTeSimp": ("retCTeSimp", "cteSimp_v4.00.xsd")}


def recepcao_sincrona(elemento, registro, falha):
    try:
        bruto = gzip.decompress(base64.b64decode(elemento.text or "", validate=True)).decode("utf-8")
    except (binascii.Error, OSError, EOFError, ValueError, UnicodeDecodeError) as e:
        registro.update({"mensagem": "", "valido": False, "erro": "nao inflou: " + repr(e)})
        return (f'<retCTe xmlns="{NS_CTE}" versao="4.00"><tpAmb>2</tpAmb><cUF>43</cUF><verAplic>{VER_APLIC}'
                f"</verAplic><cStat>244</cStat><xMotivo>Rejeicao: Falha na descompactacao da area de dados"
                f"</xMotivo></retCTe>")
    registro["inflado"] = bruto
    doc = ET.fromstring(bruto.encode("utf-8"))
    raiz = local(doc.tag)
    ret, esquema = SINCRONOS.get(raiz, ("retCTe", "cte_v4.00.xsd"))
    valido, erro = validar(bruto.encode("utf-8"), XSD4, esquema)
    registro.update({"mensagem": raiz, "valido": valido, "erro": erro})
    tp_amb, c_uf = texto(doc, "tpAmb"), texto(doc, "cUF")
    if not valido:
        return (f'<{ret} xmlns="{NS_CTE}" versao="4.00"><tpAmb>{tp_amb}</tpAmb><cUF>{c_uf}</cUF><verAplic>'
                f"{VER_APLIC}</verAplic><cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo></{ret}>")
    _, prot = autorizar(doc, trecho(bruto, raiz), raiz, "4.00", falha, registro)
    c_stat = re.search(r"<cStat>(\d+)</cStat>", prot).group(1)
    motivo = re.search(r"<xMotivo>(.*?)</xMotivo>", prot).group(1)
    return (f'<{ret} xmlns="{NS_CTE}" versao="4.00"><tpAmb>{tp_amb}</tpAmb><cUF>{c_uf}</cUF>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo>{prot}</{ret}>")


def recepcao_lote(msg, bruto, registro, falha):
    brutos = re.findall(r"<CTe[ >].*?</CTe>", bruto, re.S)
    prots = []
    for doc_bruto in brutos:
        doc = ET.fromstring(doc_bruto.encode("utf-8"))
        prots.append(autorizar(doc, doc_bruto, "CTe", "3.00", falha, registro)[1])
    n_rec = novo(1)
    with TRAVA:
        RECIBOS[n_rec] = {"prots": prots, "consultas": 0}
    return (f'<retEnviCte xmlns="{NS_CTE}" versao="3.00"><tpAmb>{texto(msg, "tpAmb") or "2"}</tpAmb><cUF>43</cUF>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo>"
            f"<infRec><nRec>{n_rec}</nRec><dhRecbto>{agora()}</dhRecbto><tMed>1</tMed></infRec></retEnviCte>")


def ret_recepcao(msg, bruto, registro, opcoes):
    n_rec = texto(msg, "nRec")
    tp_amb = texto(msg, "tpAmb")
    cab = (f'<retConsReciCTe xmlns="{NS_CTE}" versao="3.00"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
           f"<nRec>{n_rec}</nRec>")
    with TRAVA:
        recibo = RECIBOS.get(n_rec)
    if opcoes.get("modo") == "processando":
        with TRAVA:
            PROCESSANDO[n_rec] = PROCESSANDO.get(n_rec, 0) + 1
            vez = PROCESSANDO[n_rec]
        if vez <= int(opcoes.get("vezes", 1)):
            return cab + "<cStat>105</cStat><xMotivo>Lote em processamento</xMotivo><cUF>43</cUF></retConsReciCTe>"
    if recibo is None:
        return cab + "<cStat>106</cStat><xMotivo>Lote nao localizado</xMotivo><cUF>43</cUF></retConsReciCTe>"
    return (cab + "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>43</cUF>" + "".join(recibo["prots"]) +
            "</retConsReciCTe>")


def consulta(msg, bruto, registro, opcoes):
    versao = msg.get("versao")
    chave = texto(msg, "chCTe")
    tp_amb = texto(msg, "tpAmb")
    if opcoes.get("modo") == "outraChave":
        outra = opcoes.get("chave", "")
        return (f'<retConsSitCTe xmlns="{NS_CTE}" versao="{versao}"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}'
                f"</verAplic><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>{outra[:2]}</cUF>"
                + protocolo(versao, outra, tp_amb, "100", "Autorizado o uso do CT-e", n_prot=novo(0))
                + "</retConsSitCTe>")
    with TRAVA:
        doc = CONHECIMENTOS.get(chave)
    cab = f'<retConsSitCTe xmlns="{NS_CTE}" versao="{versao}"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
    if doc is None:
        return cab + "<cStat>217</cStat><xMotivo>Rejeicao: CT-e nao consta na base de dados da SEFAZ</xMotivo>" \
                     f"<cUF>{chave[:2]}</cUF></retConsSitCTe>"
    cancelado = any("<tpEvento>110111</tpEvento>" in e for e in doc["eventos"])
    c_stat, motivo = ("101", "Cancelamento de CT-e homologado") if cancelado else (
        doc["cStat"], "Autorizado o uso do CT-e")
    if opcoes.get("modo") == "situacao":
        c_stat, motivo = str(opcoes.get("cStat")), str(opcoes.get("xMotivo", "Situacao de teste"))
    prot = doc["prot"].replace('versao="4.00"', f'versao="{versao}"')
    return (cab + f"<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><cUF>{chave[:2]}</cUF>{prot}" +
            "".join(doc["eventos"]) + "</retConsSitCTe>")


DETALHES = {"110110": "evCCeCTe", "110111": "evCancCTe", "110113": "evEPECCTe", "110160": "evRegMultimodal",
            "610110": "evPrestDesacordo", "110170": "evGTV", "110180": "evCECTe", "110181": "evCancCECTe",
            "610111": "evCancPrestDesacordo", "110190": "evIECTe", "110191": "evCancIECTe"}


def evento(msg, bruto, registro, falha):
    versao = msg.get("versao")
    pasta = XSD4 if versao == "4.00" else XSD3
    inf = next(no for no in msg.iter() if local(no.tag) == "infEvento")
    chave, tp_evento, seq = texto(inf, "chCTe"), texto(inf, "tpEvento"), texto(inf, "nSeqEvento")
    tp_amb = texto(inf, "tpAmb")
    grupo = DETALHES.get(tp_evento, "")
    c_stat, motivo = "", ""
    if grupo:
        det = next((no for no in msg.iter() if local(no.tag) == grupo), None)
        if det is not None:
            ok, erro = validar(ET.tostring(det, encoding="utf-8"), pasta, f"{grupo}_v{versao}.xsd")
            registro["detalhe_valido"] = ok
            if not ok:
                registro["erro_detalhe"] = erro
                c_stat, motivo = "215", "Rejeicao: Falha no schema XML do detalhe"
    ok, erro = assinatura(trecho(bruto, "eventoCTe"), "infEvento")
    registro["assinaturas"] = [ok]
    if not ok and not c_stat:
        registro["erro_assinatura"] = erro
        c_stat, motivo = "297", "Rejeicao: Assinatura difere do calculado"
    with TRAVA:
        doc = CONHECIMENTOS.get(chave)
    outra = falha.get("chave", "") if falha.get("modo") == "outraChave" else ""
    n_prot = ""
    if outra and not c_stat:
        c_stat, motivo, n_prot, doc = "135", "Evento registrado e vinculado a CT-e", novo(0), None
    if not c_stat:
        if doc is not None and tp_evento == "110111" and any("<tpEvento>110111</tpEvento>" in e
                                                             for e in doc["eventos"]):
            c_stat, motivo = "631", "Rejeicao: Duplicidade de evento"
        elif doc is not None:
            c_stat, motivo = "135", "Evento registrado e vinculado a CT-e"
        else:
            c_stat, motivo = "136", "Evento registrado, mas nao vinculado a CT-e"
        n_prot = novo(0)
    ret_inf = (f'<infEvento Id="ID{n_prot or "0"}"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}</verAplic>'
               f"<cOrgao>{texto(inf, 'cOrgao')}</cOrgao><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo>"
               f"<chCTe>{outra or chave}</chCTe><tpEvento>{tp_evento}</tpEvento><xEvento>Evento</xEvento>"
               f"<nSeqEvento>{seq}</nSeqEvento><dhRegEvento>{agora()}</dhRegEvento>"
               + (f"<nProt>{n_prot}</nProt>" if n_prot else "") + "</infEvento>")
    if c_stat in ("135", "136") and doc is not None:
        proc = (f'<procEventoCTe versao="{versao}">{trecho(bruto, "eventoCTe")}'
                f'<retEventoCTe versao="{versao}">{ret_inf}</retEventoCTe></procEventoCTe>')
        with TRAVA:
            doc["eventos"].append(proc)
    return f'<retEventoCTe xmlns="{NS_CTE}" versao="{versao}">{ret_inf}</retEventoCTe>'


def inutilizacao(msg, bruto, registro, falha):
    inf = next(no for no in msg.iter() if local(no.tag) == "infInut")
    campos = {n: texto(inf, n) for n in ("tpAmb", "cUF", "ano", "CNPJ", "mod", "serie", "nCTIni", "nCTFin")}
    ok, erro = assinatura(trecho(bruto, "inutCTe"), "infInut")
    registro["assinaturas"] = [ok]
    cab = f"<tpAmb>{campos['tpAmb']}</tpAmb><verAplic>{VER_APLIC}</verAplic>"
    if not ok:
        registro["erro_assinatura"] = erro
        return (f'<retInutCTe xmlns="{NS_CTE}" versao="3.00"><infInut>{cab}<cStat>297</cStat><xMotivo>Rejeicao: '
                f"Assinatura difere do calculado</xMotivo><cUF>{campos['cUF']}</cUF></infInut></retInutCTe>")
    prot = novo(0)
    return (f'<retInutCTe xmlns="{NS_CTE}" versao="3.00"><infInut Id="ID{prot}">{cab}<cStat>102</cStat>'
            f"<xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>{campos['cUF']}</cUF><ano>{campos['ano']}"
            f"</ano><CNPJ>{campos['CNPJ']}</CNPJ><mod>{campos['mod']}</mod><serie>{campos['serie']}</serie>"
            f"<nCTIni>{campos['nCTIni']}</nCTIni><nCTFin>{campos['nCTFin']}</nCTFin><dhRecbto>{agora()}</dhRecbto>"
            f"<nProt>{prot}</nProt></infInut></retInutCTe>")


# The documents distributed to the stand-in's interested party: (schema, document).
CHAVE_DIST = "35261206157250000116570010000000071000000070"
DIST_CNPJ = "06157250000116"
DISTRIBUIDOS = [
    ("procCTe_v4.00.xsd",
     f'<cteProc xmlns="{NS_CTE}" versao="4.00"><CTe><infCte Id="CTe{CHAVE_DIST}" versao="4.00"><ide><cUF>35</cUF>'
     f"<mod>57</mod><dhEmi>2026-12-20T10:00:00-03:00</dhEmi></ide><emit><CNPJ>11222333000181</CNPJ><IE>111111111111"
     f"</IE><xNome>TRANSPORTADORA TESTE SA</xNome></emit></infCte></CTe><protCTe versao=\"4.00\"><infProt>"
     f"<chCTe>{CHAVE_DIST}</chCTe><dhRecbto>2026-12-20T10:00:05-03:00</dhRecbto><nProt>135260000000071</nProt>"
     f"<cStat>100</cStat></infProt></protCTe></cteProc>"),
    ("procEventoCTe_v4.00.xsd",
     f'<procEventoCTe xmlns="{NS_CTE}" versao="4.00"><eventoCTe versao="4.00"><infEvento '
     f'Id="ID110111{CHAVE_DIST}001"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>'
     f"<chCTe>{CHAVE_DIST}</chCTe><dhEvento>2026-12-21T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
     f'<nSeqEvento>1</nSeqEvento><detEvento versaoEvento="4.00"><evCancCTe><descEvento>Cancelamento</descEvento>'
     f"<nProt>135260000000071</nProt><xJust>Cancelamento de teste da distribuicao</xJust></evCancCTe></detEvento>"
     f'</infEvento></eventoCTe><retEventoCTe versao="4.00"><infEvento><tpAmb>2</tpAmb><cOrgao>35</cOrgao>'
     f"<cStat>135</cStat><xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>{CHAVE_DIST}</chCTe>"
     f"<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-21T09:00:03-03:00</dhRegEvento>"
     f"<nProt>135260000000072</nProt></infEvento></retEventoCTe></procEventoCTe>"),
    # A summary: neither named nor saved by the client.
    ("resCTe_v1.00.xsd", f'<resCTe xmlns="{NS_CTE}" versao="1.00"><chCTe>{CHAVE_DIST}</chCTe></resCTe>'),
]


def distribuicao(msg, bruto, registro, falha):
    return comum_dfe.distribuicao(msg, NS_CTE, DISTRIBUIDOS, DIST_CNPJ)


# name -> (wsdl, result element, handler, layout "4"/"3"/"dist", schema of the message or None: synchronous)
SERVICOS = {
    "ctestatusservicov4": ("CTeStatusServicoV4", "cteStatusServicoCTResult", status, "4", "consStatServCTe_v4.00.xsd"),
    "cterecepcaosincv4": ("CTeRecepcaoSincV4", "cteRecepcaoResult", None, "4", None),
    "cterecepcaoosv4": ("CTeRecepcaoOSV4", "cteRecepcaoOSResult", None, "4", None),
    "cterecepcaogtvev4": ("CTeRecepcaoGTVeV4", "CTeRecepcaoGTVeResult", None, "4", None),
    "cterecepcaosimpv4": ("CTeRecepcaoSimpV4", "cteRecepcaoSimpResult", None, "4", None),
    "cteconsultav4": ("CTeConsultaV4", "cteConsultaCTResult", consulta, "4", "consSitCTe_v4.00.xsd"),
    "cterecepcaoeventov4": ("CTeRecepcaoEventoV4", "cteRecepcaoEventoResult", evento, "4", "eventoCTe_v4.00.xsd"),
    "ctedistribuicaodfe": ("CTeDistribuicaoDFe", "cteDistDFeInteresseResult", distribuicao, "dist",
                           "distDFeInt_v1.00.xsd"),
    "ctestatusservico": ("CteStatusServico", "cteStatusServicoCTResult", status, "3", "consStatServCTe_v3.00.xsd"),
    "cterecepcao": ("CteRecepcao", "cteRecepcaoLoteResult", recepcao_lote, "3", "enviCTe_v3.00.xsd"),
    "cteretrecepcao": ("CteRetRecepcao", "cteRetRecepcaoResult", ret_recepcao, "3", "consReciCTe_v3.00.xsd"),
    "cteconsulta": ("CteConsulta", "cteConsultaCTResult", consulta, "3", "consSitCTe_v3.00.xsd"),
    "cterecepcaoevento": ("CteRecepcaoEvento", "cteRecepcaoEventoResult", evento, "3", "eventoCTe_v3.00.xsd"),
    "cteinutilizacao": ("CteInutilizacao", "cteInutilizacaoCTResult", inutilizacao, "3", "inutCTe_v3.00.xsd"),
}


def tratar(nome, corpo, registro, falha):
    """The answer envelope (bytes) of a CT-e request."""
    wsdl, resultado, tratador, leiaute, esquema = SERVICOS[nome]
    env = ET.fromstring(corpo)
    cabecalho = next((no for no in env if local(no.tag) == "Header"), None)
    if cabecalho is not None and len(cabecalho):
        registro["cabecalho"] = {local(no.tag): (no.text or "") for no in cabecalho[0]}
        registro["elemento_cabecalho"] = local(cabecalho[0].tag)
    # 4.00 and the distribution take no header; 3.00 needs cteCabecMsg with cUF and versaoDados.
    if leiaute == "3":
        registro["cabecalho_ok"] = registro.get("elemento_cabecalho") == "cteCabecMsg" and \
            set(registro.get("cabecalho", {})) == {"cUF", "versaoDados"}
    else:
        registro["cabecalho_ok"] = cabecalho is None or len(cabecalho) == 0
    corpo_soap = next(no for no in env if local(no.tag) == "Body")
    elemento = list(corpo_soap)[0]
    registro["elemento"] = local(elemento.tag)
    registro["namespace"] = elemento.tag[1:].split("}", 1)[0] if elemento.tag.startswith("{") else ""
    texto_msg = corpo.decode("utf-8", "replace")
    modo = falha.get("modo", "")
    if esquema is None:
        conteudo = recepcao_sincrona(elemento, registro, modo)
    else:
        msg = list(elemento)[0]
        if leiaute == "dist" and local(msg.tag) == "cteDadosMsg":
            registro["embrulho"] = "cteDadosMsg"
            msg = list(msg)[0]
        pasta = {"4": XSD4, "3": XSD3, "dist": XSDDIST}[leiaute]
        valido, erro = validar(ET.tostring(msg, encoding="utf-8"), pasta, esquema)
        registro.update({"mensagem": local(msg.tag), "valido": valido, "erro": erro})
        if not valido or not registro["cabecalho_ok"]:
            raiz = {"consStatServCTe": "retConsStatServCTe", "consStatServCte": "retConsStatServCte",
                    "enviCTe": "retEnviCte", "consReciCTe": "retConsReciCTe", "consSitCTe": "retConsSitCTe",
                    "eventoCTe": "retEventoCTe", "inutCTe": "retInutCTe", "distDFeInt": "retDistDFeInt"}.get(
                local(msg.tag), "retCTe")
            motivo = "Rejeicao: Falha no schema XML" if not valido else "Rejeicao: Cabecalho SOAP indevido"
            conteudo = (f'<{raiz} xmlns="{NS_CTE}" versao="{msg.get("versao", "4.00")}"><tpAmb>2</tpAmb><verAplic>'
                        f"{VER_APLIC}</verAplic><cStat>215</cStat><xMotivo>{motivo}</xMotivo><cUF>43</cUF></{raiz}>")
        elif tratador in (ret_recepcao, consulta, status, evento):
            conteudo = tratador(msg, texto_msg, registro, falha)
        else:
            conteudo = tratador(msg, texto_msg, registro, modo)
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
            f'<{resultado} xmlns="{NS_WSDL}{wsdl}">{conteudo}</{resultado}></soap:Body></soap:Envelope>'
            ).encode("utf-8")
