"""NFS-e route of the ABRASF 2.02 systems reached by the standard ABRASF 2
request wrapper (GestaoISS) for the tests, under /nfse/abrasf2.

A request is a SOAP 1.1 post whose body holds "<nfse:OpRequest>" with the
header in "nfseCabecMsg" and the message in "nfseDadosMsg", both as escaped
text. Header and message are validated with xmllint against the ABRASF
nfse_v2_02.xsd, the message's signatures checked with xmlsec1 against the
trusted client certificates, and the answer element travels escaped in
"outputXML" of "<OpResponse>":

- a batch (synchronous, asynchronous) or a single RPS gets a protocol and
  its RPS become notes numbered from 1 in arrival order; the synchronous
  batch and the single RPS list them in the answer;
- the batch query, the range and the services queries list the notes, the
  RPS query answers one;
- the cancellation confirms with the time and marks the note; the
  substitution cancels the first note and issues the RPS sent.

A header or message that fails its schema or a signature that fails is
answered with ListaMensagemRetorno (code "E160" or "E4"), nothing kept.
Faults on request: PASTA/nfse_abrasf2_falhas.json maps an operation (Op) to
{"modo": "vazio" | "http500" | "fault" | "alerta"} ("alerta" adds an "L000"
alert beside a normal answer). Every request is appended to
PASTA/nfse_abrasf2.jsonl: path, operation, SOAP action, header, message,
the declarations on the envelope and the verdicts.
"""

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

PREFIXO = "/nfse/abrasf2"

PASTA = ""
XSD = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "http://www.abrasf.org.br/nfse.xsd"

ID_ATTRS = [(NS, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento",
                              "SubstituicaoNfse")]

NOTAS = []  # dicts: numero, rps, serie, tipo, cancelada, substituidora
CONTADOR = [5000]

RESPOSTAS = {
    "RecepcionarLoteRps": "EnviarLoteRpsResposta",
    "RecepcionarLoteRpsSincrono": "EnviarLoteRpsSincronoResposta",
    "GerarNfse": "GerarNfseResposta",
    "ConsultarLoteRps": "ConsultarLoteRpsResposta",
    "ConsultarNfsePorFaixa": "ConsultarNfseFaixaResposta",
    "ConsultarNfsePorRps": "ConsultarNfseRpsResposta",
    "ConsultarNfseServicoPrestado": "ConsultarNfseServicoPrestadoResposta",
    "ConsultarNfseServicoTomado": "ConsultarNfseServicoTomadoResposta",
    "CancelarNfse": "CancelarNfseResposta",
    "SubstituirNfse": "SubstituirNfseResposta",
}


def iniciar(pasta, pasta_xsd):
    global PASTA, XSD
    PASTA = pasta
    raiz = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    XSD = os.path.join(raiz, "testdata", "xsd-nfse-municipal", "akretion+nfselib", "schemas", "NFSe", "ABRASF",
                       "nfse_v2_02.xsd")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def validar(texto):
    r = subprocess.run(["xmllint", "--noout", "--schema", XSD, "-"], input=texto.encode("utf-8"), capture_output=True)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def assinaturas(mensagem):
    """(True/False/None, text): every Signature of the message checked in
    place."""
    return comum_dfe.conferir_assinaturas(mensagem, os.path.join(PASTA, "clientes.pem"), ID_ATTRS)


def texto(no, nome):
    for filho in no.iter():
        if local(filho.tag) == nome:
            return (filho.text or "").strip()
    return ""


def comp_nfse(nota):
    rps = (f"<IdentificacaoRps><Numero>{nota['rps']}</Numero><Serie>{nota['serie']}</Serie>"
           f"<Tipo>{nota['tipo'] or 1}</Tipo></IdentificacaoRps>")
    corpo = (f"<Nfse versao=\"2.02\"><InfNfse><Numero>{nota['numero']}</Numero>"
             f"<CodigoVerificacao>V{nota['numero']}</CodigoVerificacao>"
             f"<DataEmissao>2026-12-29T10:00:00</DataEmissao>"
             f"<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps>{rps}</Rps>"
             f"</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>")
    if nota["cancelada"]:
        corpo += ("<NfseCancelamento><Confirmacao><DataHora>2026-12-29T11:00:00</DataHora></Confirmacao>"
                  "</NfseCancelamento>")
    if nota.get("substituidora"):
        corpo += (f"<NfseSubstituicao><SubstituicaoNfse><NfseSubstituidora>{nota['substituidora']}"
                  f"</NfseSubstituidora></SubstituicaoNfse></NfseSubstituicao>")
    return f"<CompNfse>{corpo}</CompNfse>"


def lista(notas):
    return "<ListaNfse>" + "".join(comp_nfse(n) for n in notas) + "</ListaNfse>"


def mensagens(codigo, texto_, elemento="ListaMensagemRetorno"):
    return (f"<{elemento}><MensagemRetorno><Codigo>{codigo}</Codigo><Mensagem>{escape(texto_)}</Mensagem>"
            f"<Correcao>Corrija</Correcao></MensagemRetorno></{elemento}>")


def emitir(raiz):
    novas = []
    with TRAVA:
        for rps in raiz.iter():
            if local(rps.tag) == "IdentificacaoRps":
                nota = {"numero": str(len(NOTAS) + 1), "rps": texto(rps, "Numero"), "serie": texto(rps, "Serie"),
                        "tipo": texto(rps, "Tipo"), "cancelada": False}
                NOTAS.append(nota)
                novas.append(nota)
        CONTADOR[0] += 1
    return novas, str(CONTADOR[0])


def responder_operacao(op, raiz):
    if op in ("RecepcionarLoteRps", "RecepcionarLoteRpsSincrono"):
        novas, protocolo = emitir(raiz)
        r = (f"<NumeroLote>{texto(raiz, 'NumeroLote')}</NumeroLote>"
             f"<DataRecebimento>2026-12-29T09:30:00</DataRecebimento><Protocolo>{protocolo}</Protocolo>")
        return r + (lista(novas) if op.endswith("Sincrono") else "")
    if op == "GerarNfse":
        novas, _ = emitir(raiz)
        return lista(novas)
    if op in ("ConsultarLoteRps", "ConsultarNfsePorFaixa", "ConsultarNfseServicoPrestado",
              "ConsultarNfseServicoTomado"):
        if not NOTAS:
            return mensagens("E92", "Nenhuma NFS-e")
        return ("<Situacao>4</Situacao>" if op == "ConsultarLoteRps" else "") + lista(NOTAS)
    if op == "ConsultarNfsePorRps":
        numero = texto(raiz, "Numero")
        for n in reversed(NOTAS):  # the latest note of that RPS
            if n["rps"] == numero:
                return comp_nfse(n)
        return mensagens("E92", "RPS nao encontrado")
    if op == "CancelarNfse":
        numero = texto(raiz, "Numero")
        for n in NOTAS:
            if n["numero"] == numero:
                n["cancelada"] = True
                return ("<RetCancelamento><NfseCancelamento><Confirmacao><Pedido/>"
                        "<DataHora>2026-12-29T11:00:00</DataHora></Confirmacao></NfseCancelamento></RetCancelamento>")
        return mensagens("E79", "NFS-e inexistente")
    if op == "SubstituirNfse":
        numero = texto(raiz, "Numero")
        antiga = next((n for n in NOTAS if n["numero"] == numero), None)
        if antiga is None:
            return mensagens("E79", "NFS-e inexistente")
        rps_raiz = next(e for e in raiz.iter() if local(e.tag) == "Rps")
        novas, _ = emitir(rps_raiz)
        antiga["cancelada"] = True
        antiga["substituidora"] = novas[0]["numero"]
        return (f"<RetSubstituicao><NfseSubstituida>{comp_nfse(antiga)}</NfseSubstituida>"
                f"<NfseSubstituidora>{comp_nfse(novas[0])}</NfseSubstituidora></RetSubstituicao>")
    return mensagens("E999", "operacao desconhecida")


def falha_pedida(op):
    try:
        with open(os.path.join(PASTA, "nfse_abrasf2_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(op, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    envelope = ET.fromstring(texto_corpo)
    body = next(e for e in envelope if local(e.tag) == "Body")
    pedido = list(body)[0]
    op = re.sub(r"Request$", "", local(pedido.tag))
    partes = {local(f.tag): (f.text or "") for f in pedido}
    cabecalho = partes.get("nfseCabecMsg", "")
    mensagem = partes.get("nfseDadosMsg", "")
    cab_ok, cab_erro = validar(cabecalho)
    valido, erro_xsd = validar(mensagem)
    assinado, erro_assinatura = assinaturas(mensagem)
    registro = {"caminho": tratador.path, "operacao": op, "elemento": pedido.tag,
                "declaracoes": re.findall(r'xmlns:\w+="[^"]*"', texto_corpo.split("Body>")[0]),
                "soapaction": tratador.headers.get("SOAPAction", ""), "cabecalho": cabecalho,
                "cabecalho_valido": cab_ok, "mensagem": mensagem, "valido": valido, "erro_xsd": erro_xsd,
                "assinado": assinado, "erro_assinatura": erro_assinatura, "corpo": texto_corpo}
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_abrasf2.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    modo = falha_pedida(op)
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "fault":
        return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode>'
                     f'<faultstring>Servico indisponivel</faultstring></soap:Fault></soap:Body></soap:Envelope>'
                     ).encode("utf-8"), "text/xml; charset=utf-8"
    if not cab_ok or not valido:
        conteudo = mensagens("E160", (cab_erro if not cab_ok else "") + erro_xsd)
    elif assinado is False:
        conteudo = mensagens("E4", "Assinatura invalida: " + erro_assinatura)
    else:
        conteudo = responder_operacao(op, ET.fromstring(mensagem))
        if modo == "alerta":
            conteudo += mensagens("L000", "Aviso do municipio", "ListaMensagemAlertaRetorno")
    resposta = RESPOSTAS.get(op, op + "Resposta")
    interno = f'<?xml version="1.0" encoding="UTF-8"?>\n<{resposta} xmlns="{NS}">\n  {conteudo}\n</{resposta}>'
    retorno = (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><{op}Response xmlns="http://nfse.abrasf.org.br">'
               f'<outputXML>{escape(interno)}</outputXML></{op}Response></soap:Body></soap:Envelope>')
    return 200, retorno.encode("utf-8"), "text/xml; charset=utf-8"
