"""NFS-e route of the Smart4 system for the tests, under /nfse/smart4 (anything
after it is the caller's own, such as /hom).

A request is a SOAP 1.1 post of "ExecuteRequest" in NS with, in this order,
"Operacao" (1 send a batch, 2 cancel, 3 query), "Usuario", "Senha" and
"Webxml", the request document escaped; the SOAP action empty or none. It is
refused (a SOAP fault) otherwise. The user must be USUARIO and the password
the MD5 digest of SENHA in 32 lower-case hexadecimal digits (hashlib's), else
the answer lists an inconsistency. The answers, in "Mensagem" of
"ExecuteResponse", escaped:

- 1: the RPS of the batch ("NFSE/NOTAS/NOTA", each with its "RPS" and
  "LOTE") become notes numbered from 3021; the answer is the batch's
  protocol text, with blanks around it as the system writes it;
- 3: "NFSE" with a "NOTA" (COD, RPS, LOTE, LINK with an escaped "&") for
  each note of the batch ("LOTE"), or only for that RPS ("RPS");
  an unknown batch lists an inconsistency;
- 2: the cancellation of the note of that batch and RPS: the text
  "Nota cancelada", or an inconsistency when there is none.

Faults on request: PASTA/nfse_smart4_falhas.json maps an operation number
to {"modo": "vazio" | "http500" | "html"}. Every request is appended to
PASTA/nfse_smart4.jsonl: path, action, the envelope's declarations, the
children's texts, the document as sent and the refusal (empty when none).
"""

import hashlib
import json
import os
import re
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PREFIXO = "/nfse/smart4"

PASTA = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "https://smart4.example/mbsolutions/webservices/nfse"
USUARIO = "usuario"
SENHA = 'SenhaQ9"&<'
FILHOS = ["Operacao", "Usuario", "Senha", "Webxml"]
NOTAS = []  # dicts: numero, lote, rps, cancelada
CONTADOR = [3020]


def iniciar(pasta, pasta_xsd):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def texto(no, nome):
    for f in no.iter():
        if local(f.tag) == nome:
            return (f.text or "").strip()
    return ""


def inconsistencia(*erros):
    return "<NFSE>" + "".join(f"<INCONSISTENCIA><ERRO>{escape(e)}</ERRO></INCONSISTENCIA>" for e in erros) + "</NFSE>"


def nota_xml(n):
    return (f"<NOTA><LOTE>{n['lote']}</LOTE><COD>{n['numero']}</COD><RPS>{escape(n['rps'])}</RPS>"
            f"<SITCOD>{2 if n['cancelada'] else 1}</SITCOD>"
            f"<LINK>https://smart4.example/nota?n={n['numero']}&amp;c=V{n['numero']}</LINK></NOTA>")


def responder_operacao(operacao, doc):
    lote = texto(doc, "LOTE")
    if operacao == "1":
        with TRAVA:
            for nota in doc.iter("NOTA"):
                CONTADOR[0] += 1
                NOTAS.append({"numero": str(CONTADOR[0]), "lote": texto(nota, "LOTE"), "rps": texto(nota, "RPS"),
                              "cancelada": False})
        return f"  PROTOCOLO-{CONTADOR[0]}  "
    rps = texto(doc, "RPS")
    do_lote = [n for n in NOTAS if n["lote"] == lote and (not rps or n["rps"] == rps)]
    if operacao == "3":
        if not do_lote:
            return inconsistencia(f"Lote {lote} nao encontrado")
        return "<NFSE>" + "".join(nota_xml(n) for n in do_lote) + "</NFSE>"
    if operacao == "2":
        if not do_lote:
            return inconsistencia(f"RPS {rps} do lote {lote} nao encontrado")
        do_lote[0]["cancelada"] = True
        return "Nota cancelada"
    return inconsistencia("Operacao desconhecida")


def falha_pedida(operacao):
    try:
        with open(os.path.join(PASTA, "nfse_smart4_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(operacao, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    acao = tratador.headers.get("SOAPAction")
    registro = {"caminho": tratador.path, "soapaction": acao, "corpo": texto_corpo,
                "declaracoes": dict(re.findall(r'xmlns:(\w+)="([^"]*)"', texto_corpo.split("Body>")[0])),
                "filhos": {}, "ordem": [], "documento": "", "recusa": ""}
    pedido = None
    try:
        envelope = ET.fromstring(texto_corpo)
        body = next(e for e in envelope if local(e.tag) == "Body")
        pedido = list(body)[0]
        registro["ordem"] = [local(f.tag) for f in pedido]
        registro["filhos"] = {local(f.tag): (f.text or "") for f in pedido}
        registro["documento"] = registro["filhos"].get("Webxml", "")
        if pedido.tag != f"{{{NS}}}ExecuteRequest":
            registro["recusa"] = f"elemento {pedido.tag}"
        elif registro["ordem"] != FILHOS or any(not f.tag.startswith(f"{{{NS}}}") for f in pedido):
            registro["recusa"] = "filhos: " + ",".join(registro["ordem"])
        elif acao not in (None, "", '""'):
            registro["recusa"] = f"SOAPAction {acao}"
        else:
            ET.fromstring(registro["documento"])
    except (ET.ParseError, StopIteration, IndexError) as e:
        registro["recusa"] = f"XML mal formado: {e}"
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_smart4.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if registro["recusa"]:
        return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><soap:Fault><faultcode>soap:Client</faultcode>'
                     f'<faultstring>{escape(registro["recusa"])}</faultstring></soap:Fault></soap:Body>'
                     f'</soap:Envelope>').encode("utf-8"), "text/xml; charset=utf-8"
    f = registro["filhos"]
    operacao = f["Operacao"]
    modo = falha_pedida(operacao)
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "html":
        return 503, b"<html><body><h1>Servico indisponivel</h1></body></html>", "text/html"
    if f["Usuario"] != USUARIO or f["Senha"] != hashlib.md5(SENHA.encode("utf-8")).hexdigest():
        conteudo = inconsistencia("Usuario ou senha invalidos")
    else:
        conteudo = responder_operacao(operacao, ET.fromstring(registro["documento"]))
    retorno = (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
               f'<ExecuteResponse xmlns="{NS}"><Mensagem>{escape(conteudo)}</Mensagem></ExecuteResponse>'
               f'</soap:Body></soap:Envelope>')
    return 200, retorno.encode("utf-8"), "text/xml; charset=utf-8"
