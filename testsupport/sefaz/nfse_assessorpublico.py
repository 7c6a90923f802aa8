"""NFS-e route of the AssessorPublico system for the tests, under
/nfse/assessorpublico (anything after it is the caller's own, such as /hom).

A request is a SOAP 1.1 post of "Nfse.Execute" in the namespace "nfse" with,
in this order, "Operacao" (1 send a batch, 2 cancel, 3 query a batch, 4
query a note), "Usuario", "Senha" and "Webxml", under the SOAP action
"nfseaction/ANFSE.Execute"; it is refused (a SOAP fault) otherwise. The
request document travels in "Webxml" escaped: the route reads
it as the service does, the element's text once the envelope is parsed,
and answers a document that does not parse with an inconsistency. The user
must be USUARIO and the password the MD5 digest of SENHA in 32 lower-case
hexadecimal digits (hashlib's), else the answer lists an inconsistency. The
answers, in "Mensagem" of "Nfse.ExecuteResponse", escaped:

- 1: the NOTA elements of the batch (each with its "LOTE" and "SEQUENCIA")
  become notes numbered from 5021; the answer is the batch's protocol text,
  with blanks around it as the system writes it;
- 3: "NFSE" with a "NOTA" (COD, LOTE, SEQUENCIA, RPS, SITCOD, LINK with an
  escaped "&", PRESTCPFCNPJ) for each note of the batch ("LOTE"), after an XML
  declaration of its own; an unknown batch lists an inconsistency;
- 4: the same for the note of that batch whose number is "SEQUENCIA";
- 2: the cancellation of the note of that batch and RPS sequence, its
  reason ("OBSERVACAO") kept: "NFSE" with "SITUACAO" CANCELADA, or an
  inconsistency when there is none.

Faults on request: PASTA/nfse_assessorpublico_falhas.json maps an operation
number to {"modo": "vazio" | "http500" | "html"}. Every request is appended
to PASTA/nfse_assessorpublico.jsonl: path, action, the envelope's
declarations, the children's texts, "webxml" (the element's content as
sent), the document as the service reads it, the refusal (empty when none)
and, for a cancellation, the reason read.
"""

import hashlib
import json
import os
import re
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PREFIXO = "/nfse/assessorpublico"

PASTA = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "nfse"
ACAO = "nfseaction/ANFSE.Execute"
USUARIO = "usuario"
SENHA = 'SenhaQ9"&<'
FILHOS = ["Operacao", "Usuario", "Senha", "Webxml"]
NOTAS = []  # dicts: numero, lote, sequencia, cancelada, motivo
CONTADOR = [5020]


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
    return (f"<NOTA><COD>{n['numero']}</COD><LOTE>{escape(n['lote'])}</LOTE>"
            f"<SEQUENCIA>{escape(n['sequencia'])}</SEQUENCIA><RPS>{escape(n['sequencia'])}</RPS>"
            f"<SITCOD>{2 if n['cancelada'] else 1}</SITCOD>"
            f"<LINK>https://assessor.example/nota?n={n['numero']}&amp;v=A{n['numero']}</LINK>"
            f"<PRESTCPFCNPJ>11222333000181</PRESTCPFCNPJ></NOTA>")


def webxml_como_enviado(corpo):
    """The content of Webxml as it travelled (escaped)."""
    m = re.search(r"<(?:[\w.-]+:)?Webxml>(.*)</(?:[\w.-]+:)?Webxml>", corpo, re.S)
    return m.group(1) if m else ""


def responder_operacao(operacao, doc, registro):
    lote = texto(doc, "LOTE")
    sequencia = texto(doc, "SEQUENCIA")
    if operacao == "1":
        with TRAVA:
            for nota in doc.iter("NOTA"):
                CONTADOR[0] += 1
                NOTAS.append({"numero": str(CONTADOR[0]), "lote": texto(nota, "LOTE"),
                              "sequencia": texto(nota, "SEQUENCIA"), "cancelada": False, "motivo": ""})
        return f"  PROTOCOLO-{CONTADOR[0]}  "
    do_lote = [n for n in NOTAS if n["lote"] == lote]
    if operacao == "3":
        if not do_lote:
            return inconsistencia(f"Lote {lote} nao encontrado")
        return '<?xml version="1.0" encoding="ISO-8859-1"?><NFSE>' + "".join(nota_xml(n) for n in do_lote) + "</NFSE>"
    if operacao == "4":
        achadas = [n for n in do_lote if n["numero"] == sequencia]
        if not achadas:
            return inconsistencia(f"Nota {sequencia} do lote {lote} nao encontrada")
        return "<NFSE>" + nota_xml(achadas[0]) + "</NFSE>"
    if operacao == "2":
        achadas = [n for n in do_lote if n["sequencia"] == sequencia]
        if not achadas:
            return inconsistencia(f"RPS {sequencia} do lote {lote} nao encontrado")
        achadas[0]["cancelada"] = True
        achadas[0]["motivo"] = registro["motivo"] = texto(doc, "OBSERVACAO")
        return "<NFSE><SITUACAO>CANCELADA</SITUACAO></NFSE>"
    return inconsistencia("Operacao desconhecida")


def falha_pedida(operacao):
    try:
        with open(os.path.join(PASTA, "nfse_assessorpublico_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(operacao, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    acao = tratador.headers.get("SOAPAction")
    registro = {"caminho": tratador.path, "soapaction": acao, "corpo": texto_corpo,
                "declaracoes": dict(re.findall(r'xmlns:(\w+)="([^"]*)"', texto_corpo.split("Body>")[0])),
                "filhos": {}, "ordem": [], "webxml": webxml_como_enviado(texto_corpo), "documento": "",
                "recusa": ""}
    try:
        envelope = ET.fromstring(texto_corpo)
        body = next(e for e in envelope if local(e.tag) == "Body")
        pedido = list(body)[0]
        registro["ordem"] = [local(f.tag) for f in pedido]
        registro["filhos"] = {local(f.tag): (f.text or "") for f in pedido}
        registro["documento"] = registro["filhos"].get("Webxml", "")
        if pedido.tag != f"{{{NS}}}Nfse.Execute":
            registro["recusa"] = f"elemento {pedido.tag}"
        elif registro["ordem"] != FILHOS or any(not f.tag.startswith(f"{{{NS}}}") for f in pedido):
            registro["recusa"] = "filhos: " + ",".join(registro["ordem"])
        elif (acao or "").strip('"') != ACAO:
            registro["recusa"] = f"SOAPAction {acao}"
    except (ET.ParseError, StopIteration, IndexError) as e:
        registro["recusa"] = f"XML mal formado: {e}"
    conteudo = None
    if not registro["recusa"]:
        f = registro["filhos"]
        if f["Usuario"] != USUARIO or f["Senha"] != hashlib.md5(SENHA.encode("utf-8")).hexdigest():
            conteudo = inconsistencia("Usuario ou senha invalidos")
        else:
            try:
                doc = ET.fromstring(registro["documento"])
            except ET.ParseError as e:
                conteudo = inconsistencia(f"Webxml mal formado: {e}")
            else:
                conteudo = responder_operacao(f["Operacao"], doc, registro)
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_assessorpublico.jsonl"), "a", encoding="utf-8") as arq:
            arq.write(json.dumps(registro) + "\n")
    if registro["recusa"]:
        return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><soap:Fault><faultcode>soap:Client</faultcode>'
                     f'<faultstring>{escape(registro["recusa"])}</faultstring></soap:Fault></soap:Body>'
                     f'</soap:Envelope>').encode("utf-8"), "text/xml; charset=utf-8"
    modo = falha_pedida(registro["filhos"]["Operacao"])
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "html":
        return 503, b"<html><body><h1>Servico indisponivel</h1></body></html>", "text/html"
    retorno = (f'<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="{NS_SOAP}"><SOAP-ENV:Body>'
               f'<Nfse.ExecuteResponse xmlns="{NS}"><Mensagem>{escape(conteudo)}</Mensagem></Nfse.ExecuteResponse>'
               f'</SOAP-ENV:Body></SOAP-ENV:Envelope>')
    return 200, retorno.encode("utf-8"), "text/xml; charset=utf-8"
