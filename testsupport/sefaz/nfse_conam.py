"""NFS-e route of the Conam system for the tests, under /nfse/conam (anything
after it is the caller's own, such as /hom).

A request is a SOAP 1.1 post whose envelope declares the prefix "nfe" as the
namespace NS, its Body one element "ws_nfe.<OPERATION>" in NS and the SOAP
action "NFeaction/AWS_NFE.<OPERATION>"; it is refused (a SOAP fault)
otherwise, and so is a message that names another root than its operation's
or carries no "Login" with "CodigoUsuario" and "CodigoContribuinte". The
message is the operation element's child, except for IMPRESSAOLINKNFSE, whose
"Xml_entrada" holds it as text. A login other than USUARIO and SENHA is
answered with the message "E01" "Usuario ou senha invalidos". Otherwise:

- PROCESSARPS: every "Reg20Item" of "SDTRPS/Reg20" becomes a note numbered
  from 5001 under the next protocol; the answer "Sdt_processarpsout" holds
  the message "Arquivo Aceito" and "Protocolo";
- CONSULTAPROTOCOLO: "Sdt_consultaprotocoloout" with "PrtCSerRps" (the
  protocol) and "PrtXSts" "5" (processed), or the message "E10" "Protocolo
  inexistente";
- CONSULTANOTASPROTOCOLO: "Sdt_consultanotasprotocoloout" with the message
  "OK" and "XML_Notas" holding, as escaped text, "Reg20" with one
  "Reg20Item" per note of the protocol (NumNf, SerNf, SitNf, DtEmi, NumRps,
  SerRps, CodVernf, VlNFS);
- IMPRESSAOLINKNFSE: "Xml_saida" holding, as escaped text,
  "SDT_IMPRESSAO_OUT" with "Sucesso" and, for a known note, "Lista_Notas"
  with one "Nota" whose "LinkImpressao" has a bare "&" (escaped once with the
  rest, as the system writes it); for another,
  "Sucesso" false and the message "E20" "Nota nao encontrada";
- CANCELANOTAELETRONICA: "Sdt_retornocancelanfe" with the message "EXITO"
  and "PrtCSerRps" for a known note (by series and number), the message
  "E30" "Nota nao encontrada" for another.

Faults on request: PASTA/nfse_conam_falhas.json maps an operation name to
{"modo": "vazio" | "http500" | "html"}. Every request is appended to
PASTA/nfse_conam.jsonl: path, action, content type, the envelope's
declarations, the operation, the message as sent (its XML text), its
login and the refusal (empty when none).
"""

import json
import os
import re
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PREFIXO = "/nfse/conam"

PASTA = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "NFe"
USUARIO = "usuario"
SENHA = 'SenhaQ9"&<'
RAIZES = {
    "PROCESSARPS": "Sdt_processarpsin",
    "CONSULTAPROTOCOLO": "Sdt_consultaprotocoloin",
    "CONSULTANOTASPROTOCOLO": "Sdt_consultanotasprotocoloin",
    "IMPRESSAOLINKNFSE": "SDT_IMPRESSAO_IN",
    "CANCELANOTAELETRONICA": "Sdt_cancelanfe",
}
NOTAS = []  # dicts: numero, serie, rps, serie_rps, protocolo, data
CONTADORES = {"nota": 5000, "protocolo": 880000}


def iniciar(pasta, pasta_xsd):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def texto(no, nome):
    if no is None:
        return ""
    for f in no.iter():
        if local(f.tag) == nome:
            return f.text or ""
    return ""


def filho(no, nome):
    for f in list(no):
        if local(f.tag) == nome:
            return f
    return None


def mensagens(*itens):
    return "<Messages>" + "".join(f"<Message><Id>{escape(i)}</Id><Description>{escape(d)}</Description></Message>"
                                  for i, d in itens) + "</Messages>"


def reg20item(n):
    return (f"<Reg20Item><NumNf>{n['numero']}</NumNf><SerNf>E</SerNf><SitNf>{2 if n['cancelada'] else 1}</SitNf>"
            f"<DtEmi>{escape(n['data'])}</DtEmi><NumRps>{escape(n['rps'])}</NumRps>"
            f"<SerRps>{escape(n['serie_rps'])}</SerRps><CodVernf>V{n['numero']}</CodVernf>"
            f"<VlNFS>{escape(n['valor'])}</VlNFS></Reg20Item>")


def responder(operacao, msg):
    """The answer element of the operation, as XML text."""
    protocolo = texto(msg, "Protocolo")
    if operacao == "PROCESSARPS":
        with TRAVA:
            CONTADORES["protocolo"] += 1
            p = str(CONTADORES["protocolo"])
            reg20 = msg.find("SDTRPS/Reg20")
            for item in (list(reg20) if reg20 is not None else []):
                CONTADORES["nota"] += 1
                NOTAS.append({"numero": str(CONTADORES["nota"]), "rps": texto(item, "NumRps"),
                              "serie_rps": texto(item, "SerRps"), "data": texto(item, "DtEmi"),
                              "valor": texto(item, "VlNFS"), "protocolo": p, "cancelada": False})
        return (f"<Sdt_processarpsout>{mensagens(('Arquivo Aceito', 'Lote recebido para processamento'))}"
                f"<Protocolo>{p}</Protocolo></Sdt_processarpsout>")
    do_protocolo = [n for n in NOTAS if n["protocolo"] == protocolo]
    if operacao == "CONSULTAPROTOCOLO":
        if not do_protocolo:
            return f"<Sdt_consultaprotocoloout>{mensagens(('E10', 'Protocolo inexistente'))}</Sdt_consultaprotocoloout>"
        return (f"<Sdt_consultaprotocoloout>{mensagens(('OK', ''))}<PrtCSerRps>{protocolo}</PrtCSerRps>"
                "<PrtXSts>5</PrtXSts></Sdt_consultaprotocoloout>")
    if operacao == "CONSULTANOTASPROTOCOLO":
        if not do_protocolo:
            return (f"<Sdt_consultanotasprotocoloout>{mensagens(('E10', 'Protocolo inexistente'))}"
                    "</Sdt_consultanotasprotocoloout>")
        notas = "<Reg20>" + "".join(reg20item(n) for n in do_protocolo) + "</Reg20>"
        return (f"<Sdt_consultanotasprotocoloout>{mensagens(('OK', ''))}<XML_Notas>{escape(notas)}</XML_Notas>"
                "</Sdt_consultanotasprotocoloout>")
    nota_xml = msg.find("Nota")
    if operacao == "IMPRESSAOLINKNFSE":
        numero = texto(nota_xml, "Nota_Numero")
        achada = [n for n in NOTAS if n["numero"] == numero]
        if not achada:
            saida = f"<SDT_IMPRESSAO_OUT><Sucesso>false</Sucesso>{mensagens(('E20', 'Nota nao encontrada'))}</SDT_IMPRESSAO_OUT>"
        else:
            # The system writes the link's "&" bare in the document it escapes.
            link = f"https://conam.example/imprime?nf={numero}&cv=V{numero}"
            saida = (f"<SDT_IMPRESSAO_OUT><Sucesso>true</Sucesso><Lista_Notas><Nota><Nota_Numero>{numero}</Nota_Numero>"
                     f"<LinkImpressao>{link}</LinkImpressao></Nota></Lista_Notas></SDT_IMPRESSAO_OUT>")
        return f"<Xml_saida>{escape(saida)}</Xml_saida>"
    if operacao == "CANCELANOTAELETRONICA":
        numero, serie = texto(nota_xml, "NumeroNota"), texto(nota_xml, "SerieNota")
        achada = [n for n in NOTAS if n["numero"] == numero and serie == "E" and not n["cancelada"]]
        if not achada:
            return f"<Sdt_retornocancelanfe>{mensagens(('E30', 'Nota nao encontrada'))}</Sdt_retornocancelanfe>"
        achada[0]["cancelada"] = True
        return (f"<Sdt_retornocancelanfe>{mensagens(('EXITO', 'Nota cancelada'))}"
                f"<PrtCSerRps>{achada[0]['protocolo']}</PrtCSerRps></Sdt_retornocancelanfe>")
    return ""


def falha_pedida(operacao):
    try:
        with open(os.path.join(PASTA, "nfse_conam_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(operacao, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def fault(texto_falha):
    return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><soap:Fault><faultcode>soap:Client</faultcode>'
                 f'<faultstring>{escape(texto_falha)}</faultstring></soap:Fault></soap:Body>'
                 f'</soap:Envelope>').encode("utf-8"), "text/xml; charset=utf-8"


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    acao = tratador.headers.get("SOAPAction")
    registro = {"caminho": tratador.path, "soapaction": acao, "tipo": tratador.headers.get("Content-Type", ""),
                "corpo": texto_corpo,
                "declaracoes": dict(re.findall(r'xmlns:(\w+)="([^"]*)"', texto_corpo.split("Body>")[0])),
                "operacao": "", "mensagem": "", "usuario": "", "senha": "", "recusa": ""}
    msg = None
    try:
        envelope = ET.fromstring(texto_corpo)
        body = next(e for e in envelope if local(e.tag) == "Body")
        pedido = list(body)[0]
        nome = local(pedido.tag)
        operacao = nome[len("ws_nfe."):] if nome.startswith("ws_nfe.") else ""
        registro["operacao"] = operacao
        if operacao == "IMPRESSAOLINKNFSE":
            entrada = filho(pedido, "Xml_entrada")
            registro["mensagem"] = (entrada.text or "") if entrada is not None else ""
            msg = ET.fromstring(registro["mensagem"])
        elif len(pedido):
            msg = list(pedido)[0]
            registro["mensagem"] = ET.tostring(msg, encoding="unicode")
        if pedido.tag != f"{{{NS}}}{nome}" or operacao not in RAIZES:
            registro["recusa"] = f"elemento {pedido.tag}"
        elif registro["declaracoes"].get("nfe") != NS:
            registro["recusa"] = "prefixo nfe sem o namespace " + NS
        elif acao != f"NFeaction/AWS_NFE.{operacao}":
            registro["recusa"] = f"SOAPAction {acao}"
        elif msg is None or local(msg.tag) != RAIZES[operacao]:
            registro["recusa"] = "mensagem " + ("ausente" if msg is None else local(msg.tag))
        else:
            login = msg.find("Login")
            if login is None or filho(login, "CodigoUsuario") is None or filho(login, "CodigoContribuinte") is None:
                registro["recusa"] = "sem Login"
            else:
                registro["usuario"] = texto(login, "CodigoUsuario")
                registro["senha"] = texto(login, "CodigoContribuinte")
    except (ET.ParseError, StopIteration, IndexError) as e:
        registro["recusa"] = f"XML mal formado: {e}"
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_conam.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if registro["recusa"]:
        return fault(registro["recusa"])
    operacao = registro["operacao"]
    modo = falha_pedida(operacao)
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "html":
        return 503, b"<html><body><h1>Servico indisponivel</h1></body></html>", "text/html"
    if registro["usuario"] != USUARIO or registro["senha"] != SENHA:
        elemento = {"PROCESSARPS": "Sdt_processarpsout", "CONSULTAPROTOCOLO": "Sdt_consultaprotocoloout",
                    "CONSULTANOTASPROTOCOLO": "Sdt_consultanotasprotocoloout",
                    "CANCELANOTAELETRONICA": "Sdt_retornocancelanfe"}.get(operacao)
        erro = mensagens(("E01", "Usuario ou senha invalidos"))
        conteudo = (f"<{elemento}>{erro}</{elemento}>" if elemento else
                    f"<Xml_saida>{escape('<SDT_IMPRESSAO_OUT><Sucesso>false</Sucesso>' + erro + '</SDT_IMPRESSAO_OUT>')}"
                    "</Xml_saida>")
    else:
        conteudo = responder(operacao, msg)
    retorno = (f'<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="{NS_SOAP}"><SOAP-ENV:Body>'
               f'<ws_nfe.{operacao}Response xmlns="{NS}">{conteudo}</ws_nfe.{operacao}Response>'
               f'</SOAP-ENV:Body></SOAP-ENV:Envelope>')
    return 200, retorno.encode("utf-8"), "text/xml; charset=utf-8"
