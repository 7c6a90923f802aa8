"""NFS-e route of the SmarAPD system's own layout for the tests, under
/nfse/smarapd (anything after it is the caller's own, such as /hom).

A request is a SOAP 1.1 post whose Body holds one element of NS that
declares NS itself (the envelope declares no prefix for it), with its
children unqualified, in this order:

- "nfdEntrada" (a lot): "cpfUsuario", "hashSenha", "nfd" holding the lot
  "tbnfd" escaped (its "nfd" elements, signed: the signature is checked with
  xmlsec1 against PASTA/clientes.pem; each "nfd" judged by
  schemas/NFSe/SMARAPD/WSEntradaNfd.xsd of testdata/ with the differences
  the layout keeps from it undone, see conferir_lote);
- "nfdSaida" (the lot query): "cpfUsuario", "hashSenha",
  "inscricaoMunicipal", "recibo" holding "<recibo><codrecibo>" escaped;
- "urlNfd" (the link query): "codigoMunicipio", "numeroNfd", "serieNfd",
  "inscricaoMunicipal" as elements, no login;
- "nfdEntradaCancelar" (the cancellation): "cpfUsuario", "hashSenha", "nfd"
  holding the signed "nfd" of the cancellation escaped.

The SOAP action must be empty or absent. Anything else is refused with a
SOAP fault. The user must be USUARIO and "hashSenha" the Base64 SHA-1 of
SENHA in upper case (hashlib's), else the answer is "Erro: ..." text. The
escaped documents are read as XML after one unescaping, as an XML reader
of the envelope gives them.

Answers are "<ns:<element>Response>" with "return" holding the answer
escaped:

- lot: each "nfd" becomes a note numbered from 7001, its RPS number from
  "numerort"; the answer is "nfd/recibo" with "codrecibo" (R + a counter)
  and "datahora" day first;
- lot query: a "tbnfd" per note of that receipt, "nfdok/NewDataSet/
  NOTA_FISCAL" with its number, key, RPS number and situation; an unknown
  receipt is "Erro: Recibo ... nao encontrado";
- link: "util/urlAutenticidade", an address whose query has "&chave=" and
  the note's 12-character key; an unknown note is "Erro: ...";
- cancellation: "Nota cancelada" for a known, not cancelled note, else an
  "Erro:" text (a repeated cancellation is answered with "Codigo" and
  "Descricao" in "return").

Faults on request: PASTA/nfse_smarapd_falhas.json maps an element name to
{"modo": "vazio" | "http500" | "html"}. Every request is appended to
PASTA/nfse_smarapd.jsonl: path, action, operation, the envelope's and the
element's declarations, the children's texts in order, the document as
unescaped, the signature's and the lot schema's verdicts and the refusal
(empty when none).
"""

import base64
import hashlib
import json
import os
import re
import subprocess
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

import comum_dfe

PREFIXO = "/nfse/smarapd"
RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
XSD_LOTE = os.path.join(RAIZ, "testdata", "xsd-nfse-municipal", "akretion+nfselib", "schemas", "NFSe", "SMARAPD",
                        "WSEntradaNfd.xsd")

PASTA = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "http://webservice.smarapd.example/nfd"
USUARIO = "usuario"
SENHA = 'SenhaQ9"&<'
FILHOS = {
    "nfdEntrada": ["cpfUsuario", "hashSenha", "nfd"],
    "nfdSaida": ["cpfUsuario", "hashSenha", "inscricaoMunicipal", "recibo"],
    "urlNfd": ["codigoMunicipio", "numeroNfd", "serieNfd", "inscricaoMunicipal"],
    "nfdEntradaCancelar": ["cpfUsuario", "hashSenha", "nfd"],
}
# The child holding the escaped document, per element.
DOCUMENTO = {"nfdEntrada": "nfd", "nfdSaida": "recibo", "nfdEntradaCancelar": "nfd"}
NOTAS = []  # dicts: numero, rps, recibo, chave, cancelada
CONTADOR = [7000]


def iniciar(pasta, _pasta_xsd=""):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def hash_senha(senha):
    maiusculas = "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in senha)
    return base64.b64encode(hashlib.sha1(maiusculas.encode("utf-8")).digest()).decode()


def erro(texto):
    return "Erro: " + escape(texto)


def nota_xml(n):
    return (f'<tbnfd><nfdok numeronfd="{n["numero"]}"><NewDataSet><NOTA_FISCAL>'
            f"<NumeroNota>{n['numero']}</NumeroNota><ChaveValidacao>{n['chave']}</ChaveValidacao>"
            f"<DataEmissao>2024/05/06</DataEmissao><SituacaoNf>{'Cancelada' if n['cancelada'] else 'Normal'}"
            f"</SituacaoNf><NumeroRps>{escape(n['rps'])}</NumeroRps>"
            f"<ClienteNomeRazaoSocial>Cliente Smar</ClienteNomeRazaoSocial></NOTA_FISCAL></NewDataSet></nfdok>"
            f"</tbnfd>")


def responder(operacao, filhos, doc):
    if operacao == "urlNfd":
        numero = filhos.get("numeroNfd", "")
        achadas = [n for n in NOTAS if n["numero"] == numero]
        if not achadas:
            return erro(f"Nota {numero} nao encontrada")
        n = achadas[0]
        return (f"<util><urlAutenticidade>https://nfd.example/autenticidade?numero={n['numero']}&amp;"
                f"chave={n['chave']}</urlAutenticidade></util>")
    if filhos.get("cpfUsuario") != USUARIO or filhos.get("hashSenha") != hash_senha(SENHA):
        return erro("usuario ou senha invalidos")
    if operacao == "nfdEntrada":
        with TRAVA:
            CONTADOR[0] += 1
            recibo = f"R{CONTADOR[0]}"
            for nfd in doc.findall("nfd"):
                CONTADOR[0] += 1
                NOTAS.append({"numero": str(CONTADOR[0]), "rps": (nfd.findtext("numerort") or "").strip(),
                              "recibo": recibo, "chave": f"K{CONTADOR[0]:011d}", "cancelada": False})
        return f"<nfd><recibo><codrecibo>{recibo}</codrecibo><datahora>06/05/2024 10:20:30</datahora></recibo></nfd>"
    if operacao == "nfdSaida":
        recibo = (doc.findtext("codrecibo") or "").strip()
        do_recibo = [n for n in NOTAS if n["recibo"] == recibo]
        if not do_recibo:
            return erro(f"Recibo {recibo} nao encontrado")
        return "".join(nota_xml(n) for n in do_recibo)
    numero = (doc.findtext("numeronf") or "").strip()
    achadas = [n for n in NOTAS if n["numero"] == numero]
    if not achadas:
        return erro(f"Nota {numero} nao encontrada")
    if achadas[0]["cancelada"]:
        return "<Codigo>E12</Codigo><Descricao>Nota ja cancelada</Descricao>"
    achadas[0]["cancelada"] = True
    return "Nota cancelada"


def conferir_lote(documento):
    """(True/False, text): each "nfd" of the lot, alone in "tbnfd", against
    the published WSEntradaNfd.xsd with xmllint, once the differences the
    layout keeps from it are undone (its tppessoa, numeroendereco and
    fatorgerador out; the schema's faxtomador, unidade, quantidade and
    especie in; impostoretido in one character) and the signature is out.
    The schema wants the taker's municipal registration, the carrier and
    the deductions, which the layout leaves out when the note has none."""
    sem_assinatura = re.sub(r"<Signature\b.*?</Signature>", "", documento, flags=re.S)
    erros = []
    for nfd in re.findall(r"<nfd>.*?</nfd>", sem_assinatura, flags=re.S):
        for nosso in ("tppessoa", "numeroendereco", "fatorgerador"):
            nfd = re.sub(rf"<{nosso}>.*?</{nosso}>|<{nosso}/>", "", nfd, flags=re.S)
        nfd = re.sub(r"(</fonetomador>|<fonetomador/>)", r"\1<faxtomador></faxtomador>", nfd, count=1)
        nfd = nfd.replace("<servico>", "<servico><unidade>UN</unidade>")
        nfd = nfd.replace("<impostoretido>false<", "<impostoretido>N<").replace("<impostoretido>true<",
                                                                                "<impostoretido>S<")
        nfd = re.sub(r"(</tipofrete>|<tipofrete/>)", r"\1<quantidade>0</quantidade><especie></especie>", nfd, count=1)
        r = subprocess.run(["xmllint", "--noout", "--schema", XSD_LOTE, "-"],
                           input=("<tbnfd>" + nfd + "</tbnfd>").encode("utf-8"), capture_output=True)
        if r.returncode != 0:
            erros.append(r.stderr.decode("utf-8", "replace"))
    return not erros, "\n".join(erros)


def falha_pedida(operacao):
    try:
        with open(os.path.join(PASTA, "nfse_smarapd_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(operacao, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def recusar(registro, motivo):
    registro["recusa"] = motivo


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    acao = tratador.headers.get("SOAPAction")
    antes_do_body = texto_corpo.split("Body>")[0]
    registro = {"caminho": tratador.path, "soapaction": acao, "corpo": texto_corpo, "operacao": "",
                "declaracoes": dict(re.findall(r'xmlns:(\w+)="([^"]*)"', antes_do_body)),
                "declaracao_elemento": "", "filhos": {}, "ordem": [], "documento": "", "assinado": None,
                "erro_assinatura": "", "valido": None, "erro_xsd": "", "recusa": ""}
    doc = None
    try:
        envelope = ET.fromstring(texto_corpo)
        body = next(e for e in envelope if local(e.tag) == "Body")
        pedido = list(body)[0]
        operacao = local(pedido.tag)
        registro["operacao"] = operacao
        registro["ordem"] = [f.tag for f in pedido]
        registro["filhos"] = {f.tag: (f.text or "") for f in pedido}
        abertura = re.search(r"<(\w+):" + re.escape(operacao) + r"\b([^>]*)>", texto_corpo)
        if abertura:
            declarado = re.search(r'xmlns:' + abertura.group(1) + r'="([^"]*)"', abertura.group(2))
            registro["declaracao_elemento"] = declarado.group(1) if declarado else ""
        if pedido.tag != f"{{{NS}}}{operacao}" or operacao not in FILHOS:
            recusar(registro, f"elemento {pedido.tag}")
        elif registro["declaracao_elemento"] != NS or NS in registro["declaracoes"].values():
            recusar(registro, "o namespace do servico deve ser declarado no elemento do pedido")
        elif registro["ordem"] != FILHOS[operacao]:
            recusar(registro, "filhos: " + ",".join(registro["ordem"]))
        elif acao not in (None, "", '""'):
            recusar(registro, f"SOAPAction {acao}")
        elif operacao in DOCUMENTO:
            registro["documento"] = registro["filhos"][DOCUMENTO[operacao]]
            doc = ET.fromstring(registro["documento"])
            if operacao != "nfdSaida":
                registro["assinado"], registro["erro_assinatura"] = comum_dfe.conferir_assinaturas(
                    registro["documento"], os.path.join(PASTA, "clientes.pem"), [])
                if registro["assinado"] is not True:
                    recusar(registro, "assinatura: " + (registro["erro_assinatura"] or "nenhuma"))
            if operacao == "nfdEntrada" and not registro["recusa"]:
                registro["valido"], registro["erro_xsd"] = conferir_lote(registro["documento"])
                if not registro["valido"]:
                    recusar(registro, "esquema: " + registro["erro_xsd"])
    except (ET.ParseError, StopIteration, IndexError) as e:
        recusar(registro, f"XML mal formado: {e}")
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_smarapd.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if registro["recusa"]:
        return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body><soap:Fault><faultcode>soap:Client</faultcode>'
                     f'<faultstring>{escape(registro["recusa"])}</faultstring></soap:Fault></soap:Body>'
                     f'</soap:Envelope>').encode("utf-8"), "text/xml; charset=utf-8"
    operacao = registro["operacao"]
    modo = falha_pedida(operacao)
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "html":
        return 503, b"<html><body><h1>Servico indisponivel</h1></body></html>", "text/html"
    conteudo = responder(operacao, registro["filhos"], doc)
    retorno = (f'<?xml version="1.0" encoding="utf-8"?><soapenv:Envelope xmlns:soapenv="{NS_SOAP}"><soapenv:Body>'
               f'<ns:{operacao}Response xmlns:ns="{NS}"><return>{escape(conteudo)}</return></ns:{operacao}Response>'
               f'</soapenv:Body></soapenv:Envelope>')
    return 200, retorno.encode("utf-8"), "text/xml; charset=utf-8"
