"""BP-e routes of the tax authorities' stand-in (servidor_sefaz.py).

Services by the last part of the path (lower case, no ".asmx"): the status
query, reception of a ticket or a metropolitan ticket, consultation by key
and events, layout 1.00, validated with xmllint against PL_BPe_100b of the
repository's testdata. The reception body is the Base64 of the gzipped
ticket: it is inflated, validated (a metropolitan ticket only read, the
package has no schema for it), its signature verified with xmlsec1, and an
authorised key answers protBPe; the consultation answers the ticket's
protocol and every event registered for it. An event is validated with its
detail schema where the package has one and its signature verified; an
event for a key never authorised is refused with 217. The record tells the body element, its namespace,
whether a SOAP header came ("cabecalho") and the message's root. Faults
(falhas.json by service): "dhRecbto" answers with the fault's "texto" as
dhRecbto; "paralisado" answers 108 with an xObs; "digVal" (reception,
consultation) answers the protocol with the fault's "texto" as digVal;
"cancelado" (consultation) answers 101 for an authorised key; "resposta" (any
service) reads and records the request as usual, then answers the fault's
"conteudo" inside the service's result element, or, when the fault has a
"corpo", that text alone as the whole answer body; "outraChave" makes the
consultation answer 100 with a protocol of the fault's "chave" and an event
answer 135 for that key.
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

NS_BPE = "http://www.portalfiscal.inf.br/bpe"
NS_WSDL = NS_BPE + "/wsdl/"
NS_SOAP = "http://www.w3.org/2003/05/soap-envelope"
VER_APLIC = "RS20240801BPe"
XSD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testdata", "xsd-bpe",
                   "nfephp-org+sped-bpe", "schemes", "PL_BPe_100b")


TRAVA = threading.Lock()
PASTA = ""
# Authorised tickets by key: {"prot": protBPe text, "eventos": [procEventoBPe texts]}.
BILHETES = {}
CONTADOR = [143260000000100]


def iniciar(pasta):
    global PASTA
    PASTA = pasta


def novo_protocolo():
    with TRAVA:
        CONTADOR[0] += 1
        return str(CONTADOR[0])


def assinatura(trecho_xml, elemento):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(trecho_xml)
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


def validar(xml_bytes, esquema):
    r = subprocess.run(["xmllint", "--nonet", "--noout", "--schema", os.path.join(XSD, esquema), "-"],
                       input=xml_bytes, capture_output=True)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def status(msg, registro, falha):
    modo = falha.get("modo", "")
    c_stat, motivo, obs = "107", "Servico em Operacao", ""
    if modo == "paralisado":
        c_stat, motivo, obs = "108", "Servico Paralisado Momentaneamente", "<xObs>Manutencao programada</xObs>"
    recebido = falha.get("texto", "") if modo == "dhRecbto" else agora()
    return (f'<retConsStatServBPe xmlns="{NS_BPE}" versao="1.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><cUF>43</cUF>"
            f"<dhRecbto>{recebido}</dhRecbto><tMed>3</tMed>{obs}</retConsStatServBPe>")


def ret_bpe(c_stat, motivo, tp_amb="2", prot=""):
    return (f'<retBPe xmlns="{NS_BPE}" versao="1.00"><tpAmb>{tp_amb}</tpAmb><cUF>43</cUF>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo>{prot}</retBPe>")


def recepcao(elemento, registro, falha, raiz):
    try:
        documento = gzip.decompress(base64.b64decode(elemento.text or "")).decode("utf-8")
    except Exception:  # not gzip + Base64
        return ret_bpe(244, "Rejeicao: Falha na descompactacao da area de dados")
    registro["documento"] = documento
    if not documento:
        return ret_bpe(225, "Rejeicao: Falha no Schema XML do BP-e")
    if raiz == "BPe":
        valido, erro = validar(documento.encode("utf-8"), "bpe_v1.00.xsd")
    else:
        valido, erro = True, ""
    assinado, erro_ass = assinatura(documento, "infBPe")
    registro.update({"valido": valido, "erro": erro, "assinado": assinado, "erro_assinatura": erro_ass})
    if not valido:
        return ret_bpe(225, "Rejeicao: Falha no Schema XML do BP-e")
    if not assinado:
        return ret_bpe(297, "Rejeicao: Assinatura difere do calculado")
    doc = ET.fromstring(documento.encode("utf-8"))
    inf = next(no for no in doc.iter() if local(no.tag) == "infBPe")
    chave = inf.get("Id", "")[3:]
    tp_amb = texto(doc, "tpAmb")
    with TRAVA:
        if chave in BILHETES:
            return ret_bpe(204, "Rejeicao: Duplicidade de BP-e", tp_amb)
    n_prot = novo_protocolo()
    prot = (f'<protBPe versao="1.00"><infProt Id="BPe{n_prot}"><tpAmb>{tp_amb}</tpAmb><verAplic>{VER_APLIC}'
            f"</verAplic><chBPe>{chave}</chBPe><dhRecbto>{agora()}</dhRecbto><nProt>{n_prot}</nProt>"
            f"<digVal>{texto(doc, 'DigestValue')}</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do BP-e"
            "</xMotivo></infProt></protBPe>")
    with TRAVA:
        BILHETES[chave] = {"prot": prot, "eventos": []}
    return ret_bpe(100, "Lote processado", tp_amb, com_digval(prot, falha))


def com_digval(prot, falha):
    if falha.get("modo", "") != "digVal":
        return prot
    return re.sub(r"<digVal>[^<]*</digVal>", f"<digVal>{falha.get('texto', '')}</digVal>", prot)


def consulta(msg, registro, falha):
    chave = texto(msg, "chBPe")
    base = (f'<retConsSitBPe xmlns="{NS_BPE}" versao="1.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
            f"<verAplic>{VER_APLIC}</verAplic>")
    if falha.get("modo", "") == "outraChave":
        outra, n_prot = falha.get("chave", ""), novo_protocolo()
        return base + (f"<cStat>100</cStat><xMotivo>Autorizado o uso do BP-e</xMotivo><cUF>43</cUF>"
                       f'<protBPe versao="1.00"><infProt Id="BPe{n_prot}"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
                       f"<verAplic>{VER_APLIC}</verAplic><chBPe>{outra}</chBPe><dhRecbto>{agora()}</dhRecbto>"
                       f"<nProt>{n_prot}</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do BP-e</xMotivo>"
                       "</infProt></protBPe></retConsSitBPe>")
    with TRAVA:
        b = BILHETES.get(chave)
    if b is None:
        return base + ("<cStat>217</cStat><xMotivo>Rejeicao: BP-e nao consta na base de dados da SEFAZ</xMotivo>"
                       "<cUF>43</cUF></retConsSitBPe>")
    c_stat, motivo = ("101", "Cancelamento de BP-e homologado") if falha.get("modo", "") == "cancelado" else \
        ("100", "Autorizado o uso do BP-e")
    return base + (f"<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><cUF>43</cUF>{com_digval(b['prot'], falha)}"
                   + "".join(b["eventos"]) + "</retConsSitBPe>")


ESQUEMAS_EVENTO = {"110111": ("evCancBPe", "evCancBPe_v1.00.xsd"), "110115": ("evNaoEmbBPe", "evNaoEmbBPe_v1.00.xsd"),
                   "110116": ("evAlteracaoPoltrona", "evAlteracaoPoltrona_v1.00.xsd")}


def evento(msg, registro, falha, bruto):
    codigo = texto(msg, "tpEvento")
    chave = texto(msg, "chBPe")
    det = ESQUEMAS_EVENTO.get(codigo)
    detalhe_ok, erro = True, ""
    if det:
        grupo = trecho(bruto, det[0]).replace(f"<{det[0]}>", f'<{det[0]} xmlns="{NS_BPE}">', 1)
        detalhe_ok, erro = validar(grupo.encode("utf-8"), det[1])
    assinado, erro_ass = assinatura(trecho(bruto, "eventoBPe"), "infEvento")
    registro.update({"chave": chave, "tpEvento": codigo, "detalhe_valido": detalhe_ok, "erro_detalhe": erro,
                     "assinado": assinado, "erro_assinatura": erro_ass})
    with TRAVA:
        conhecido = chave in BILHETES
    outra = falha.get("chave", "") if falha.get("modo", "") == "outraChave" else ""
    if not detalhe_ok or not assinado:
        c_stat, motivo, n_prot = 215, "Rejeicao: Falha no schema XML", ""
    elif outra:
        c_stat, motivo, n_prot = 135, "Evento registrado e vinculado a BP-e", novo_protocolo()
    elif not conhecido:
        c_stat, motivo, n_prot = 217, "Rejeicao: BP-e nao consta na base de dados da SEFAZ", ""
    else:
        c_stat, motivo, n_prot = 135, "Evento registrado e vinculado a BP-e", novo_protocolo()
    # As published: the answer's status lies in infEvento.
    ret_inf = (f'<infEvento Id="ID{n_prot or "0"}"><tpAmb>{texto(msg, "tpAmb")}</tpAmb><verAplic>{VER_APLIC}'
               f"</verAplic><cOrgao>{texto(msg, 'cOrgao')}</cOrgao><cStat>{c_stat}</cStat><xMotivo>{motivo}"
               f"</xMotivo><chBPe>{outra or chave}</chBPe><tpEvento>{codigo}</tpEvento><xEvento>Evento</xEvento>"
               f"<nSeqEvento>{texto(msg, 'nSeqEvento')}</nSeqEvento><dhRegEvento>{agora()}</dhRegEvento>"
               + (f"<nProt>{n_prot}</nProt>" if n_prot else "") + "</infEvento>")
    resposta = f'<retEventoBPe xmlns="{NS_BPE}" versao="1.00">{ret_inf}</retEventoBPe>'
    ok, erro_ret = validar(resposta.encode("utf-8"), "retEventoBPe_v1.00.xsd")
    registro.update({"resposta_valida": ok, "erro_resposta": erro_ret})
    if c_stat == 135 and not outra:
        with TRAVA:
            BILHETES[chave]["eventos"].append(
                f'<procEventoBPe versao="1.00">{trecho(bruto, "eventoBPe")}'
                f'<retEventoBPe versao="1.00">{ret_inf}</retEventoBPe></procEventoBPe>')
    return resposta


# name -> (wsdl, result element, handler, schema of the message; None: the compressed ticket)
SERVICOS = {
    "bpestatusservico": ("BPeStatusServico", "bpeStatusServicoBPResult", status, "consStatServBPe_v1.00.xsd"),
    "bperecepcao": ("BPeRecepcao", "bpeRecepcaoResult", "BPe", None),
    "bperecepcaotm": ("BPeRecepcaoTM", "bpeRecepcaoTMResult", "BPeTM", None),
    "bpeconsulta": ("BPeConsulta", "bpeConsultaBPResult", consulta, "consSitBPe_v1.00.xsd"),
    "bperecepcaoevento": ("BPeRecepcaoEvento", "bpeRecepcaoEventoResult", evento, "eventoBPe_v1.00.xsd"),
}


def tratar(nome, corpo, registro, falha):
    """The answer envelope (bytes) of a BP-e request."""
    resposta = tratar_pedido(nome, corpo, registro, falha)
    if falha.get("modo", "") != "resposta":
        return resposta
    if "corpo" in falha:
        return falha["corpo"].encode("utf-8")
    wsdl, resultado = SERVICOS[nome][:2]
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
            f'<{resultado} xmlns="{NS_WSDL}{wsdl}">{falha.get("conteudo", "")}</{resultado}></soap:Body>'
            "</soap:Envelope>").encode("utf-8")


def tratar_pedido(nome, corpo, registro, falha):
    wsdl, resultado, tratador, esquema = SERVICOS[nome]
    env = ET.fromstring(corpo)
    cabecalho = next((no for no in env if local(no.tag) == "Header"), None)
    registro["cabecalho"] = cabecalho is not None
    corpo_soap = next(no for no in env if local(no.tag) == "Body")
    elemento = list(corpo_soap)[0]
    registro["elemento"] = local(elemento.tag)
    registro["namespace"] = elemento.tag[1:].split("}", 1)[0] if elemento.tag.startswith("{") else ""
    if esquema is None:
        conteudo = recepcao(elemento, registro, falha, tratador)
        return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
                f'<{resultado} xmlns="{NS_WSDL}{wsdl}">{conteudo}</{resultado}></soap:Body></soap:Envelope>'
                ).encode("utf-8")
    msg = list(elemento)[0]
    valido, erro = validar(ET.tostring(msg, encoding="utf-8"), esquema)
    registro.update({"mensagem": local(msg.tag), "valido": valido, "erro": erro})
    if not valido:
        conteudo = (f'<retConsStatServBPe xmlns="{NS_BPE}" versao="1.00"><tpAmb>2</tpAmb><verAplic>{VER_APLIC}'
                    "</verAplic><cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo>"
                    "<cUF>43</cUF></retConsStatServBPe>")
    elif tratador is evento:
        conteudo = evento(msg, registro, falha, corpo.decode("utf-8", "replace"))
    elif tratador is consulta:
        conteudo = consulta(msg, registro, falha)
    else:
        conteudo = tratador(msg, registro, falha)
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
            f'<{resultado} xmlns="{NS_WSDL}{wsdl}">{conteudo}</{resultado}></soap:Body></soap:Envelope>'
            ).encode("utf-8")
