"""GNRE routes of the tax authorities' stand-in (servidor_sefaz.py).

Three services under ".../gnreWS/services/": GnreLoteRecepcao,
GnreResultadoLote and GnreConfigUF, SOAP 1.2 with the header
"gnreCabecMsg" (cUF, versaoDados) and the body "gnreDadosMsg".

Reception: the batch "TLote_GNRE" is validated with `xmllint --schema`
against layout 1 (the 2.00 batch schema cannot compile; its guides are
counted only); a valid batch gets code 100 and a receipt number (10 digits,
counting up), an invalid one code 101 and no receipt. The answer is
"ns1:TRetLote_GNRE" inside "processarResponse".

Result: the request "TConsLote_GNRE" is validated against its layout-1
schema, without a last "incluirPDFGuias" of "S" (a 2.00 element). Each receipt is answered 401 "pendentes" times (default 0), then
402 with one guide per guide of its batch: layout 1 ("resultado" text of a
header line, 1224-character guide lines whose situation (column 6) is the
n-th character of "situacoes", default all "0", and one rejection line) or
layout 2.00 (falha "layout": "2.00": "guia" elements, one rejection per
guide, and "pdfGuias", a one-page PDF in Base64, when incluirPDFGuias is
"S"). The answer is "TResultLote_GNRE" escaped inside "gnreRespostaMsg".

State configuration: "TConsultaConfigUf" validated; the answer is
"ns1:TConfigUf" (code 450) escaped inside "gnreRespostaMsg".

Faults (falhas.json, under the lower-case service name): "pendentes",
"layout", "situacoes", "semRecibo" (100 without receipt), "semResposta"
(an envelope without the answer element), "codigo" (the result's code
instead of 402), "guias" (the result's number of guides instead of the
batch's). The generic faults of servidor_sefaz.py (http500, vazio,
reset) also apply.

Record: "cabecalho" (cUF, versaoDados), "acao", "mensagem" (the root),
"xml" (the message as received), "valido", "erro", "versao", and "recibo".
"""

import base64
import html
import os
import re
import subprocess
import tempfile
import threading
import xml.etree.ElementTree as ET

NS = "http://www.gnre.pe.gov.br"
NS_SOAP = "http://www.w3.org/2003/05/soap-envelope"
XSD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testdata", "xsd-gnre",
                   "nfephp-org+sped-gnre", "xsd", "v1")

SERVICOS = {"gnreloterecepcao": None, "gnreresultadolote": None, "gnreconfiguf": None}

PASTA = ""
TRAVA = threading.Lock()
LOTES = {}  # receipt -> {"guias": n, "consultas": n}
PROXIMO = [4200000000]


def iniciar(pasta):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def validar(texto, esquema):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(texto)
        nome = f.name
    try:
        r = subprocess.run(["xmllint", "--nonet", "--noout", "--schema", os.path.join(XSD, esquema), nome],
                           capture_output=True)
        return r.returncode == 0, r.stderr.decode("utf-8", "replace")
    finally:
        os.unlink(nome)


def pdf_uma_pagina():
    objetos = [b"<< /Type /Catalog /Pages 2 0 R >>",
               b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>"]
    conteudo = b"0 0 m 100 100 l S"
    objetos.append(b"<< /Length %d >>\nstream\n" % len(conteudo) + conteudo + b"\nendstream")
    saida = b"%PDF-1.4\n"
    posicoes = []
    for i, o in enumerate(objetos, 1):
        posicoes.append(len(saida))
        saida += b"%d 0 obj\n" % i + o + b"\nendobj\n"
    xref = len(saida)
    saida += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objetos) + 1)
    for p in posicoes:
        saida += b"%010d 00000 n \n" % p
    saida += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objetos) + 1, xref)
    return saida


def linha(tamanho, campos):
    texto = [" "] * tamanho
    for coluna, valor in campos:
        texto[coluna - 1:coluna - 1 + len(valor)] = list(valor)
    return "".join(texto)


def linha_guia(n, situacao):
    return linha(1224, [(1, "1"), (2, "%04d" % n), (6, situacao), (7, "SP"), (9, "100099"), (15, "2"),
                        (16, "  06157250000116"), (32, "EMPRESA TESTE"), (223, "1"), (909, "0"), (916, "001"),
                        (919, "000000000012345"), (934, "000000000000000"), (949, "000000000000000"),
                        (964, "000000000000000"), (979, "85820000001%037d" % n),
                        (1027, "8582%040d" % n), (1071, "1"), (1072, "%016d" % n), (1088, "%010d" % n),
                        (1098, "0")])


def resultado_leiaute1(recibo, guias, situacoes):
    linhas = [linha(27, [(1, "0"), (2, "2"), (3, "06157250000116"), (17, recibo[-10:]), (27, "0")])]
    for n in range(1, guias + 1):
        linhas.append(linha_guia(n, situacoes[n - 1] if n - 1 < len(situacoes) else "0"))
    linhas.append(linha(393, [(1, "2"), (2, "0001"), (6, "c04_docOrigem"), (36, "105"),
                              (39, "Documento de origem invalido")]))
    return "\n".join(linhas)


def guia_200(n):
    return (f"<guia><situacaoGuia>0</situacaoGuia><ufFavorecida>SP</ufFavorecida><tipoGnre>0</tipoGnre>"
            f"<contribuinteEmitente><identificacao><CNPJ>06157250000116</CNPJ></identificacao>"
            f"<razaoSocial>EMPRESA TESTE</razaoSocial><CNPJ>06157250000116</CNPJ></contribuinteEmitente>"
            f"<itensGNRE><item><receita>100099</receita><dataVencimento>2025-01-31</dataVencimento>"
            f"<valor tipo=\"11\">123.45</valor></item></itensGNRE><valorGNRE>123.45</valorGNRE>"
            f"<dataLimitePagamento>2025-01-31</dataLimitePagamento><identificadorGuia>{n}</identificadorGuia>"
            f"<nossoNumero>{2024000000 + n}</nossoNumero><linhaDigitavel>85820000001{n:037d}</linhaDigitavel>"
            f"<codigoBarras>8582{n:040d}</codigoBarras>"
            f"<motivosRejeicao><motivo><codigo>{600 + n}</codigo><descricao>  Aviso da guia {n}  </descricao>"
            f"<campo>c02_receita</campo></motivo></motivosRejeicao></guia>")


def envelope(elemento, conteudo):
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
            f'<{elemento} xmlns="{NS}/webservice/">{conteudo}</{elemento}></soap:Body></soap:Envelope>'
            ).encode("utf-8")


def ler_pedido(corpo, registro):
    env = ET.fromstring(corpo)
    if env.tag != "{%s}Envelope" % NS_SOAP:
        raise ValueError("envelope SOAP 1.2 esperado: " + env.tag)
    cabecalho = next((no for no in env if local(no.tag) == "Header"), None)
    if cabecalho is None or not len(cabecalho) or local(cabecalho[0].tag) != "gnreCabecMsg":
        raise ValueError("cabecalho gnreCabecMsg ausente")
    registro["cabecalho"] = {local(no.tag): (no.text or "") for no in cabecalho[0]}
    corpo_soap = next(no for no in env if local(no.tag) == "Body")
    dados = list(corpo_soap)[0]
    if local(dados.tag) != "gnreDadosMsg":
        raise ValueError("corpo gnreDadosMsg esperado: " + dados.tag)
    msg = list(dados)[0]
    texto = ET.tostring(msg, encoding="unicode")
    registro["mensagem"] = local(msg.tag)
    registro["xml"] = texto
    registro["versao"] = msg.get("versao", "")
    return msg, texto


def recepcao(msg, texto, registro, falha):
    if registro["versao"] == "2.00":
        valido, erro = True, ""
    else:
        valido, erro = validar(texto, "lote_gnre_v1.00.xsd")
    registro.update({"valido": valido, "erro": erro})
    guias = len([g for g in msg.iter() if local(g.tag) == "TDadosGNRE"])
    recibo = ""
    if valido and not falha.get("semRecibo"):
        with TRAVA:
            PROXIMO[0] += 1
            recibo = str(PROXIMO[0])
            LOTES[recibo] = {"guias": guias, "consultas": 0}
    registro["recibo"] = recibo
    codigo, descricao = (100, "Lote recebido com Sucesso") if valido else (101, "Lote rejeitado pelo schema")
    parte_recibo = (f"<ns1:recibo><ns1:numero>{recibo}</ns1:numero><ns1:dataHoraRecibo>2025-01-31 10:20:30"
                    f"</ns1:dataHoraRecibo><ns1:tempoEstimadoProc>3</ns1:tempoEstimadoProc></ns1:recibo>"
                    if recibo else "")
    return (f'<ns1:TRetLote_GNRE xmlns:ns1="{NS}"><ns1:ambiente>2</ns1:ambiente><ns1:Ambiente>2</ns1:Ambiente>'
            f"<ns1:situacaoRecepcao><ns1:codigo>{codigo}</ns1:codigo><ns1:descricao>{descricao}</ns1:descricao>"
            f"</ns1:situacaoRecepcao>{parte_recibo}</ns1:TRetLote_GNRE>")


def resultado(msg, texto, registro, falha):
    # The PDF request is of 2.00 only; the rest is judged by layout 1.
    ultimo = list(msg)[-1] if len(msg) else None
    if ultimo is not None and local(ultimo.tag) == "incluirPDFGuias" and (ultimo.text or "") == "S":
        copia = ET.fromstring(texto)
        copia.remove(list(copia)[-1])
        texto = ET.tostring(copia, encoding="unicode")
    valido, erro = validar(texto, "lote_gnre_consulta_v1.00.xsd")
    registro.update({"valido": valido, "erro": erro})
    campos = {local(no.tag): (no.text or "") for no in msg}
    recibo = campos.get("numeroRecibo", "").lstrip("0")
    registro["recibo"] = recibo
    with TRAVA:
        lote = LOTES.setdefault(recibo, {"guias": 1, "consultas": 0})
        lote["consultas"] += 1
        consultas = lote["consultas"]
    base = f"<ambiente>2</ambiente><numeroRecibo>{campos.get('numeroRecibo', '')}</numeroRecibo>"
    if not valido:
        return (f'<TResultLote_GNRE xmlns="{NS}">{base}<situacaoProcess><codigo>699</codigo>'
                f"<descricao>Pedido rejeitado pelo schema</descricao></situacaoProcess></TResultLote_GNRE>")
    if consultas <= int(falha.get("pendentes", 0)):
        return (f'<ns1:TResultLote_GNRE xmlns:ns1="{NS}"><ns1:ambiente>2</ns1:ambiente>'
                f"<ns1:numeroRecibo>{recibo}</ns1:numeroRecibo><ns1:situacaoProcess><ns1:codigo>401</ns1:codigo>"
                f"<ns1:descricao>Lote em processamento</ns1:descricao></ns1:situacaoProcess></ns1:TResultLote_GNRE>")
    codigo = int(falha.get("codigo", 402))
    quantas = int(falha.get("guias", lote["guias"]))
    situacao = f"<situacaoProcess><codigo>{codigo}</codigo><descricao>Lote processado</descricao></situacaoProcess>"
    if falha.get("layout") == "2.00":
        pdf = (f"<pdfGuias>{base64.b64encode(pdf_uma_pagina()).decode()}</pdfGuias>"
               if campos.get("incluirPDFGuias") == "S" else "")
        guias = "".join(guia_200(n) for n in range(1, quantas + 1))
        return (f'<TResultLote_GNRE versao="2.00" xmlns="{NS}">{base}{situacao}<resultado>{pdf}{guias}'
                f"</resultado></TResultLote_GNRE>")
    texto_resultado = resultado_leiaute1(recibo.rjust(10, "0"), quantas, falha.get("situacoes", ""))
    return (f'<ns1:TResultLote_GNRE xmlns:ns1="{NS}"><ns1:ambiente>2</ns1:ambiente>'
            f"<ns1:numeroRecibo>{recibo}</ns1:numeroRecibo><ns1:situacaoProcess><ns1:codigo>{codigo}</ns1:codigo>"
            f"<ns1:descricao>Lote processado</ns1:descricao></ns1:situacaoProcess>"
            f"<ns1:resultado>{texto_resultado}</ns1:resultado></ns1:TResultLote_GNRE>")


def configuracao(msg, texto, registro, falha):
    valido, erro = validar(texto, "consulta_config_uf_v1.00.xsd")
    registro.update({"valido": valido, "erro": erro})
    campos = {local(no.tag): (no.text or "") for no in msg}
    uf = campos.get("uf", "")
    return (f'<ns1:TConfigUf xmlns:ns1="{NS}"><ns1:ambiente>2</ns1:ambiente><ns1:uf>{uf}</ns1:uf>'
            f"<ns1:situacaoConsulta><ns1:codigo>450</ns1:codigo>"
            f"<ns1:descricao>Consulta da configuracao da UF realizada com sucesso.</ns1:descricao>"
            f"</ns1:situacaoConsulta><ns1:exigeUfFavorecida>S</ns1:exigeUfFavorecida>"
            f"<ns1:exigeReceita>N</ns1:exigeReceita></ns1:TConfigUf>")


def tratar(nome, corpo, registro, falha):
    """The answer envelope (bytes) of a GNRE request; ValueError names a failed check."""
    tipo = next((h.split(":", 1)[1] for h in registro["cabecalhos"] if h.lower().startswith("content-type:")), "")
    acao = re.search(r'action="([^"]*)"', tipo)
    registro["acao"] = acao.group(1) if acao else ""
    msg, texto = ler_pedido(corpo, registro)
    if nome == "gnreloterecepcao":
        elemento, conteudo = "processarResponse", recepcao(msg, texto, registro, falha)
    elif nome == "gnreresultadolote":
        elemento, conteudo = "gnreRespostaMsg", html.escape(resultado(msg, texto, registro, falha), quote=False)
    else:
        elemento, conteudo = "gnreRespostaMsg", html.escape(configuracao(msg, texto, registro, falha), quote=False)
    if falha.get("semResposta"):
        elemento = "outraResposta"
    return envelope(elemento, conteudo)
