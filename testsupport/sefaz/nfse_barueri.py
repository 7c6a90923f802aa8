"""NFS-e route of Barueri's own system for the tests, under /nfse/barueri.

A request is a SOAP 1.2 post (content type application/soap+xml with the
action NS + "/" + operation) whose body holds "<nfe:Op>" with
"nfe:VersaoSchema" 1 and the message as CDATA in "nfe:MensagemXML":

- NFeLoteEnviarArquivo: the message's ArquivoRPSBase64 is decoded and read
  as the city's positional file. A remittance (header "1" with the
  registration, "PMB002"/"PMB004" and the remittance number; records "2RPS"
  of 1970 characters; withholding records "3"; the trailer "9" with the line
  count and the totals in cents) becomes a protocol; its RPS become notes
  numbered from 1 in arrival order. A file of one "2RPS" record flagged "C"
  cancels the note of its NFS-e number (positions 43-49). A remittance
  whose trailer does not match its lines or totals still gets a protocol;
  its return file carries the codes 401, 402 or 403 on the trailer line.
- NFeLoteStatusArquivo: a known ProtocoloRemessa answers ListaNfeArquivosRPS
  with the return file's name ("RET" + protocol + ".txt") and "SituacaoArq"
  "1" (imported) or "2" (with errors).
- NFeLoteBaixarArquivo: the return file of that name in Base64: the header
  line again, then per RPS the note line (series, number, date and time,
  authenticity code, RPS series and number, recipient's document at
  94-107, description at 629, the note's id at 1629), or the record with
  the city's codes from column 1971 on.
- NFeRecebidaPeriodo: the notes taken by the issuer, as ListaNfe/CompNfe.
- GET .../nfe/xmlNFe.ashx?codigoautenticidade=&numdoc=: the NFS-e of that
  authenticity code as ConsultarNfeServPrestadoResposta (empty for another
  code).

Faults on request: PASTA/nfse_barueri_falhas.json maps an operation (or
"xmlNFe") to {"modo": "vazio" | "resultado_vazio" | "http500" | "erro" | "sem_lista" |
"sem_arquivo" | "codigos" | "lixo"}: an empty answer, an empty result
element, a 500 page, a
ListaMensagemRetorno with code "E10", a status answer without
ListaNfeArquivosRPS, a batch answer with an empty ArquivoRPSBase64, a return
file whose RPS lines carry the codes "205;999", an answer that is no XML.
Every request is appended to PASTA/nfse_barueri.jsonl: operation, content
type, the envelope's declarations, the message, the decoded file and the
refusal (empty when none).
"""

import base64
import json
import os
import re
import threading
import urllib.parse
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PREFIXO = "/nfse/barueri"

PASTA = ""
TRAVA = threading.Lock()
NS_SOAP12 = "http://www.w3.org/2003/05/soap-envelope"
NS = "http://www.barueri.sp.gov.br/nfe"

REMESSAS = {}  # protocol -> {"identificacao", "im", "linhas", "erros_arquivo", "rps": [numbers]}
NOTAS = []  # dicts: numero, rps, serie, valor, documento, discriminacao, codigo, cancelada
CONTADOR = [700]
OPERACOES = ("NFeLoteEnviarArquivo", "NFeLoteStatusArquivo", "NFeLoteBaixarArquivo", "ConsultaNFeRecebidaPeriodo")
RAIZES = {"NFeLoteEnviarArquivo": "NFeLoteEnviarArquivo", "NFeLoteStatusArquivo": "NFeLoteStatusArquivo",
          "NFeLoteBaixarArquivo": "NFeLoteBaixarArquivo", "ConsultaNFeRecebidaPeriodo": "NFeRecebidaPeriodo"}


def iniciar(pasta, _pasta_xsd=""):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def filho(no, nome):
    for f in no:
        if local(f.tag) == nome:
            return f
    return None


def texto(no, nome):
    f = filho(no, nome) if no is not None else None
    return (f.text or "").strip() if f is not None else ""


def falha_pedida(op):
    try:
        with open(os.path.join(PASTA, "nfse_barueri_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(op, {}).get("modo", "")
    except (OSError, ValueError):
        return ""


def registrar(registro):
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_barueri.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")


def campo(linha, inicio, tamanho):
    return linha[inicio - 1:inicio - 1 + tamanho]


def pos(linha, inicio, valor, tamanho):
    """linha (a list of characters) with valor written at inicio, cut or
    padded with blanks to tamanho."""
    valor = (valor + " " * tamanho)[:tamanho]
    linha[inicio - 1:inicio - 1 + tamanho] = list(valor)


def ler_arquivo(arquivo):
    """The city's reading of a file: (header, RPS records, withholdings in
    cents, trailer, error codes of the file)."""
    linhas = arquivo.split("\r\n")
    if linhas and linhas[-1] == "":
        linhas.pop()
    cabecalho = linhas[0] if linhas and linhas[0].startswith("1") else ""
    rps = [l for l in linhas if l.startswith("2RPS")]
    retencoes = sum(int(campo(l, 4, 15)) for l in linhas if l[:3] in ("301", "302", "303", "304"))
    rodape = linhas[-1] if linhas and linhas[-1].startswith("9") else ""
    erros = []
    for l in rps:
        if len(l) != 1970:
            erros.append("900")
    if cabecalho and rodape:
        if int(campo(rodape, 2, 7)) != len(linhas):
            erros.append("401")
        if int(campo(rodape, 9, 15)) != sum(int(campo(l, 464, 15)) for l in rps):
            erros.append("402")
        if int(campo(rodape, 24, 15)) != retencoes:
            erros.append("403")
    return cabecalho, rps, rodape, erros, linhas


def nota_em_linha(n):
    l = [" "] * 1678
    pos(l, 1, "2", 1)
    pos(l, 2, "A1".ljust(5), 5)
    pos(l, 7, n["numero"].zfill(6), 6)
    pos(l, 13, "20261229", 8)
    pos(l, 21, "103015", 6)
    pos(l, 27, n["codigo"], 24)
    pos(l, 51, n["serie"], 4)
    pos(l, 55, n["rps"].zfill(10), 10)
    pos(l, 65, "1", 1)
    pos(l, 66, "N", 1)
    pos(l, 67, "C" if n["cancelada"] else "E", 1)
    pos(l, 94, n["documento"], 14)
    pos(l, 629, n["discriminacao"], 1000)
    pos(l, 1629, "ID" + n["numero"], 50)
    return "".join(l)


def arquivo_retorno(remessa, modo):
    # The remittance's header, blank-filled: the system answers at least 27 characters.
    linhas = [remessa["cabecalho"].ljust(30)]
    for numero in remessa["rps"]:
        n = NOTAS[int(numero) - 1]
        if modo == "codigos":
            linhas.append(n["registro"].ljust(1970) + "205;999")
        else:
            linhas.append(nota_em_linha(n))
    if remessa["erros"]:
        linhas.append(remessa["rodape"].ljust(1970) + ";".join(remessa["erros"]))
    return "\r\n".join(linhas) + "\r\n"


def lista(codigo, mensagem, correcao):
    return (f"<ListaMensagemRetorno><Codigo>{codigo}</Codigo><Mensagem>{escape(mensagem)}</Mensagem>"
            f"<Correcao>{escape(correcao)}</Correcao></ListaMensagemRetorno>")


OK = lista("OK200", "Sucesso", "")


def enviar(raiz):
    arquivo = base64.b64decode(texto(raiz, "ArquivoRPSBase64")).decode("utf-8", "replace")
    cabecalho, rps, rodape, erros, linhas = ler_arquivo(arquivo)
    with TRAVA:
        CONTADOR[0] += 1
        protocolo = str(CONTADOR[0])
        if not cabecalho and len(rps) == 1 and campo(rps[0], 40, 1) == "C":
            numero = campo(rps[0], 43, 7).strip()
            alvo = next((n for n in NOTAS if n["numero"] == numero.lstrip("0")), None)
            if alvo is not None:
                alvo["cancelada"] = True
            REMESSAS[protocolo] = {"cabecalho": "1" + texto(raiz, "InscricaoMunicipal").ljust(7) + "PMB002",
                                   "rps": [alvo["numero"]] if alvo else [], "erros": [] if alvo else ["254"],
                                   "rodape": ""}
            return arquivo, protocolo
        numeros = []
        for r in rps:
            nota = {"numero": str(len(NOTAS) + 1), "rps": campo(r, 19, 7).lstrip("0"), "serie": campo(r, 7, 4).strip(),
                    "valor": int(campo(r, 464, 15)), "documento": campo(r, 505, 14).strip(),
                    "discriminacao": campo(r, 971, 1000).rstrip(), "cancelada": False, "registro": r}
            nota["codigo"] = "AUT" + nota["numero"].zfill(6) + "X"
            NOTAS.append(nota)
            numeros.append(nota["numero"])
        REMESSAS[protocolo] = {"cabecalho": cabecalho[:25], "rps": numeros, "erros": erros, "rodape": rodape,
                               "linhas": len(linhas)}
    return arquivo, protocolo


def declaracao(n):
    """The RPS part of a note as the system writes it in its XML."""
    return ("<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Competencia>2026-12-01</Competencia>"
            "<Rps><DataEmissao>2026-12-01</DataEmissao><IdentificacaoRps>"
            f"<Numero>{n['rps']}</Numero><Serie>{n['serie']}</Serie></IdentificacaoRps></Rps>"
            f"<Servico><Discriminacao>{escape(n['discriminacao'])}</Discriminacao></Servico>"
            "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>")


def comp_nfe(n):
    return (f"<CompNfe><Nfe><InfNFe><NumeroNfe>{n['numero']}</NumeroNfe><SerieNfe>A1</SerieNfe>"
            f"<CodigoVerificacao>{n['codigo']}</CodigoVerificacao><DataEmissao>2026-12-29T10:30:15</DataEmissao>"
            f"{declaracao(n)}</InfNFe></Nfe></CompNfe>")


def download(query):
    q = urllib.parse.parse_qs(query)
    codigo = q.get("codigoautenticidade", [""])[0]
    nota = next((n for n in NOTAS if n["codigo"] == codigo), None)
    if nota is None:
        return ""
    return ('<?xml version="1.0" encoding="utf-8"?><ConsultarNfeServPrestadoResposta><ListaNfeServPrestado>'
            "<CompNfeServPrestado><NfeServPrestado><InfNfeServPrestado>"
            f"<NumeroNfe>{nota['numero']}</NumeroNfe><SerieNfe>A1</SerieNfe>"
            f"<CodigoVerificacao>{nota['codigo']}</CodigoVerificacao>"
            "<DataEmissao>2026-12-29T10:30:15</DataEmissao>"
            + declaracao(nota).replace("DeclaracaoPrestacaoServico", "DeclaracaoServicoPrestado")
            .replace("InfDeclaracaoPrestacaoServico", "InfDeclaracaoServicoPrestado") +
            "</InfNfeServPrestado></NfeServPrestado></CompNfeServPrestado></ListaNfeServPrestado>"
            "</ConsultarNfeServPrestadoResposta>")


def responder(op, raiz, modo):
    """The reply document of an operation."""
    if modo == "erro":
        return lista("E10", "Inscricao \"invalida\" & bloqueada", "Informe a inscricao")
    if op == "NFeLoteEnviarArquivo":
        _, protocolo = enviar(raiz)
        return OK + f"<ProtocoloRemessa>{protocolo}</ProtocoloRemessa>"
    if op == "NFeLoteStatusArquivo":
        remessa = REMESSAS.get(texto(raiz, "ProtocoloRemessa"))
        if remessa is None:
            return lista("E20", "Protocolo inexistente", "Informe o protocolo")
        if modo == "sem_lista":
            return OK
        situacao = "2" if remessa["erros"] else "1"
        return (OK + "<ListaNfeArquivosRPS><DataEnvioArq>2026-12-29T09:45:00</DataEnvioArq>"
                f"<CodigoRemessa>{remessa['cabecalho'][14:25]}</CodigoRemessa>"
                f"<NomeArqRetorno>RET{texto(raiz, 'ProtocoloRemessa')}.txt</NomeArqRetorno>"
                f"<SituacaoArq>{situacao}</SituacaoArq></ListaNfeArquivosRPS>")
    if op == "NFeLoteBaixarArquivo":
        nome = texto(raiz, "NomeArqRetorno")
        m = re.fullmatch(r"RET(\d+)\.txt", nome)
        remessa = REMESSAS.get(m.group(1)) if m else None
        if remessa is None:
            return lista("E30", "Arquivo inexistente", "Informe o nome do arquivo")
        if modo == "sem_arquivo":
            return OK + "<ArquivoRPSBase64></ArquivoRPSBase64>"
        conteudo = base64.b64encode(arquivo_retorno(remessa, modo).encode("utf-8")).decode("ascii")
        return OK + f"<ArquivoRPSBase64>{conteudo}</ArquivoRPSBase64>"
    if op == "ConsultaNFeRecebidaPeriodo":
        return OK + "<ListaNfe>" + "".join(comp_nfe(n) for n in NOTAS[-2:]) + "</ListaNfe>"
    return lista("E99", "operacao desconhecida", "")


def envelope(op, documento):
    resultado = escape('<?xml version="1.0" encoding="utf-8"?>' + documento) if documento else ""
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP12}"><soap:Body>'
            f'<{op}Response xmlns="{NS}"><{op}Result>{resultado}</{op}Result></{op}Response>'
            "</soap:Body></soap:Envelope>").encode("utf-8")


def recusa(motivo):
    return 500, (f'<soap:Envelope xmlns:soap="{NS_SOAP12}"><soap:Body><soap:Fault><soap:Code><soap:Value>'
                 f"soap:Sender</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"pt\">{escape(motivo)}"
                 "</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>").encode("utf-8"), \
        "application/soap+xml; charset=utf-8"


def tratar(tratador, metodo, corpo):
    caminho, _, query = tratador.path.partition("?")
    if metodo == "GET":
        modo = falha_pedida("xmlNFe")
        registrar({"operacao": "xmlNFe", "caminho": tratador.path, "recusa": ""})
        if not caminho.endswith("/nfe/xmlNFe.ashx"):
            return 404, b"", "text/plain"
        if modo == "vazio":
            return 200, b"", "text/xml; charset=utf-8"
        if modo == "lixo":
            return 200, b"<ConsultarNfeServPrestadoResposta><quebrado>", "text/xml; charset=utf-8"
        return 200, download(query).encode("utf-8"), "text/xml; charset=utf-8"
    texto_corpo = corpo.decode("utf-8")
    tipo = tratador.headers.get("Content-Type", "")
    registro = {"operacao": "", "tipo": tipo, "caminho": tratador.path, "mensagem": "", "arquivo": "", "recusa": "",
                "declaracoes": re.findall(r'xmlns:\w+="[^"]*"', texto_corpo.split("Body>")[0])}
    try:
        env = ET.fromstring(texto_corpo)
        body = filho(env, "Body") if env.tag == f"{{{NS_SOAP12}}}Envelope" else None
        pedido = list(body)[0] if body is not None and len(body) else None
    except ET.ParseError as e:
        pedido, registro["recusa"] = None, f"envelope: {e}"
    if pedido is None:
        registro["recusa"] = registro["recusa"] or "not a SOAP 1.2 envelope"
        registrar(registro)
        return recusa(registro["recusa"])
    op = local(pedido.tag)
    registro["operacao"] = op
    acao = re.search(r'action="([^"]*)"', tipo)
    if op not in OPERACOES or pedido.tag != f"{{{NS}}}{op}":
        registro["recusa"] = f"unknown operation {pedido.tag}"
    elif not tipo.startswith("application/soap+xml") or acao is None or acao.group(1) != f"{NS}/{op}":
        registro["recusa"] = f"content type {tipo}"
    elif texto(pedido, "VersaoSchema") != "1" or filho(pedido, "MensagemXML") is None:
        registro["recusa"] = "VersaoSchema 1 and MensagemXML expected"
    elif "<![CDATA[" not in texto_corpo:
        registro["recusa"] = "the message must travel as CDATA"
    if registro["recusa"]:
        registrar(registro)
        return recusa(registro["recusa"])
    mensagem = filho(pedido, "MensagemXML").text or ""
    registro["mensagem"] = mensagem
    try:
        raiz = ET.fromstring(mensagem)
    except ET.ParseError as e:
        registro["recusa"] = f"message: {e}"
        registrar(registro)
        return recusa(registro["recusa"])
    if raiz.tag != f"{{{NS}}}{RAIZES[op]}":
        registro["recusa"] = f"message root {raiz.tag}"
        registrar(registro)
        return recusa(registro["recusa"])
    if op == "NFeLoteEnviarArquivo":
        registro["arquivo"] = base64.b64decode(texto(raiz, "ArquivoRPSBase64")).decode("utf-8", "replace")
        registro["nome_arquivo"] = texto(raiz, "NomeArquivoRPS")
    modo = falha_pedida(op)
    registrar(registro)
    if modo == "http500":
        return 500, b"<html><body>Erro interno</body></html>", "text/html"
    if modo == "vazio":
        return 200, b"", "application/soap+xml; charset=utf-8"
    if modo == "lixo":
        return 200, envelope(op, "<Resposta><aberto>"), "application/soap+xml; charset=utf-8"
    if modo == "resultado_vazio":
        return 200, envelope(op, ""), "application/soap+xml; charset=utf-8"
    documento = f'<{op}Resposta xmlns="{NS}">' + responder(op, raiz, modo) + f"</{op}Resposta>"
    return 200, envelope(op, documento), "application/soap+xml; charset=utf-8"
