"""NFS-e route of the ABRASF 1.00 systems on the Ginfes v03 schemas (Ginfes
and ISSFortaleza) for the tests, under /nfse/ginfes (ISSFortaleza under /nfse/ginfes/fortaleza).

A request is a SOAP 1.1 post whose body holds one operation element (any
namespace) with the header and the message as escaped text in its last two
children (arg0/arg1, or Cabecalho and the message's own name). The message
is validated with xmllint against the v03 schema of its root element (only
roots in a "_v03.xsd" namespace; the ISSFortaleza cancellation has none),
its signature, when it holds one, checked with xmlsec1 against the trusted
client certificates, and answered in the operation's reply element:

- a batch gets a protocol and is kept with its RPS (number, series, type);
- the situation query answers 4 (processed) for a known protocol;
- the batch query and the NFS-e query list one CompNfse per kept RPS,
  numbered from 1 in arrival order; the RPS query answers its note under
  "ns3:ConsultarNfseResposta", as the Ginfes service does;
- the cancellation confirms with Sucesso true and the time, and marks the
  note (later lists carry its NfseCancelamento).

A message that fails its schema or its signature is answered with
ListaMensagemRetorno (code "E160" or "E4") and nothing is kept.
Faults on request: PASTA/nfse_ginfes_falhas.json maps an operation's local
name to {"modo": "vazio" | "http500" | "fault" | "outra_nota"} ("outra_nota":
the RPS query answers the latest note kept, whatever RPS it asks for, as
a server that mixes its answers up). Every request is appended
to PASTA/nfse_ginfes.jsonl: path, operation, its namespace, SOAP action,
header, message, schema and signature verdicts.
"""

import datetime
import json
import os
import re
import subprocess
import sys
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum_dfe  # noqa: E402

PREFIXO = "/nfse/ginfes"

PASTA = ""
PASTA_XSD = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
BASE = "http://www.ginfes.com.br/"
NS_TIPOS = BASE + "tipos_v03.xsd"

# Kept state: protocol -> list of RPS; notes in issue order.
ID_ATTRS = [(BASE + "servico_enviar_lote_rps_envio_v03.xsd", "LoteRps"), (NS_TIPOS, "LoteRps"),
            (NS_TIPOS, "InfRps"), (NS_TIPOS, "InfPedidoCancelamento"), ("", "InfPedidoCancelamento"),
            ("", "LoteRps")]
LOTES = {}
NOTAS = []  # dicts: numero, rps, serie, tipo, cancelada
CONTADOR = [1000]

RESPOSTAS = {
    "RecepcionarLoteRps": "EnviarLoteRpsResposta",
    "ConsultarSituacaoLoteRps": "ConsultarSituacaoLoteRpsResposta",
    "ConsultarLoteRps": "ConsultarLoteRpsResposta",
    "ConsultarNfsePorRps": "ConsultarNfseRpsResposta",
    "ConsultarNfse": "ConsultarNfseResposta",
    "CancelarNfse": "CancelarNfseResposta",
}
ESQUEMAS = {
    "EnviarLoteRpsEnvio": "servico_enviar_lote_rps_envio_v03.xsd",
    "ConsultarSituacaoLoteRpsEnvio": "servico_consultar_situacao_lote_rps_envio_v03.xsd",
    "ConsultarLoteRpsEnvio": "servico_consultar_lote_rps_envio_v03.xsd",
    "ConsultarNfseRpsEnvio": "servico_consultar_nfse_rps_envio_v03.xsd",
    "ConsultarNfseEnvio": "servico_consultar_nfse_envio_v03.xsd",
    "CancelarNfseEnvio": "servico_cancelar_nfse_envio_v03.xsd",
}


def iniciar(pasta, pasta_xsd):
    global PASTA, PASTA_XSD
    PASTA = pasta
    raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    PASTA_XSD = os.path.join(raiz, "testdata", "xsd-nfse-municipal", "akretion+nfselib", "schemas", "NFSe",
                             "GINFES_V03")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def namespace(tag):
    return tag[1:].split("}", 1)[0] if tag.startswith("{") else ""


def validar(mensagem, raiz):
    """(True/False/None, text): None when the root has no v03 schema here."""
    ns = namespace(raiz.tag)
    esquema = ESQUEMAS.get(local(raiz.tag))
    if not esquema or not ns.endswith("_v03.xsd"):
        return None, ""
    r = subprocess.run(["xmllint", "--noout", "--schema", os.path.join(PASTA_XSD, esquema), "-"],
                       input=mensagem.encode("utf-8"), capture_output=True)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def assinatura(mensagem):
    """(True/False/None, text): every Signature of the message checked in
    place."""
    return comum_dfe.conferir_assinaturas(mensagem, os.path.join(PASTA, "clientes.pem"), ID_ATTRS)


def texto(no, nome):
    for filho in no.iter():
        if local(filho.tag) == nome:
            return (filho.text or "").strip()
    return ""


def comp_nfse(nota, p):
    t = "ns4:"
    rps = (f"<{t}IdentificacaoRps><{t}Numero>{nota['rps']}</{t}Numero><{t}Serie>{nota['serie']}</{t}Serie>"
           f"<{t}Tipo>{nota['tipo']}</{t}Tipo></{t}IdentificacaoRps>")
    corpo = (f"<{t}Nfse><{t}InfNfse><{t}Numero>{nota['numero']}</{t}Numero>"
             f"<{t}CodigoVerificacao>V{nota['numero']}</{t}CodigoVerificacao>"
             f"<{t}DataEmissao>2026-12-29T10:00:00</{t}DataEmissao>{rps}</{t}InfNfse></{t}Nfse>")
    if nota["cancelada"]:
        corpo += (f"<{t}NfseCancelamento><{t}Confirmacao><{t}InfConfirmacaoCancelamento><{t}Sucesso>true</{t}Sucesso>"
                  f"<{t}DataHora>2026-12-29T11:00:00</{t}DataHora></{t}InfConfirmacaoCancelamento>"
                  f"</{t}Confirmacao></{t}NfseCancelamento>")
    return f"<{p}CompNfse>{corpo}</{p}CompNfse>"


def mensagens(codigo, texto_):
    return (f"<ns4:ListaMensagemRetorno><ns4:MensagemRetorno><ns4:Codigo>{codigo}</ns4:Codigo>"
            f"<ns4:Mensagem>{escape(texto_)}</ns4:Mensagem><ns4:Correcao>Corrija</ns4:Correcao>"
            f"</ns4:MensagemRetorno></ns4:ListaMensagemRetorno>")


def responder_operacao(base_op, raiz, erro, modo=""):
    """The reply element's content."""
    if erro:
        return erro
    if base_op == "RecepcionarLoteRps":
        with TRAVA:
            CONTADOR[0] += 1
            protocolo = str(CONTADOR[0])
            lista = []
            for rps in raiz.iter():
                if local(rps.tag) == "IdentificacaoRps":
                    lista.append((texto(rps, "Numero"), texto(rps, "Serie"), texto(rps, "Tipo")))
            LOTES[protocolo] = lista
            for numero, serie, tipo in lista:
                NOTAS.append({"numero": str(len(NOTAS) + 1), "rps": numero, "serie": serie, "tipo": tipo,
                              "cancelada": False, "protocolo": protocolo})
        return (f"<ns3:NumeroLote>{texto(raiz, 'NumeroLote')}</ns3:NumeroLote>"
                f"<ns3:DataRecebimento>2026-12-29T09:30:00</ns3:DataRecebimento>"
                f"<ns3:Protocolo>{protocolo}</ns3:Protocolo>")
    protocolo = texto(raiz, "Protocolo")
    if base_op == "ConsultarSituacaoLoteRps":
        if protocolo not in LOTES:
            return mensagens("E86", "Protocolo inexistente")
        return f"<ns3:NumeroLote>1</ns3:NumeroLote><ns3:Situacao>4</ns3:Situacao>"
    if base_op == "ConsultarLoteRps":
        if protocolo not in LOTES:
            return mensagens("E86", "Protocolo inexistente")
        notas = [n for n in NOTAS if n["protocolo"] == protocolo]
        return "<ns3:ListaNfse>" + "".join(comp_nfse(n, "ns3:") for n in notas) + "</ns3:ListaNfse>"
    if base_op == "ConsultarNfsePorRps":
        numero = texto(raiz, "Numero")
        for n in reversed(NOTAS):  # the latest note of that RPS
            if n["rps"] == numero or modo == "outra_nota":
                return comp_nfse(n, "ns3:")
        return mensagens("E92", "RPS nao encontrado")
    if base_op == "ConsultarNfse":
        numero = texto(raiz, "NumeroNfse")
        notas = [n for n in NOTAS if not numero or n["numero"] == numero]
        if not notas:
            return mensagens("E92", "Nenhuma NFS-e")
        return "<ns3:ListaNfse>" + "".join(comp_nfse(n, "ns3:") for n in notas) + "</ns3:ListaNfse>"
    if base_op == "CancelarNfse":
        numero = texto(raiz, "Numero") or texto(raiz, "NumeroNfse")
        for n in NOTAS:
            if n["numero"] == numero:
                n["cancelada"] = True
                return ("<ns3:Cancelamento><ns4:Confirmacao><ns4:Pedido/><ns4:InfConfirmacaoCancelamento>"
                        "<ns4:Sucesso>true</ns4:Sucesso><ns4:DataHora>2026-12-29T11:00:00</ns4:DataHora>"
                        "</ns4:InfConfirmacaoCancelamento></ns4:Confirmacao></ns3:Cancelamento>"
                        "<ns3:Sucesso>true</ns3:Sucesso><ns3:DataHora>2026-12-29T11:00:00</ns3:DataHora>")
        return mensagens("E79", "NFS-e inexistente")
    return mensagens("E999", "operacao desconhecida")


def falha_pedida(base_op):
    try:
        with open(os.path.join(PASTA, "nfse_ginfes_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(base_op, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    envelope = ET.fromstring(texto_corpo)
    body = next(e for e in envelope if local(e.tag) == "Body")
    operacao = list(body)[0]
    nome_op = local(operacao.tag)
    base_op = re.sub(r"V\d$", "", nome_op)
    filhos = list(operacao)
    cabecalho = filhos[0].text or "" if len(filhos) > 1 else ""
    mensagem = filhos[-1].text or ""
    raiz = ET.fromstring(mensagem)
    valido, erro_xsd = validar(mensagem, raiz)
    assinado, erro_assinatura = assinatura(mensagem)
    registro = {"caminho": tratador.path, "operacao": nome_op, "ns_operacao": namespace(operacao.tag),
                "declaracoes": re.findall(r'xmlns:\w+="[^"]*"', texto_corpo.split("<soapenv:Body>")[0]),
                "soapaction": tratador.headers.get("SOAPAction"), "cabecalho": cabecalho,
                "argumentos": [local(f.tag) for f in filhos], "mensagem": mensagem, "valido": valido,
                "erro_xsd": erro_xsd, "assinado": assinado, "erro_assinatura": erro_assinatura}
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_ginfes.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    modo = falha_pedida(base_op)
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "fault":
        return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode>'
                     f'<faultstring>Servico indisponivel</faultstring></soap:Fault></soap:Body></soap:Envelope>'
                     ).encode("utf-8"), "text/xml; charset=utf-8"
    erro = ""
    if valido is False:
        erro = mensagens("E160", erro_xsd)
    elif assinado is False:
        erro = mensagens("E4", "Assinatura invalida: " + erro_assinatura)
    fortaleza = "/fortaleza" in tratador.path
    resposta = RESPOSTAS.get(base_op, base_op + "Resposta")
    if base_op == "ConsultarNfsePorRps" and not fortaleza:
        resposta = "ConsultarNfseResposta"  # the Ginfes service's own name for it
    arquivo = resposta[0].lower() + resposta[1:]
    ns_resp = BASE + "servico_" + re.sub(r"(?<!^)([A-Z])", r"_\1", arquivo).lower() + "_v03.xsd"
    conteudo = responder_operacao(base_op, raiz, erro, modo)
    interno = (f'<?xml version="1.0" encoding="UTF-8"?><ns3:{resposta} xmlns:ns3="{ns_resp}" '
               f'xmlns:ns4="{NS_TIPOS}">{conteudo}</ns3:{resposta}>')
    # Ginfes answers in "return"; ISSFortaleza in an element of the answer's name.
    invol = resposta if fortaleza else "return"
    retorno = (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
               f'<ns1:{nome_op}Response xmlns:ns1="{namespace(operacao.tag)}"><{invol}>{escape(interno)}</{invol}>'
               f'</ns1:{nome_op}Response></soap:Body></soap:Envelope>')
    return 200, retorno.encode("utf-8"), "text/xml; charset=utf-8"
