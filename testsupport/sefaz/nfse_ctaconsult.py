"""NFS-e route of the CTAConsult system for the tests, under /nfse/ctaconsult
(anything after it is the caller's own, such as /hom).

A request is a SOAP 1.1 post whose Body holds one element "executar" in
NS_WS with two children, "arg0" (the header document as text) and "arg1"
(the message as text), and an empty SOAP action or none; it is refused (a SOAP
fault) otherwise. The header must be "cabecalhoNfseLote" (with the message
"nfseLote") or "cabecalhoCancelamentoNfseLote" (with "cancelamentoNfseLote"),
in NS, holding "versao" 1.00 and "ambiente" 1 or 2; the message must pass
its schema with xmllint (RecepcaoNFSe_v1.00.xsd, or the cancellation schema
of testdata/nfse-ctaconsult/). A token other than TOKEN is answered with the
error "E1" "Token invalido". Otherwise:

- nfseLote: a note numbered from 9001; the answer "retornoNfseLote" holds
  "protocolo", "codigoStatus" 100, "numeroNota", "chaveSeguranca" and
  "linkPdfNota" with an escaped "&";
- cancelamentoNfseLote: for a known note with its key, "protocolo" and
  "codigoStatus" 200; for another the error "E2" "Nota nao encontrada".

Both answers go escaped in "return" of "executarResponse". Faults on
request: PASTA/nfse_ctaconsult_falhas.json maps "nfseLote" or
"cancelamentoNfseLote" to {"modo": "vazio" | "http500" | "html"}. Every
request is appended to PASTA/nfse_ctaconsult.jsonl: path, action, the
envelope's declarations, the header and message as sent, their roots, the
schema verdict, the token and the refusal (empty when none).
"""

import json
import os
import re
import subprocess
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PREFIXO = "/nfse/ctaconsult"

PASTA = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "http://www.ctaconsult.com/nfse"
NS_WS = "http://ws.ctaconsult.example/"
TOKEN = 'AutorizQ7"&<01234567890123456789'
ESQUEMAS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                        "testdata", "nfse-ctaconsult")
ESQUEMA = {"nfseLote": "RecepcaoNFSe_v1.00.xsd", "cancelamentoNfseLote": "CancelamentoNFSe_v1.00.xsd"}
CABECALHO = {"nfseLote": "cabecalhoNfseLote", "cancelamentoNfseLote": "cabecalhoCancelamentoNfseLote"}
NOTAS = []  # dicts: numero, chave, cancelada
CONTADOR = [9000]


def iniciar(pasta, pasta_xsd):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def texto(no, nome):
    for f in no.iter():
        if local(f.tag) == nome:
            return f.text or ""
    return ""


def validar(raiz, xml):
    r = subprocess.run(["xmllint", "--noout", "--schema", os.path.join(ESQUEMAS, ESQUEMA[raiz]), "-"],
                       input=xml.encode("utf-8"), capture_output=True)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def falha_pedida(raiz):
    try:
        with open(os.path.join(PASTA, "nfse_ctaconsult_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(raiz, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def responder(raiz, msg):
    erro = "<erros><erro><codigo>{}</codigo><descricao>{}</descricao></erro></erros>"
    elemento = "retornoNfseLote" if raiz == "nfseLote" else "retornoCancelamentoNfseLote"
    if texto(msg, "token") != TOKEN:
        corpo = erro.format("E1", "Token invalido")
    elif raiz == "nfseLote":
        with TRAVA:
            CONTADOR[0] += 1
            n = {"numero": str(CONTADOR[0]), "chave": f"CS{CONTADOR[0]}", "cancelada": False}
            NOTAS.append(n)
        corpo = (f"<protocolo>P{n['numero']}</protocolo><codigoStatus>100</codigoStatus>"
                 f"<numeroNota>{n['numero']}</numeroNota><chaveSeguranca>{n['chave']}</chaveSeguranca>"
                 f"<linkPdfNota>https://ctaconsult.example/pdf?n={n['numero']}&amp;k={n['chave']}</linkPdfNota>")
    else:
        achada = [n for n in NOTAS if n["numero"] == texto(msg, "numeroNota") and
                  n["chave"] == texto(msg, "chaveSeguranca") and not n["cancelada"]]
        if not achada:
            corpo = erro.format("E2", "Nota nao encontrada")
        else:
            achada[0]["cancelada"] = True
            corpo = f"<protocolo>C{achada[0]['numero']}</protocolo><codigoStatus>200</codigoStatus>"
    return f'<{elemento} xmlns="{NS}">{corpo}</{elemento}>'


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    acao = tratador.headers.get("SOAPAction")
    registro = {"caminho": tratador.path, "soapaction": acao, "corpo": texto_corpo,
                "declaracoes": dict(re.findall(r'xmlns:(\w+)="([^"]*)"', texto_corpo.split("Body>")[0])),
                "cabecalho": "", "mensagem": "", "raiz_cabecalho": "", "raiz": "", "valido": None, "erro_xsd": "",
                "recusa": ""}
    msg = None
    try:
        envelope = ET.fromstring(texto_corpo)
        body = next(e for e in envelope if local(e.tag) == "Body")
        pedido = list(body)[0]
        filhos = {local(f.tag): (f.text or "") for f in pedido}
        registro["cabecalho"], registro["mensagem"] = filhos.get("arg0", ""), filhos.get("arg1", "")
        if pedido.tag != f"{{{NS_WS}}}executar" or [local(f.tag) for f in pedido] != ["arg0", "arg1"]:
            registro["recusa"] = f"elemento {pedido.tag}"
        elif acao not in (None, "", '""'):
            registro["recusa"] = f"SOAPAction {acao}"
        else:
            cab = ET.fromstring(registro["cabecalho"])
            msg = ET.fromstring(registro["mensagem"])
            registro["raiz_cabecalho"], registro["raiz"] = local(cab.tag), local(msg.tag)
            if msg.tag not in (f"{{{NS}}}nfseLote", f"{{{NS}}}cancelamentoNfseLote"):
                registro["recusa"] = f"mensagem {msg.tag}"
            elif cab.tag != f"{{{NS}}}{CABECALHO[local(msg.tag)]}" or texto(cab, "versao") != "1.00" or \
                    texto(cab, "ambiente") not in ("1", "2"):
                registro["recusa"] = "cabecalho " + registro["cabecalho"]
            else:
                registro["valido"], registro["erro_xsd"] = validar(local(msg.tag), registro["mensagem"])
                if not registro["valido"]:
                    registro["recusa"] = "esquema: " + registro["erro_xsd"]
    except (ET.ParseError, StopIteration, IndexError) as e:
        registro["recusa"] = f"XML mal formado: {e}"
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_ctaconsult.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if registro["recusa"]:
        return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><soap:Fault><faultcode>soap:Client</faultcode>'
                     f'<faultstring>{escape(registro["recusa"][:300])}</faultstring></soap:Fault></soap:Body>'
                     f'</soap:Envelope>').encode("utf-8"), "text/xml; charset=utf-8"
    modo = falha_pedida(registro["raiz"])
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "html":
        return 503, b"<html><body><h1>Servico indisponivel</h1></body></html>", "text/html"
    retorno = (f'<?xml version="1.0" encoding="UTF-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
               f'<ns2:executarResponse xmlns:ns2="{NS_WS}"><return>{escape(responder(registro["raiz"], msg))}'
               f'</return></ns2:executarResponse></soap:Body></soap:Envelope>')
    return 200, retorno.encode("utf-8"), "text/xml; charset=utf-8"
