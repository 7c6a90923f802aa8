"""NFS-e route of the SigISS systems for the tests, under /nfse/sigiss/<version>
("100", "101", "103"; anything after it is the caller's own, such as /hom).

A request is a SOAP 1.1 post whose envelope declares "xsi", "xsd" and "urn"
(the city's action root) and whose body holds the operation element itself
(GerarNota, ConsultarNotaPrestador or ConsultarNfseServicoPrestado,
CancelarNota) in "urn:sigiss_ws", or for version 1.03 in NS103. It is
refused (a SOAP fault) when the action is not the "urn" root + "#" + the
operation, the element is not one of its version's, or a child the version
asks for is missing. A password other than the tests' (SENHA) is answered
with an error item. Otherwise the answers come RPC-encoded, as the system
sends them: typed elements ("xsi:type") under "ns1:<Operation>Response":

- GerarNota: RetornoNota with Resultado 1, the next note number from 3051,
  its authenticity code and a link with "&" escaped, and a notice item;
- ConsultarNotaPrestador: DadosNota of testdata/nfse-layouts/sigiss-nfse.xml
  with the asked number and the RPS number of the last note issued;
  ConsultarNfseServicoPrestado (1.03): RetornoNota/EspelhoNfse of
  sigiss-espelho.xml, its RpsNumero that of the last note;
- CancelarNota: RetornoNota with Resultado 1, the note and its link.

Every request is appended to PASTA/nfse_sigiss.jsonl: path, version,
operation, action, the envelope's declarations, the body element, its
children by name with their texts, the body as sent and the refusal (empty
when none).
"""

import json
import os
import re
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

PREFIXO = "/nfse/sigiss"

PASTA = ""
TRAVA = threading.Lock()
NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "urn:sigiss_ws"
NS103 = "https://sigiss.example/ws/v1_03"
SENHA = 'SenhaQ9"&<'
RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# version -> operation -> the children its element must hold
OPERACOES = {
    "100": {"GerarNota": ["DescricaoRps"], "ConsultarNotaPrestador": ["DadosPrestador", "Nota"],
            "CancelarNota": ["DadosCancelaNota"]},
    "101": {"GerarNota": ["DescricaoRps"], "ConsultarNotaPrestador": ["DadosPrestador", "Nota"],
            "CancelarNota": ["DadosPrestador", "DescricaoCancelaNota"]},
    "103": {"GerarNota": ["DescricaoRps"], "ConsultarNfseServicoPrestado": ["ConsultarNfseServicoPrestadoEnvio"],
            "CancelarNota": ["DescricaoCancelaNota"]},
}
NOTAS = []  # dicts: numero, rps
CONTADOR = [3050]


def iniciar(pasta, pasta_xsd):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def namespace(tag):
    return tag[1:].split("}", 1)[0] if tag.startswith("{") else ""


def texto(no, nome):
    for f in no.iter():
        if local(f.tag) == nome:
            return f.text or ""
    return None


def fixtura(nome):
    with open(os.path.join(RAIZ, "testdata", "nfse-layouts", nome), encoding="utf-8") as f:
        return re.sub(r"^<\?xml[^>]*\?>\s*", "", f.read()).strip()


def tipado(elemento, tipo, valor):
    return f'<{elemento} xsi:type="xsd:{tipo}">{escape(valor)}</{elemento}>'


def itens(*itens_):
    corpo = "".join(
        f'<item xsi:type="tns:tcEstruturaDescricaoErros">{tipado("id", "string", i)}'
        f'{tipado("DescricaoProcesso", "string", p)}{tipado("DescricaoErro", "string", e)}</item>'
        for i, p, e in itens_)
    return (f'<DescricaoErros xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="tns:tcEstruturaDescricaoErros[1]">'
            f'{corpo}</DescricaoErros>')


def link(numero):
    return f"https://sigiss.example/nota?n={numero}&c=AUT{numero}"


def responder_operacao(versao, op, pedido):
    if texto(pedido, "senha") != SENHA:
        return itens(("E1", "Acesso negado", "Senha invalida"))
    if op == "GerarNota":
        with TRAVA:
            CONTADOR[0] += 1
            nota = {"numero": str(CONTADOR[0]), "rps": texto(pedido, "rps_num") or ""}
            NOTAS.append(nota)
        n = nota["numero"]
        return (f'<RetornoNota xsi:type="tns:tcRetornoNota">{tipado("Resultado", "int", "1")}'
                f'{tipado("Nota", "int", n)}{tipado("autenticidade", "string", "AUT" + n)}'
                f'{tipado("LinkImpressao", "string", link(n))}</RetornoNota>'
                + itens(("A1", "Nota gerada com sucesso", "Sem erros")))
    ultimo = NOTAS[-1] if NOTAS else {"numero": "3051", "rps": ""}
    if op == "ConsultarNotaPrestador":
        dados = re.search(r"<DadosNota>.*</DadosNota>", fixtura("sigiss-nfse.xml"), re.S).group(0)
        numero = texto(pedido, "Nota") or ""
        dados = dados.replace("<DadosNota>", '<DadosNota xsi:type="tns:tcDadosNota">', 1)
        dados = dados.replace("<nota>3051</nota>", f"<nota>{escape(numero)}</nota><num_rps>{ultimo['rps']}</num_rps>")
        return dados + itens(("A2", "Consulta realizada com sucesso", "Sem erros"))
    if op == "ConsultarNfseServicoPrestado":
        espelho = fixtura("sigiss-espelho.xml").replace(
            "<DadosNfse>", f"<DadosNfse><RpsNumero>{ultimo['rps']}</RpsNumero>", 1)
        return f'<RetornoNota xsi:type="tns:tcRetornoNota">{espelho}</RetornoNota>'
    if op == "CancelarNota":
        numero = texto(pedido, "nota") or ""
        return (f'<RetornoNota xsi:type="tns:tcRetornoNota">{tipado("Resultado", "int", "1")}'
                f'{tipado("Nota", "int", numero)}{tipado("LinkImpressao", "string", link(numero))}</RetornoNota>'
                + itens(("A3", "Nota cancelada com sucesso", "Sem erros")))
    return itens(("E999", "Operacao desconhecida", op))


def falha_soap(texto_):
    return 500, (f'<SOAP-ENV:Envelope xmlns:SOAP-ENV="{NS_SOAP}"><SOAP-ENV:Body><SOAP-ENV:Fault>'
                 f'<faultcode>SOAP-ENV:Client</faultcode><faultstring>{escape(texto_)}</faultstring>'
                 f'</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>').encode("utf-8"), "text/xml; charset=utf-8"


def tratar(tratador, metodo, corpo):
    texto_corpo = corpo.decode("utf-8")
    versao = tratador.path[len(PREFIXO):].strip("/").split("/")[0]
    declaracoes = dict(re.findall(r'xmlns:(\w+)="([^"]*)"', texto_corpo.split("Body>")[0]))
    acao = (tratador.headers.get("SOAPAction", "") or "").strip('"')
    registro = {"caminho": tratador.path, "versao": versao, "soapaction": acao, "declaracoes": declaracoes,
                "corpo": texto_corpo, "operacao": "", "elemento": "", "filhos": {}, "recusa": ""}
    try:
        envelope = ET.fromstring(texto_corpo)
        body = next(e for e in envelope if local(e.tag) == "Body")
        pedido = list(body)[0]
        op = local(pedido.tag)
        registro.update(operacao=op, elemento=pedido.tag,
                        filhos={local(f.tag): (f.text or "") for f in pedido.iter() if f is not pedido})
        esperado = NS103 if versao == "103" and op != "GerarNota" else NS
        if versao not in OPERACOES or op not in OPERACOES[versao]:
            registro["recusa"] = f"operacao {op} fora da versao {versao}"
        elif namespace(pedido.tag) != esperado:
            registro["recusa"] = f"namespace {namespace(pedido.tag)}, esperado {esperado}"
        elif any(n not in declaracoes for n in ("xsi", "xsd", "urn")):
            registro["recusa"] = "declaracoes do envelope: " + ",".join(sorted(declaracoes))
        elif acao != declaracoes["urn"] + "#" + op:
            registro["recusa"] = f"SOAPAction {acao}"
        elif any(pedido.find(f"{{{esperado}}}{f}") is None and pedido.find(f) is None for f in OPERACOES[versao][op]):
            registro["recusa"] = "filhos: " + ",".join(local(f.tag) for f in pedido)
    except (ET.ParseError, StopIteration) as e:
        registro["recusa"] = f"XML mal formado: {e}"
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_sigiss.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if registro["recusa"]:
        return falha_soap(registro["recusa"])
    conteudo = responder_operacao(versao, op, pedido)
    retorno = (f'<?xml version="1.0" encoding="ISO-8859-1"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="{NS_SOAP}" '
               f'xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
               f'xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/" xmlns:tns="urn:sigiss_ws">'
               f'<SOAP-ENV:Body><ns1:{op}Response xmlns:ns1="urn:sigiss_ws">{conteudo}</ns1:{op}Response>'
               f'</SOAP-ENV:Body></SOAP-ENV:Envelope>')
    # The system answers in its Latin-1 code page.
    return 200, retorno.encode("latin-1", "replace"), "text/xml; charset=ISO-8859-1"
