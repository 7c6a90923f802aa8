"""NFS-e route of the IPM system in its own layout, under /nfse/ipm/ (the
rest of the path and the query are the caller's own).

A POST is a multipart form: the 1.00 form with the fields "login" and
"senha" and the file "f1", the 1.01 form with the file alone (its user and
password in an HTTP Basic header). The file is the message: an RPS
("nfse" with "nf" and no "situacao" C) becomes a note numbered from 801 in
arrival order, answered in the flat form (the note's values at the root,
no "nfse" element) with the message "00001 - Sucesso"; "nfse" with
"pesquisa" looks a note up by number or verification code and answers it
with the note's document ("nfse" as the root); "consulta_rps" looks it up by RPS
number; "nfse" whose "nf" has "situacao" C cancels the note. A note not
found is the message "00093 - NFS-e nao encontrada". A form without its
file, or a 1.00 form without login or password, is answered with a message
and nothing kept. GET <...>/danfse/<key> answers a one-page PDF for a key
issued here, else the platform's JSON 404.

Faults on request: PASTA/nfse_ipm_falhas.json maps a kind ("emissao",
"consulta", "cancelamento", "danfse") to {"modo": "json" | "html" |
"texto" | "vazio"} (a JSON "retorno" of code 12, XML cut by a
"codigo_html" page, a bare text line, an empty body). Every request is
appended to PASTA/nfse_ipm.jsonl: method, path, Authorization, the form's
fields and file names, the message, its kind and the refusal.
"""

import itertools
import json
import os
import threading
import xml.etree.ElementTree as ET
from email.parser import BytesParser
from email.policy import default
from xml.sax.saxutils import escape

PREFIXO = "/nfse/ipm/"
PASTA = ""
TRAVA = threading.Lock()
NOTAS = []  # dicts: numero, rps, codigo, situacao, chave
NUMEROS = itertools.count(801)

PDF = (b"%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
       b"2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
       b"3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n")


def iniciar(pasta, _pasta_xsd=""):
    global PASTA
    PASTA = pasta


def pdf():
    """A one-page PDF with its cross-reference table."""
    corpo = PDF
    offsets = [corpo.find(b"%d 0 obj" % i) for i in (1, 2, 3)]
    xref = len(corpo)
    tabela = b"xref\n0 4\n0000000000 65535 f \n" + b"".join(b"%010d 00000 n \n" % o for o in offsets)
    return corpo + tabela + b"trailer<</Size 4/Root 1 0 R>>\nstartxref\n%d\n%%%%EOF\n" % xref


def falha(tipo):
    try:
        with open(os.path.join(PASTA, "nfse_ipm_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(tipo, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def formulario(tratador, corpo):
    """{name: (filename, text)} of a multipart body."""
    tipo = tratador.headers.get("Content-Type", "")
    msg = BytesParser(policy=default).parsebytes(b"Content-Type: " + tipo.encode() + b"\r\n\r\n" + corpo)
    campos = {}
    if not msg.is_multipart():
        return campos
    for parte in msg.iter_parts():
        nome = parte.get_param("name", header="content-disposition") or parte.get_param("name")
        dados = parte.get_payload(decode=True) or b""
        campos[nome] = (parte.get_filename(), dados.decode("utf-8", "replace").strip("\r\n"))
    return campos


def texto(no, nome):
    f = no.find(nome) if no is not None else None
    return (f.text or "").strip() if f is not None else ""


def mensagem(codigo_texto):
    return f"<mensagem><codigo>{escape(codigo_texto)}</codigo></mensagem>"


def valores(n):
    return (f"<numero_nfse>{n['numero']}</numero_nfse><serie_nfse>1</serie_nfse><data_nfse>01/12/2026</data_nfse>"
            f"<hora_nfse>10:20:30</hora_nfse><situacao_codigo_nfse>{1 if n['situacao'] == 'A' else 2}"
            f"</situacao_codigo_nfse><situacao_descricao_nfse>{'Emitida' if n['situacao'] == 'A' else 'Cancelada'}"
            f"</situacao_descricao_nfse><link_nfse>https://ipm.example/nfse?n={n['numero']}&amp;c={n['codigo']}"
            f"</link_nfse><cod_verificador_autenticidade>{n['codigo']}</cod_verificador_autenticidade>"
            f"<chave_acesso_nfse_nacional>{n['chave']}</chave_acesso_nfse_nacional>")


def com_nota(n):
    """A query's answer: the note's document itself."""
    return (f"<nfse><nf>{valores(n)}</nf><rps><nro_recibo_provisorio>{escape(n['rps'])}"
            f"</nro_recibo_provisorio></rps>{mensagem('00001 - Sucesso')}</nfse>")


def servir(raiz, registro):
    if raiz.tag == "consulta_rps":
        registro["tipo"] = "consulta"
        n = next((n for n in NOTAS if n["rps"] == texto(raiz, "numero_rps")), None)
        return com_nota(n) if n else f"<retorno>{mensagem('00093 - NFS-e nao encontrada')}</retorno>"
    pesquisa = raiz.find("pesquisa")
    if pesquisa is not None:
        registro["tipo"] = "consulta"
        numero, codigo = texto(pesquisa, "numero"), texto(pesquisa, "codigo_autenticidade")
        n = next((n for n in NOTAS if (numero and n["numero"] == numero) or (codigo and n["codigo"] == codigo)), None)
        return com_nota(n) if n else f"<retorno>{mensagem('00093 - NFS-e nao encontrada')}</retorno>"
    nf = raiz.find("nf")
    if nf is not None and texto(nf, "situacao") == "C":
        registro["tipo"] = "cancelamento"
        n = next((n for n in NOTAS if n["numero"] == texto(nf, "numero")), None)
        if n is None:
            return f"<retorno>{mensagem('00093 - NFS-e nao encontrada')}</retorno>"
        n["situacao"] = "C"
        return f"<retorno>{valores(n)}{mensagem('00001 - Cancelada')}</retorno>"
    if nf is not None:
        registro["tipo"] = "emissao"
        rps = raiz.find("rps")
        numero = str(next(NUMEROS))
        n = {"numero": numero, "rps": texto(rps, "nro_recibo_provisorio"), "codigo": f"COD{numero}",
             "situacao": "A", "chave": "4205407" + numero.zfill(43)}
        NOTAS.append(n)
        return f"<retorno>{valores(n)}{mensagem('00001 - Sucesso')}</retorno>"
    return f"<retorno>{mensagem('00999 - Mensagem desconhecida')}</retorno>"


def responder(resposta, tipo):
    modo = falha(tipo)
    if modo == "json":
        return 200, b'{"retorno":{"code":"12","msg":"Usuario & senha invalidos"}}', "application/json"
    if modo == "html":
        corte = resposta.rfind("</retorno>")
        return 200, (resposta[:corte] + "<codigo_html><html><body>x</body></html></codigo_html>").encode(), \
            "text/xml; charset=utf-8"
    if modo == "texto":
        return 200, "Servico em manutencao".encode(), "text/plain; charset=utf-8"
    if modo == "vazio":
        return 200, b"", "text/xml"
    return 200, ('<?xml version="1.0" encoding="UTF-8"?>' + resposta).encode("utf-8"), "text/xml; charset=utf-8"


def tratar(tratador, metodo, corpo):
    caminho = tratador.path.split("?", 1)[0]
    registro = {"caminho": tratador.path, "metodo": metodo, "autorizacao": tratador.headers.get("Authorization"),
                "tipo_conteudo": tratador.headers.get("Content-Type", ""), "campos": {}, "tipo": "", "recusa": ""}
    if metodo == "GET" and "/danfse/" in caminho:
        chave = caminho.rsplit("/danfse/", 1)[1]
        registro["tipo"], registro["chave"] = "danfse", chave
        gravar(registro)
        if falha("danfse") or not any(n["chave"] == chave for n in NOTAS):
            return 404, json.dumps({"type": "about:blank", "title": "Not Found", "status": 404},
                                   separators=(",", ":")).encode(), "application/json"
        return 200, pdf(), "application/pdf"
    campos = formulario(tratador, corpo)
    registro["campos"] = {k: (v[0], v[1] if k in ("login", "senha") else "") for k, v in campos.items()}
    arquivos = [v[1] for k, v in campos.items() if v[0]]
    if not arquivos:
        registro["recusa"] = "sem arquivo"
    elif "login" in campos and not (campos["login"][1] and campos.get("senha", ("", ""))[1]):
        registro["recusa"] = "sem login ou senha"
    resposta = f"<retorno>{mensagem('00010 - ' + registro['recusa'])}</retorno>" if registro["recusa"] else ""
    if not registro["recusa"]:
        registro["mensagem"] = arquivos[0]
        try:
            with TRAVA:
                resposta = servir(ET.fromstring(arquivos[0]), registro)
        except ET.ParseError as e:
            registro["recusa"] = f"XML mal formado: {e}"
            resposta = f"<retorno>{mensagem('00011 - XML mal formado')}</retorno>"
    gravar(registro)
    return responder(resposta, registro["tipo"])


def gravar(registro):
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_ipm.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
