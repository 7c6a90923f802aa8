"""NFS-e route of the EL system in its own layout, under /nfse/el/ (anything
after it is the caller's own, such as /hom), with its sessions.

A request is first judged as the "el" row of nfse_wsdl.py judges it (the
WSDL of an EL city: SOAP 1.1, an empty action, the body element one of the
service's operations); a refusal is a SOAP fault. Then:

- "autenticarContribuinte" with "identificacaoPrestador" and "senha" opens
  a session and answers its identifier in "return"; without both it answers
  a message and no identifier;
- "EnviarLoteRpsEnvio" is served only in an open session named by its
  "hashIdentificador": the lot in "arquivo" (CDATA) is validated with
  xmllint against el-nfse.xsd and gets a protocol, its RPS become notes
  numbered from 7001 in arrival order; a lot of an unknown or closed session
  is refused with the message "E050 - Sessao invalida ou encerrada";
- "finalizarSessao" closes its open session (an unknown or closed one: a
  message);
- the situation and lot queries answer by protocol, the RPS query by RPS
  number, the note query by note number; the cancellation marks the note
  "C".

Every answer is "<OpResponse>" with its content escaped in "return";
messages are "mensagens" texts "code - description - correction".
Faults on request: PASTA/nfse_el_falhas.json maps an operation to {"modo":
"vazio" | "http500" | "sem_return" | "lixo" | "corpo_vazio"} ("sem_return": the
response element alone; "lixo": a return that is no XML once unescaped;
"corpo_vazio": an envelope whose Body holds nothing). Every
request is appended to PASTA/nfse_el.jsonl: path, operation, SOAP action,
the request element's children as text, the lot with its schema verdict,
the session it named and the refusal (empty when none).
"""

import itertools
import json
import os
import secrets
import sys
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nfse_wsdl  # noqa: E402

PREFIXO = "/nfse/el/"
NS = "http://des36.el.com.br:8080/el-issonline/"
NS_LEIAUTE = "http://www.el.com.br/nfse/xsd/el-nfse.xsd"

PASTA = ""
TRAVA = threading.Lock()
SESSOES = {}  # identifier -> "aberta" | "fechada"
LOTES = {}  # protocol -> {"lote": n, "notas": [numbers]}
NOTAS = []  # dicts: numero, rps, protocolo, situacao
PROTOCOLOS = itertools.count(90001)
NUMEROS = itertools.count(7001)


def iniciar(pasta, _pasta_xsd=""):
    global PASTA
    PASTA = pasta
    with TRAVA:
        SESSOES.clear()
        LOTES.clear()
        NOTAS.clear()


class _Pedido:
    """The request as the WSDL route reads it, under its "el" row."""

    def __init__(self, tratador):
        self.path = nfse_wsdl.PREFIXO + "el"
        self.headers = tratador.headers


def falha_pedida(op):
    try:
        with open(os.path.join(PASTA, "nfse_el_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(op, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def resposta(op, conteudo, modo=""):
    if modo == "sem_return":
        corpo = f'<ns2:{op}Response xmlns:ns2="{NS}"/>'
    else:
        if modo == "lixo":
            conteudo = "<nao fecha"
        corpo = f'<ns2:{op}Response xmlns:ns2="{NS}"><return>{escape(conteudo)}</return></ns2:{op}Response>'
    return 200, nfse_wsdl.envelope("1.1", corpo), "text/xml; charset=utf-8"


def mensagem(texto):
    return f"<mensagens>{escape(texto)}</mensagens>"


def filho(no, nome):
    return next((f for f in no if nfse_wsdl.local(f.tag) == nome), None)


def texto(no, nome):
    f = filho(no, nome) if no is not None else None
    return (f.text or "").strip() if f is not None else ""


def nota_xml(n, raiz="nfeRpsNotaFiscal"):
    campos = (f"<idNota>ID{n['numero']}</idNota><idRps>R{n['rps']}</idRps><numero>{n['numero']}</numero>"
              f"<dataProcessamento>2026-12-01T10:30:00</dataProcessamento><situacao>{n['situacao']}</situacao>"
              f"<rpsNumero>{escape(n['rps'])}</rpsNumero>")
    return f"<{raiz}>{campos}</{raiz}>" if raiz else campos


def enviar_lote(pedido, registro):
    hash_ = texto(pedido, "hashIdentificador")
    registro["sessao"] = hash_
    if SESSOES.get(hash_) != "aberta":
        return mensagem("E050 - Sessao invalida ou encerrada - Autentique-se novamente")
    arquivo = filho(pedido, "arquivo")
    lote_xml = (arquivo.text or "") if arquivo is not None else ""
    registro["lote"] = lote_xml
    try:
        raiz = ET.fromstring(lote_xml)
    except ET.ParseError as e:
        registro["valido"], registro["erro_xsd"] = False, str(e)
        return mensagem(f"E002 - Lote mal formado - {e}")
    registro["valido"], registro["erro_xsd"] = nfse_wsdl.validar("el", lote_xml, raiz)
    if registro["valido"] is False:
        return mensagem("E160 - Lote fora do esquema")
    protocolo = str(next(PROTOCOLOS))
    numeros = []
    for rps in raiz.iter(f"{{{NS_LEIAUTE}}}Rps"):
        ident = filho(rps, "IdentificacaoRps")
        n = {"numero": str(next(NUMEROS)), "rps": texto(ident, "Numero"), "protocolo": protocolo, "situacao": "A"}
        NOTAS.append(n)
        numeros.append(n["numero"])
    LOTES[protocolo] = {"lote": texto(raiz, "NumeroLote"), "notas": numeros}
    return (f"<numeroLote>{escape(LOTES[protocolo]['lote'])}</numeroLote><numeroProtocolo>{protocolo}"
            f"</numeroProtocolo><dataRecebimento>2026-12-01T10:25:00</dataRecebimento>")


def servir(op, pedido, registro):
    if op == "autenticarContribuinte":
        cnpj, senha = texto(pedido, "identificacaoPrestador"), texto(pedido, "senha")
        registro["senha"] = senha
        if not cnpj or not senha:
            return mensagem("E001 - Identificacao do prestador ou senha nao informada")
        hash_ = secrets.token_hex(16)
        SESSOES[hash_] = "aberta"
        registro["sessao"] = hash_
        return hash_
    if op == "finalizarSessao":
        hash_ = texto(pedido, "hashIdentificador")
        registro["sessao"] = hash_
        if SESSOES.get(hash_) != "aberta":
            return mensagem("E051 - Sessao inexistente ou ja finalizada")
        SESSOES[hash_] = "fechada"
        return "true"
    if op == "EnviarLoteRpsEnvio":
        return enviar_lote(pedido, registro)
    if op in ("ConsultarSituacaoLoteRpsEnvio", "ConsultarLoteRpsEnvio"):
        lote = LOTES.get(texto(pedido, "numeroProtocolo"))
        if lote is None:
            return mensagem("E010 - Protocolo nao encontrado")
        if op == "ConsultarSituacaoLoteRpsEnvio":
            return f"<numeroLote>{escape(lote['lote'])}</numeroLote><situacaoLoteRps>4</situacaoLoteRps>"
        notas = [n for n in NOTAS if n["numero"] in lote["notas"]]
        return "<notasFiscais>" + "".join(nota_xml(n) for n in notas) + "</notasFiscais>"
    if op == "ConsultarNfseRpsEnvio":
        n = next((n for n in NOTAS if n["rps"] == texto(pedido, "identificacaoRps")), None)
        return nota_xml(n) if n else mensagem("E020 - RPS nao encontrado")
    if op in ("ConsultarNfseEnvio", "CancelarNfseEnvio"):
        n = next((n for n in NOTAS if n["numero"] == texto(pedido, "numeroNfse")), None)
        if n is None:
            return mensagem("E030 - NFS-e nao encontrada")
        if op == "CancelarNfseEnvio":
            n["situacao"] = "C"
            return nota_xml(n)
        return nota_xml(n, "")
    return mensagem(f"E999 - Operacao {op} nao atendida")


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8", "replace")
    registro = {"caminho": tratador.path, "metodo": metodo, "soapaction": tratador.headers.get("SOAPAction"),
                "corpo": texto_corpo, "operacao": "", "filhos": {}, "recusa": ""}
    srv = nfse_wsdl.servico("el")
    try:
        envelope_ = ET.fromstring(texto_corpo)
        versao = nfse_wsdl.versao_do(nfse_wsdl.namespace(envelope_.tag)) \
            if nfse_wsdl.local(envelope_.tag) == "Envelope" else ""
        (motivo, codigo, operacao), _ = nfse_wsdl.recusa(_Pedido(tratador), srv, versao, envelope_)
    except ET.ParseError as e:
        motivo, codigo, operacao = f"XML mal formado: {e}", "Client", None
    conteudo, op = "", ""
    if not motivo:
        op = operacao["nome"]
        registro["operacao"] = op
        pedido = list(next(e for e in envelope_ if nfse_wsdl.local(e.tag) == "Body"))[0]
        registro["filhos"] = {nfse_wsdl.local(f.tag): (f.text or "") for f in pedido}
        with TRAVA:
            conteudo = servir(op, pedido, registro)
    registro["recusa"] = motivo
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_el.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if motivo:
        return nfse_wsdl.falha_soap("1.1", codigo, motivo)
    modo = falha_pedida(op)
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "corpo_vazio":
        return 200, nfse_wsdl.envelope("1.1", ""), "text/xml; charset=utf-8"
    return resposta(op, conteudo, modo)
