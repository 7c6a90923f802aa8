"""MDF-e routes of the tax authorities' stand-in (servidor_sefaz.py).

Services by the last part of the path (lower case, no ".asmx"): status,
synchronous reception, receipt, situation query, events and the query of manifests
not closed, and the distribution of documents, layout 3.00. Every request must carry mdfeCabecMsg with cUF and
versaoDados. The reception body is the Base64 of the gzipped manifest: it
is validated with xmllint against PL_MDFe_300a (manifest and its road
modal) and its signature verified with xmlsec1; a key authorised once gets
204. Events are validated and verified likewise. Faults (falhas.json by
service): "outroDigest" authorises with a digVal that is not the
manifest's; "abertos": n lists n manifests not closed; "chave" makes
every receipt answer 104 with that manifest's protocol (106 otherwise); "outraChave" makes the
query answer 132 with a protocol of the fault's "chave" and an event answer 135 for that key.
"""

import base64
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

NS_MDFE = "http://www.portalfiscal.inf.br/mdfe"
NS_WSDL = NS_MDFE + "/wsdl/"
NS_SOAP = "http://www.w3.org/2003/05/soap-envelope"
VER_APLIC = "RS20240801MDFe"
TRAVA = threading.Lock()
PASTA = ""
XSD = ""
# Authorised manifests by key: {"prot": protMDFe text, "cnpj", "eventos": [...]}.
MANIFESTOS = {}
CONTADOR = [943260000000100]


def iniciar(pasta, pasta_xsd_mdfe):
    global PASTA, XSD
    PASTA = pasta
    XSD = os.path.join(pasta_xsd_mdfe, "nfephp-org+sped-mdfe", "schemes", "PL_MDFe_300a")


def novo_protocolo():
    with TRAVA:
        CONTADOR[0] += 1
        return str(CONTADOR[0])


def validar(xml_bytes, esquema):
    caminho = os.path.join(XSD, esquema)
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


def status(msg, bruto, registro, falha):
    return (f'<retConsStatServMDFe xmlns="{NS_MDFE}" versao="3.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo><cUF>43</cUF>"
            f"<dhRecbto>{agora()}</dhRecbto><tMed>3</tMed></retConsStatServMDFe>")


def ret(c_stat, motivo, tp_amb="2", prot=""):
    return (f'<retMDFe xmlns="{NS_MDFE}" versao="3.00"><tpAmb>{tp_amb}</tpAmb><cUF>43</cUF>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo>{prot}</retMDFe>")


def recepcao(elemento, registro, falha):
    try:
        documento = gzip.decompress(base64.b64decode(elemento.text or "")).decode("utf-8")
    except Exception:  # not gzip + Base64
        return ret(244, "Rejeicao: Falha na descompactacao da area de dados")
    registro["documento"] = documento
    valido, erro = validar(documento.encode("utf-8"), "mdfe_v3.00.xsd")
    modal = trecho(documento, "rodo")
    if valido and modal:
        modal = modal.replace("<rodo>", f'<rodo xmlns="{NS_MDFE}">', 1)
        valido, erro = validar(modal.encode("utf-8"), "mdfeModalRodoviario_v3.00.xsd")
    assinado, erro_ass = assinatura(documento, "infMDFe")
    registro.update({"valido": valido, "erro": erro, "assinado": assinado, "erro_assinatura": erro_ass})
    if not valido:
        return ret(215, "Rejeicao: Falha no schema XML")
    if not assinado:
        return ret(297, "Rejeicao: Assinatura difere do calculado")
    doc = ET.fromstring(documento.encode("utf-8"))
    inf = next(no for no in doc.iter() if local(no.tag) == "infMDFe")
    chave = inf.get("Id", "")[4:]
    tp_amb = texto(doc, "tpAmb")
    with TRAVA:
        if chave in MANIFESTOS:
            return ret(204, "Rejeicao: Duplicidade de MDF-e", tp_amb)
    dig_val = "outro" + texto(doc, "DigestValue")[5:] if falha.get("modo") == "outroDigest" else texto(doc, "DigestValue")
    n_prot = novo_protocolo()
    prot = (f'<protMDFe versao="3.00"><infProt Id="MDFe{n_prot}"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}'
            f"</verAplic><chMDFe>{chave}</chMDFe><dhRecbto>{agora()}</dhRecbto><nProt>{n_prot}</nProt>"
            f"<digVal>{dig_val}</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt>"
            f"</protMDFe>")
    with TRAVA:
        MANIFESTOS[chave] = {"prot": prot, "cnpj": texto(next(no for no in doc.iter() if local(no.tag) == "emit"), "CNPJ"),
                             "eventos": []}
    return ret(100, "Autorizado o uso do MDF-e", tp_amb, prot)


def consulta(msg, bruto, registro, falha):
    chave = texto(msg, "chMDFe")
    base = f'<retConsSitMDFe xmlns="{NS_MDFE}" versao="3.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>' \
           f"<verAplic>{VER_APLIC}</verAplic>"
    if falha.get("modo") == "outraChave":
        outra, n_prot = falha.get("chave", ""), novo_protocolo()
        return base + (f"<cStat>132</cStat><xMotivo>Encerramento de MDF-e homologado</xMotivo><cUF>43</cUF>"
                       f'<protMDFe versao="3.00"><infProt Id="MDFe{n_prot}"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
                       f"<verAplic>{VER_APLIC}</verAplic><chMDFe>{outra}</chMDFe><dhRecbto>{agora()}</dhRecbto>"
                       f"<nProt>{n_prot}</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo>"
                       "</infProt></protMDFe></retConsSitMDFe>")
    with TRAVA:
        m = MANIFESTOS.get(chave)
    if m is None:
        return base + "<cStat>217</cStat><xMotivo>Rejeicao: MDF-e nao consta na base de dados da SEFAZ</xMotivo>" \
                      "<cUF>43</cUF></retConsSitMDFe>"
    return base + (f"<cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo><cUF>43</cUF>{m['prot']}"
                   + "".join(m["eventos"]) + "</retConsSitMDFe>")


def recibo(msg, bruto, registro, falha):
    """A receipt names the manifest of the fault's "chave"; any other is unknown."""
    base = (f'<retConsReciMDFe xmlns="{NS_MDFE}" versao="3.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
            f"<verAplic>{VER_APLIC}</verAplic><nRec>{texto(msg, 'nRec')}</nRec>")
    with TRAVA:
        m = MANIFESTOS.get(falha.get("chave", ""))
    if m is None:
        return base + "<cStat>106</cStat><xMotivo>Lote nao localizado</xMotivo><cUF>43</cUF></retConsReciMDFe>"
    return base + f"<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>43</cUF>{m['prot']}</retConsReciMDFe>"


def nao_encerrados(msg, bruto, registro, falha):
    n = int(falha.get("abertos", 0))
    with TRAVA:
        abertos = [(c, re.search(r"<nProt>(\d+)</nProt>", m["prot"]).group(1)) for c, m in MANIFESTOS.items()
                   if m["cnpj"] == texto(msg, "CNPJ") and not any("110112" in e for e in m["eventos"])][:n]
    if not abertos:
        return (f'<retConsMDFeNaoEnc xmlns="{NS_MDFE}" versao="3.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
                f"<verAplic>{VER_APLIC}</verAplic><cStat>112</cStat><xMotivo>Rejeicao: Nao existe MDF-e nao encerrado"
                "</xMotivo><cUF>43</cUF></retConsMDFeNaoEnc>")
    itens = "".join(f"<infMDFe><chMDFe>{c}</chMDFe><nProt>{p}</nProt></infMDFe>" for c, p in abertos)
    return (f'<retConsMDFeNaoEnc xmlns="{NS_MDFE}" versao="3.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>111</cStat><xMotivo>Consulta realizada com sucesso</xMotivo>"
            f"<cUF>43</cUF>{itens}</retConsMDFeNaoEnc>")


ESQUEMAS_EVENTO = {"110111": ("evCancMDFe", "evCancMDFe_v3.00.xsd"), "110112": ("evEncMDFe", "evEncMDFe_v3.00.xsd"),
                   "110114": ("evIncCondutorMDFe", "evIncCondutorMDFe_v3.00.xsd")}


def evento(msg, bruto, registro, falha):
    codigo = texto(msg, "tpEvento")
    chave = texto(msg, "chMDFe")
    det = ESQUEMAS_EVENTO.get(codigo)
    detalhe_ok, erro = True, ""
    if det:
        grupo = trecho(bruto, det[0]).replace(f"<{det[0]}>", f'<{det[0]} xmlns="{NS_MDFE}">', 1)
        detalhe_ok, erro = validar(grupo.encode("utf-8"), det[1])
    assinado, erro_ass = assinatura(trecho(bruto, "eventoMDFe"), "infEvento")
    registro.update({"detalhe_valido": detalhe_ok, "erro_detalhe": erro, "assinado": assinado,
                     "erro_assinatura": erro_ass})
    outra = falha.get("chave", "") if falha.get("modo") == "outraChave" else ""
    if not detalhe_ok or not assinado:
        c_stat, motivo, n_prot = 215, "Rejeicao: Falha no schema XML", ""
    elif outra:
        c_stat, motivo, n_prot = 135, "Evento registrado e vinculado a MDF-e", novo_protocolo()
    elif chave not in MANIFESTOS:
        c_stat, motivo, n_prot = 217, "Rejeicao: MDF-e nao consta na base de dados da SEFAZ", ""
    else:
        c_stat, motivo, n_prot = 135, "Evento registrado e vinculado a MDF-e", novo_protocolo()
    ret_inf = (f'<infEvento Id="ID{n_prot or "0"}"><tpAmb>{texto(msg, "tpAmb")}</tpAmb><verAplic>{VER_APLIC}'
               f"</verAplic><cOrgao>43</cOrgao><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo>"
               f"<chMDFe>{outra or chave}</chMDFe><tpEvento>{codigo}</tpEvento><xEvento>Evento</xEvento>"
               f"<nSeqEvento>{texto(msg, 'nSeqEvento')}</nSeqEvento><dhRegEvento>{agora()}</dhRegEvento>"
               + (f"<nProt>{n_prot}</nProt>" if n_prot else "") + "</infEvento>")
    resposta = f'<retEventoMDFe xmlns="{NS_MDFE}" versao="3.00">{ret_inf}</retEventoMDFe>'
    if c_stat == 135 and not outra:
        with TRAVA:
            MANIFESTOS[chave]["eventos"].append(
                f'<procEventoMDFe versao="3.00">{trecho(bruto, "eventoMDFe")}{resposta}</procEventoMDFe>')
    return resposta


# The documents distributed to the stand-in's interested party: (schema, document).
CHAVE_DIST = "35261206157250000116580010000000071000000075"
DIST_CNPJ = "06157250000116"
DISTRIBUIDOS = [
    ("procMDFe_v3.00.xsd",
     f'<mdfeProc xmlns="{NS_MDFE}" versao="3.00"><MDFe><infMDFe Id="MDFe{CHAVE_DIST}" versao="3.00"><ide>'
     f"<cUF>35</cUF><mod>58</mod><dhEmi>2026-12-20T10:00:00-03:00</dhEmi></ide><emit><CNPJ>11222333000181</CNPJ>"
     f"<IE>111111111111</IE><xNome>TRANSPORTADORA TESTE SA</xNome></emit></infMDFe></MDFe><protMDFe versao=\"3.00\">"
     f"<infProt><chMDFe>{CHAVE_DIST}</chMDFe><dhRecbto>2026-12-20T10:00:05-03:00</dhRecbto>"
     f"<nProt>943260000000071</nProt><cStat>100</cStat></infProt></protMDFe></mdfeProc>"),
    ("procEventoMDFe_v3.00.xsd",
     f'<procEventoMDFe xmlns="{NS_MDFE}" versao="3.00"><eventoMDFe versao="3.00"><infEvento '
     f'Id="ID110112{CHAVE_DIST}01"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>'
     f"<chMDFe>{CHAVE_DIST}</chMDFe><dhEvento>2026-12-21T09:00:00-03:00</dhEvento><tpEvento>110112</tpEvento>"
     f'<nSeqEvento>1</nSeqEvento><detEvento versaoEvento="3.00"><evEncMDFe><descEvento>Encerramento</descEvento>'
     f"<nProt>943260000000071</nProt><dtEnc>2026-12-21</dtEnc><cUF>35</cUF><cMun>3550308</cMun></evEncMDFe>"
     f'</detEvento></infEvento></eventoMDFe><retEventoMDFe versao="3.00"><infEvento><tpAmb>2</tpAmb>'
     f"<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a MDF-e</xMotivo>"
     f"<chMDFe>{CHAVE_DIST}</chMDFe><tpEvento>110112</tpEvento><nSeqEvento>1</nSeqEvento>"
     f"<dhRegEvento>2026-12-21T09:00:03-03:00</dhRegEvento><nProt>943260000000072</nProt></infEvento>"
     f"</retEventoMDFe></procEventoMDFe>"),
    # Neither named nor saved by the client.
    ("resMDFe_v1.00.xsd", f'<resMDFe xmlns="{NS_MDFE}" versao="1.00"><chMDFe>{CHAVE_DIST}</chMDFe></resMDFe>'),
]


def distribuicao(msg, bruto, registro, falha):
    return comum_dfe.distribuicao(msg, NS_MDFE, DISTRIBUIDOS, DIST_CNPJ)


# name -> (wsdl, result element, handler, schema of the message or None for the compressed body)
SERVICOS = {
    "mdfestatusservico": ("MDFeStatusServico", "mdfeStatusServicoMDFResult", status, "consStatServMDFe_v3.00.xsd"),
    "mdferecepcaosinc": ("MDFeRecepcaoSinc", "mdfeRecepcaoResult", None, None),
    "mdferetrecepcao": ("MDFeRetRecepcao", "mdfeRetRecepcaoResult", recibo, "consReciMDFe_v3.00.xsd"),
    "mdfeconsulta": ("MDFeConsulta", "mdfeConsultaMDFResult", consulta, "consSitMDFe_v3.00.xsd"),
    "mdfeconsnaoenc": ("MDFeConsNaoEnc", "mdfeConsNaoEncResult", nao_encerrados, "consMDFeNaoEnc_v3.00.xsd"),
    "mdferecepcaoevento": ("MDFeRecepcaoEvento", "mdfeRecepcaoEventoResult", evento, "eventoMDFe_v3.00.xsd"),
    "mdfedistribuicaodfe": ("MDFeDistribuicaoDFe", "mdfeDistDFeInteresseResult", distribuicao,
                            "../PL_MDFeDistDFe_100/distDFeInt_v1.00.xsd"),
}


def tratar(nome, corpo, registro, falha):
    """The answer envelope (bytes) of an MDF-e request."""
    wsdl, resultado, tratador, esquema = SERVICOS[nome]
    env = ET.fromstring(corpo)
    cabecalho = next((no for no in env if local(no.tag) == "Header"), None)
    if cabecalho is not None and len(cabecalho):
        registro["cabecalho"] = {local(no.tag): (no.text or "") for no in cabecalho[0]}
        registro["elemento_cabecalho"] = local(cabecalho[0].tag)
    registro["cabecalho_ok"] = registro.get("elemento_cabecalho") == "mdfeCabecMsg" and \
        set(registro.get("cabecalho", {})) == {"cUF", "versaoDados"}
    corpo_soap = next(no for no in env if local(no.tag) == "Body")
    elemento = list(corpo_soap)[0]
    registro["elemento"] = local(elemento.tag)
    registro["namespace"] = elemento.tag[1:].split("}", 1)[0] if elemento.tag.startswith("{") else ""
    if tratador is None:
        conteudo = recepcao(elemento, registro, falha)
    else:
        msg = list(elemento)[0]
        valido, erro = validar(ET.tostring(msg, encoding="utf-8"), esquema)
        registro.update({"mensagem": local(msg.tag), "valido": valido, "erro": erro})
        if not valido:
            conteudo = (f'<retConsStatServMDFe xmlns="{NS_MDFE}" versao="3.00"><tpAmb>2</tpAmb><verAplic>{VER_APLIC}'
                        "</verAplic><cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo>"
                        "<cUF>43</cUF></retConsStatServMDFe>")
        else:
            conteudo = tratador(msg, corpo.decode("utf-8", "replace"), registro, falha)
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
            f'<{resultado} xmlns="{NS_WSDL}{wsdl}">{conteudo}</{resultado}></soap:Body></soap:Envelope>'
            ).encode("utf-8")
