"""NFS-e route of the CTA system for the tests, under /nfse/cta (anything after
it is the caller's own, such as /hom).

A request is a POST of a multipart form whose content type names its
boundary in double quotes; the body must be exactly one part, lines ended
by CR LF: "--" + boundary, "Content-Type: text/xml; charset=Cp1252;
name=" + file name, "Content-Transfer-Encoding: binary",
"Content-Disposition: form-data; name=" + quoted file name + "; filename=" +
quoted file name, an empty line, the document, "--" + boundary + "--" and
a final CR LF. It is refused otherwise (400, a plain-text line), and so is a
document that is no "RpsNfse" or "CancelaNfse", or a file name that does not
end in "-env-lot.xml" or "-ped-can.xml" by its kind. The key
"ChaveSeguranca" is checked against the document's "Prestador/Cnpj" + CHAVE +
its "Prestador/DataEmissao": the Base64 of the SHA-256 digest in lower-case
hexadecimal for a batch, of the raw SHA-1 digest for a cancellation
(hashlib's); a wrong one gets the plain-text answer "Chave de seguranca
invalida". Otherwise:

- a batch: every "ListaRps/Rps" becomes a note numbered from 7001 with a
  link that has an escaped "&"; the answer "Informacoes" holds one "Nfse"
  per note (NumeroNFSe, DataEmissaoNFSe year first, LinkNFSe,
  CodigoVerificacao, IdentificacaoRps/Numero);
- a cancellation: the answer "GerarNfseResposta" with one "nfse" holding
  "rps/nro_recibo_provisorio" and "nf" (numero_nfse, serie_nfse, data_nfse
  as DD/MM/YYYY, hora_nfse, link_nfse, cod_verificador_autenticidade,
  situacao_codigo_nfse "2", situacao_descricao_nfse "Cancelada") for a
  known note; for another, "GerarNfseResposta" with a "mensagem" "Nota
  nao encontrada".

Faults on request: PASTA/nfse_cta_falhas.json maps "lote" or "cancelamento"
to {"modo": "vazio" | "http500" | "html" | "texto"}. Every request is
appended to PASTA/nfse_cta.jsonl: path, method, content type, boundary,
file name, the part's header lines, the document, whether its key held,
and the refusal (empty when none).
"""

import base64
import hashlib
import json
import os
import re
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PREFIXO = "/nfse/cta"

PASTA = ""
TRAVA = threading.Lock()
CHAVE = 'AcessoQ8"&<'
NOTAS = []  # dicts: numero, rps, cancelada
CONTADOR = [7000]


def iniciar(pasta, pasta_xsd):
    global PASTA
    PASTA = pasta


def texto(no, caminho):
    achado = no.find(caminho) if no is not None else None
    return (achado.text or "") if achado is not None else ""


def chave_lote(cnpj, data):
    hexa = hashlib.sha256((cnpj + CHAVE + data).encode("utf-8")).hexdigest()
    return base64.b64encode(hexa.encode("ascii")).decode("ascii")


def chave_cancelamento(cnpj, data):
    return base64.b64encode(hashlib.sha1((cnpj + CHAVE + data).encode("utf-8")).digest()).decode("ascii")


def falha_pedida(tipo):
    try:
        with open(os.path.join(PASTA, "nfse_cta_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(tipo, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def ler_parte(tipo_conteudo, corpo):
    """(boundary, file name, header lines, document) or raises ValueError."""
    m = re.fullmatch(r'multipart/form-data; boundary="([^"]+)"', tipo_conteudo)
    if not m:
        raise ValueError(f"tipo {tipo_conteudo}")
    limite = m.group(1)
    if not re.fullmatch(r"----=_Part_3_[0-9A-F]{8}", limite):
        raise ValueError(f"boundary {limite}")
    inicio = f"--{limite}\r\n".encode()
    fim = f"\r\n--{limite}--\r\n".encode()
    if not corpo.startswith(inicio) or not corpo.endswith(fim):
        raise ValueError("delimitadores")
    miolo = corpo[len(inicio):-len(fim)]
    cabecalho, sep, documento = miolo.partition(b"\r\n\r\n")
    if not sep:
        raise ValueError("sem linha vazia")
    linhas = cabecalho.decode("utf-8").split("\r\n")
    if len(linhas) != 3 or not linhas[0].startswith("Content-Type: text/xml; charset=Cp1252; name="):
        raise ValueError("cabecalhos " + repr(linhas))
    nome = linhas[0][len("Content-Type: text/xml; charset=Cp1252; name="):]
    if linhas[1] != "Content-Transfer-Encoding: binary" or \
            linhas[2] != f'Content-Disposition: form-data; name="{nome}"; filename="{nome}"':
        raise ValueError("cabecalhos " + repr(linhas))
    return limite, nome, linhas, documento.decode("utf-8")


def responder_lote(doc):
    notas = []
    with TRAVA:
        for rps in doc.findall("ListaRps/Rps"):
            CONTADOR[0] += 1
            nota = {"numero": str(CONTADOR[0]), "rps": texto(rps, "IdentificacaoRps/Numero"), "cancelada": False}
            NOTAS.append(nota)
            notas.append(nota)
    itens = "".join(
        f"<Nfse><NumeroNFSe>{n['numero']}</NumeroNFSe><DataEmissaoNFSe>2024-05-01T09:05:03</DataEmissaoNFSe>"
        f"<LinkNFSe>https://cta.example/nfse?n={n['numero']}&amp;c=K{n['numero']}</LinkNFSe>"
        f"<CodigoVerificacao>K{n['numero']}</CodigoVerificacao>"
        f"<IdentificacaoRps><Numero>{escape(n['rps'])}</Numero></IdentificacaoRps></Nfse>" for n in notas)
    return f'<?xml version="1.0" encoding="UTF-8"?><Informacoes>{itens}</Informacoes>'


def responder_cancelamento(doc):
    numero = texto(doc, "Nfse/IdentificacaoNfse/Numero")
    achada = [n for n in NOTAS if n["numero"] == numero and not n["cancelada"]]
    if not achada:
        return "<GerarNfseResposta><mensagem>Nota nao encontrada</mensagem></GerarNfseResposta>"
    n = achada[0]
    n["cancelada"] = True
    return (f"<GerarNfseResposta><nfse><rps><nro_recibo_provisorio>{escape(n['rps'])}</nro_recibo_provisorio></rps>"
            f"<nf><numero_nfse>{n['numero']}</numero_nfse><serie_nfse>U</serie_nfse><data_nfse>01/05/2024</data_nfse>"
            f"<hora_nfse>09:05:03</hora_nfse><link_nfse>https://cta.example/nfse?n={n['numero']}&amp;c=K</link_nfse>"
            f"<cod_verificador_autenticidade>K{n['numero']}</cod_verificador_autenticidade>"
            "<situacao_codigo_nfse>2</situacao_codigo_nfse><situacao_descricao_nfse>Cancelada"
            "</situacao_descricao_nfse></nf></nfse></GerarNfseResposta>")


def tratar(tratador, metodo, corpo):
    registro = {"caminho": tratador.path, "metodo": metodo, "tipo": tratador.headers.get("Content-Type", ""),
                "soapaction": tratador.headers.get("SOAPAction"), "boundary": "", "arquivo": "", "linhas": [],
                "documento": "", "chave_ok": False, "recusa": ""}
    doc = None
    tipo = ""
    try:
        if metodo != "POST":
            raise ValueError(f"metodo {metodo}")
        limite, nome, linhas, documento = ler_parte(registro["tipo"], corpo)
        registro.update({"boundary": limite, "arquivo": nome, "linhas": linhas, "documento": documento})
        doc = ET.fromstring(documento.encode("utf-8"))
        tipo = {"RpsNfse": "lote", "CancelaNfse": "cancelamento"}.get(doc.tag, "")
        if not tipo:
            raise ValueError(f"documento {doc.tag}")
        if not nome.endswith("-env-lot.xml" if tipo == "lote" else "-ped-can.xml"):
            raise ValueError(f"arquivo {nome}")
        cnpj, data = texto(doc, "Prestador/Cnpj"), texto(doc, "Prestador/DataEmissao")
        esperada = chave_lote(cnpj, data) if tipo == "lote" else chave_cancelamento(cnpj, data)
        registro["chave_ok"] = texto(doc, "ChaveSeguranca") == esperada
    except (ValueError, ET.ParseError, UnicodeDecodeError) as e:
        registro["recusa"] = str(e)
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_cta.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if registro["recusa"]:
        return 400, ("Pedido recusado: " + registro["recusa"]).encode("utf-8"), "text/plain; charset=utf-8"
    modo = falha_pedida(tipo)
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", "text/xml; charset=utf-8"
    if modo == "html":
        return 503, b"<html><body><h1>Servico indisponivel</h1></body></html>", "text/html"
    if modo == "texto":
        return 200, "Falha & <indisponivel> no servidor".encode("utf-8"), "text/plain; charset=utf-8"
    if not registro["chave_ok"]:
        return 200, b"Chave de seguranca invalida", "text/plain; charset=utf-8"
    resposta = responder_lote(doc) if tipo == "lote" else responder_cancelamento(doc)
    return 200, resposta.encode("utf-8"), "text/xml; charset=utf-8"
