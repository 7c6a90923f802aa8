"""eSocial routes of the tax authorities' stand-in (servidor_sefaz.py).

The batch services, SOAP 1.1 posts to ".../WsEnviarLoteEventos.svc" and
".../WsConsultarLoteEventos.svc" (name matched without letter case). Each
request is checked against its service description (the WSDLs of
testdata/xsd-esocial): the SOAP 1.1 envelope, the SOAPAction header equal
to the operation's soapAction, the operation element and its message
element in the description's name space. The listener already demands the
client certificate.

Sending: the batch ("eSocial" inside "loteEventos") is validated with
`xmllint --schema` against EnvioLoteEventos-v1_1_1.xsd and each event's
signature is verified with `xmlsec1 --verify` against the trusted client
certificates; a batch that passes gets 201 and a new protocol
("1.2.YYYYMM." and 19 digits, counting up), one that fails 401 with one
occurrence per fault (code 1 schema, 2 signature). The answer is valid
against RetornoEnvioLoteEventos-v1_1_0.xsd.

Query: the request is validated against ConsultaLoteEventos-v1_0_0.xsd. A
protocol one of the real answers of testdata/xsd-esocial/tst-labs+esocial
carries is answered with that file unchanged (the first by file name when
two share it); a protocol this stand-in gave is answered 101 "pendentes"
times (default 0), then 201 with one processed event per event of its
batch, valid against RetornoProcessamentoLote-v1_3_0.xsd; any other
protocol gets 501.

Faults (falhas.json, under the lower-case service name, e.g.
"wsenviarloteeventos.svc"): "arquivo" (replay that real answer file
whatever was asked), "pendentes", "semRaiz" (the result element holds a
message without the answer's root), "semResultado" (no result element).
The generic faults of servidor_sefaz.py (http500, vazio, reset, atraso)
also apply.

Identifier queries and download, ".../WsConsultarIdentificadoresEventos.svc"
and ".../WsSolicitarDownloadEventos.svc": the operation is the one whose
soapAction the header carries, its message element ("consultaEventos" plus
the operation's suffix, or "solicitacao") in the description's name space;
the request is validated against the schema of its name space and its
signature verified. An identifier query gets 200 with "identificadores"
identifiers (default 3, ids "ID1" and 33 digits counting up); a download
gets 200 with one file per request: the event asked by id ("evt", a small
eSocial event), or the receipt asked by number ("rec", a processed
retornoEvento). An invalid or unsigned request gets 401 (identifiers) or
402 (download). Faults: "semRaiz" as above.

Record: "acao", "acaoEsperada", "operacao", "namespace", "mensagem" (the
root), "xml", "valido", "erro", "assinaturas" (one result per event),
"protocolo", "eventos" (their Ids), "resposta" (the answer message sent),
"esquemasEventos" (per event of a batch: true or false when its name space
names a layout of testdata/xsd-esocial/v_S_01_0N_00, null otherwise; the
answer does not depend on it) and "errosEventos" (xmllint's text of each).
"""

import glob
import itertools
import os
import re
import subprocess
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

from comum_dfe import conferir_assinaturas, local

AQUI = os.path.dirname(os.path.abspath(__file__))
BASE = os.path.join(AQUI, "..", "..", "testdata", "xsd-esocial")
XSD = os.path.join(BASE, "nfephp-org+sped-esocial", "schemes", "comunicacao", "v1_5_0")
RESPOSTAS = os.path.join(BASE, "tst-labs+esocial", "src", "esocial-jt-service", "src", "test", "resources",
                         "xml-esocial-gov")

NS_SOAP11 = "http://schemas.xmlsoap.org/soap/envelope/"
NS_WSDL = "http://schemas.xmlsoap.org/wsdl/"
NS_WSDL_SOAP = "http://schemas.xmlsoap.org/wsdl/soap/"
NS_RET_ENVIO = "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0"
NS_RET_PROC = "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0"
NS_RET_EVT = "http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1"

# service (last part of the path) -> (WSDL file, message element, its schema, answer root)
SERVICOS = {
    "wsenviarloteeventos.svc": ("WsEnviarLoteEventos-v1_1_0.wsdl", "loteEventos", "EnvioLoteEventos-v1_1_1.xsd"),
    "wsconsultarloteeventos.svc": ("WsConsultarLoteEventos-v1_1_0.wsdl", "consulta",
                                   "ConsultaLoteEventos-v1_0_0.xsd"),
}

# service -> (WSDL file, message element or None for "consultaEventos" + suffix)
CONSULTAS = {
    "wsconsultaridentificadoreseventos.svc": ("WsConsultarIdentificadoresEventos-v1_0_0.wsdl", None),
    "wssolicitardownloadeventos.svc": ("WsSolicitarDownloadEventos-v1_0_0.wsdl", "solicitacao"),
}
SERVICOS.update({nome: (wsdl, elemento, None) for nome, (wsdl, elemento) in CONSULTAS.items()})
NS_SCHEMA = "http://www.esocial.gov.br/schema"
# request name space -> its schema
ESQUEMAS_PEDIDO = {
    NS_SCHEMA + "/consulta/identificadores-eventos/empregador/v1_0_0":
        "ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd",
    NS_SCHEMA + "/consulta/identificadores-eventos/tabela/v1_0_0": "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd",
    NS_SCHEMA + "/consulta/identificadores-eventos/trabalhador/v1_0_0":
        "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd",
    NS_SCHEMA + "/download/solicitacao/id/v1_0_0": "SolicitacaoDownloadEventosPorId-v1_0_0.xsd",
    NS_SCHEMA + "/download/solicitacao/nrRecibo/v1_0_0": "SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd",
}
NS_RET_IDENT = NS_SCHEMA + "/consulta/identificadores-eventos/retorno/v1_0_0"
NS_RET_DOWNLOAD = NS_SCHEMA + "/download/solicitacao/retorno/v1_0_0"
IDENTIFICADORES = itertools.count(1)

PASTA = ""
TRAVA = threading.Lock()
LOTES = {}  # protocol -> {"eventos": [Id...], "consultas": n}
CONTADOR = itertools.count(1)
REAIS = {}  # protocol -> file name of a real answer


def iniciar(pasta):
    global PASTA
    PASTA = pasta
    for caminho in sorted(glob.glob(os.path.join(RESPOSTAS, "*", "*.xml")), key=os.path.basename):
        with open(caminho, encoding="utf-8") as f:
            achado = re.search(r"<protocoloEnvio>([^<]+)</protocoloEnvio>", f.read())
        if achado and "retorno-processamento" in caminho:
            REAIS.setdefault(achado.group(1), caminho)


def descricao(wsdl):
    """(operation name, soapAction, target name space) of a one-operation WSDL."""
    raiz = ET.parse(os.path.join(XSD, wsdl)).getroot()
    operacao = raiz.find(f"{{{NS_WSDL}}}binding/{{{NS_WSDL}}}operation")
    acao = operacao.find(f"{{{NS_WSDL_SOAP}}}operation").get("soapAction")
    return operacao.get("name"), acao, raiz.get("targetNamespace")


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


def ler_pedido(nome, corpo, registro):
    wsdl, elemento_msg, _ = SERVICOS[nome]
    operacao, acao, ns = descricao(wsdl)
    acao_recebida = next((h.split(":", 1)[1].strip() for h in registro["cabecalhos"]
                          if h.lower().startswith("soapaction:")), "")
    registro["acao"] = acao_recebida.strip('"')
    registro["acaoEsperada"] = acao
    if registro["acao"] != acao:
        raise ValueError(f"SOAPAction {acao_recebida} em vez de \"{acao}\"")
    env = ET.fromstring(corpo)
    if env.tag != f"{{{NS_SOAP11}}}Envelope":
        raise ValueError("envelope SOAP 1.1 esperado: " + env.tag)
    corpo_soap = env.find(f"{{{NS_SOAP11}}}Body")
    op = list(corpo_soap)[0]
    registro["operacao"] = local(op.tag)
    registro["namespace"] = op.tag[1:].split("}", 1)[0] if op.tag.startswith("{") else ""
    if op.tag != f"{{{ns}}}{operacao}":
        raise ValueError(f"operacao {op.tag} em vez de {{{ns}}}{operacao}")
    msg = op.find(f"{{{ns}}}{elemento_msg}")
    if msg is None or not len(msg):
        raise ValueError(f"elemento {elemento_msg} ausente")
    # The message as it came: a signature holds only over the bytes sent.
    texto = corpo.decode("utf-8")
    abre = re.search(r"<(?:\w+:)?%s(?:\s[^>]*)?>" % elemento_msg, texto)
    fecha = list(re.finditer(r"</(?:\w+:)?%s\s*>" % elemento_msg, texto))
    interno = texto[abre.end():fecha[-1].start()] if abre and fecha else ""
    registro["mensagem"] = local(msg[0].tag)
    registro["xml"] = interno
    return msg[0], interno


def eventos_do_lote(texto):
    """Each evento's inner document, as sent."""
    return [m.group(2) for m in re.finditer(r'<evento Id="([^"]*)">\s*(.*?)</evento>', texto, re.S)]


def conferir_evento(documento):
    raiz = ET.fromstring(documento.encode("utf-8"))
    alvo = next((e for e in raiz.iter() if e.get("Id")), None)
    if alvo is None:
        return False, "evento sem Id"
    ns = alvo.tag[1:].split("}", 1)[0] if alvo.tag.startswith("{") else ""
    ok, erro = conferir_assinaturas(documento, os.path.join(PASTA, "clientes.pem"), [(ns, local(alvo.tag))])
    return ok is True, erro or ("" if ok else "evento sem assinatura")


def esquema_evento(documento):
    """(valid or None, error) of an event against the schema its name space names."""
    achado = re.search(r'xmlns="http://www\.esocial\.gov\.br/schema/evt/(\w+)/(v_S_01_0\d_00)"', documento)
    if not achado:
        return None, ""
    nome, versao = achado.groups()
    esquema = os.path.join(BASE, versao, f"{nome}-{versao}.xsd")
    if not os.path.exists(esquema):
        return None, ""
    return validar(documento, esquema)


def agora():
    return time.strftime("%Y-%m-%dT%H:%M:%S")


def identificacao(msg):
    campos = {}
    for grupo in ("ideEmpregador", "ideTransmissor"):
        no = next((e for e in msg.iter() if local(e.tag) == grupo), None)
        valores = {local(f.tag): (f.text or "") for f in no} if no is not None else {}
        campos[grupo] = (f"<{grupo}><tpInsc>{valores.get('tpInsc', '1')}</tpInsc>"
                         f"<nrInsc>{valores.get('nrInsc', '00000000')}</nrInsc></{grupo}>")
    return campos["ideEmpregador"] + campos["ideTransmissor"]


def envio(msg, texto, registro, falha):
    valido, erro = validar(texto, SERVICOS["wsenviarloteeventos.svc"][2])
    documentos = eventos_do_lote(texto)
    registro["eventos"] = [m.group(1) for m in re.finditer(r'<evento Id="([^"]*)">', texto)]
    assinaturas = [conferir_evento(d) for d in documentos]
    registro["assinaturas"] = [a[0] for a in assinaturas]
    esquemas = [esquema_evento(d) for d in documentos]
    registro["esquemasEventos"] = [e[0] for e in esquemas]
    registro["errosEventos"] = [e[1] for e in esquemas]
    registro.update({"valido": valido, "erro": erro + "".join(a[1] for a in assinaturas)})
    ocorrencias = []
    if not valido:
        ocorrencias.append((1, "Lote fora do schema: " + erro.strip()[:900]))
    for n, (ok, e) in enumerate(assinaturas, 1):
        if not ok:
            ocorrencias.append((2, f"Assinatura do evento {n} invalida"))
    if ocorrencias:
        lista = "".join(f"<ocorrencia><codigo>{c}</codigo><descricao>{d.replace('&', '&amp;').replace('<', '&lt;')}"
                        f"</descricao><tipo>1</tipo></ocorrencia>" for c, d in ocorrencias)
        return (f'<eSocial xmlns="{NS_RET_ENVIO}"><retornoEnvioLoteEventos>{identificacao(msg)}'
                f"<status><cdResposta>401</cdResposta><descResposta>Lote Incorreto - Erro preenchimento."
                f"</descResposta><ocorrencias>{lista}</ocorrencias></status></retornoEnvioLoteEventos></eSocial>")
    with TRAVA:
        protocolo = "1.2.%s.%019d" % (time.strftime("%Y%m"), next(CONTADOR))
        LOTES[protocolo] = {"eventos": registro["eventos"], "consultas": 0}
    registro["protocolo"] = protocolo
    return (f'<eSocial xmlns="{NS_RET_ENVIO}"><retornoEnvioLoteEventos>{identificacao(msg)}'
            f"<status><cdResposta>201</cdResposta><descResposta>Lote Recebido com Sucesso.</descResposta></status>"
            f"<dadosRecepcaoLote><dhRecepcao>{agora()}</dhRecepcao><versaoAplicativoRecepcao>1.0.0-STANDIN"
            f"</versaoAplicativoRecepcao><protocoloEnvio>{protocolo}</protocoloEnvio></dadosRecepcaoLote>"
            f"</retornoEnvioLoteEventos></eSocial>")


def retorno_evento(id_evento, n):
    return (f'<eSocial xmlns="{NS_RET_EVT}"><retornoEvento Id="{id_evento}"><recepcao><tpAmb>2</tpAmb>'
            f"<dhRecepcao>{agora()}</dhRecepcao><versaoAppRecepcao>1.0.0-STANDIN</versaoAppRecepcao>"
            f"</recepcao><processamento><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta>"
            f"<versaoAppProcessamento>1.0.0-STANDIN</versaoAppProcessamento><dhProcessamento>{agora()}"
            f"</dhProcessamento></processamento><recibo><nrRecibo>1.1.{n:019d}</nrRecibo>"
            f"<hash>AAAA</hash></recibo></retornoEvento></eSocial>")


def consulta(msg, texto, registro, falha):
    valido, erro = validar(texto, SERVICOS["wsconsultarloteeventos.svc"][2])
    registro.update({"valido": valido, "erro": erro})
    protocolo = next((e.text or "" for e in msg.iter() if local(e.tag) == "protocoloEnvio"), "")
    registro["protocolo"] = protocolo
    real = os.path.join(RESPOSTAS, "retorno-processamento", falha["arquivo"]) if falha.get("arquivo") else \
        REAIS.get(protocolo)
    if real:
        registro["arquivo"] = os.path.basename(real)
        with open(real, encoding="utf-8") as f:
            return f.read()
    with TRAVA:
        lote = LOTES.get(protocolo)
        if lote is not None:
            lote["consultas"] += 1
    cabeca = f'<eSocial xmlns="{NS_RET_PROC}"><retornoProcessamentoLoteEventos>'
    if lote is None or not valido:
        return (f"{cabeca}<status><cdResposta>501</cdResposta><descResposta>Solicitação de consulta incorreta - "
                f"Erro preenchimento.</descResposta></status></retornoProcessamentoLoteEventos></eSocial>")
    recepcao = (f"<dadosRecepcaoLote><dhRecepcao>{agora()}</dhRecepcao><versaoAplicativoRecepcao>1.0.0-STANDIN"
                f"</versaoAplicativoRecepcao><protocoloEnvio>{protocolo}</protocoloEnvio></dadosRecepcaoLote>")
    if lote["consultas"] <= int(falha.get("pendentes", 0)):
        return (f"{cabeca}<status><cdResposta>101</cdResposta><descResposta>Lote aguardando processamento."
                f"</descResposta><tempoEstimadoConclusao>3</tempoEstimadoConclusao></status>{recepcao}"
                f"</retornoProcessamentoLoteEventos></eSocial>")
    eventos = "".join(f'<evento Id="{i}"><retornoEvento>{retorno_evento(i, n)}</retornoEvento></evento>'
                      for n, i in enumerate(lote["eventos"], 1))
    return (f"{cabeca}<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso."
            f"</descResposta></status>{recepcao}<dadosProcessamentoLote><versaoAplicativoProcessamentoLote>"
            f"1.0.0-STANDIN</versaoAplicativoProcessamentoLote></dadosProcessamentoLote>"
            f"<retornoEventos>{eventos}</retornoEventos></retornoProcessamentoLoteEventos></eSocial>")


def remover_declaracao(texto):
    return re.sub(r"^\s*<\?xml[^>]*\?>\s*", "", texto)


def operacoes(wsdl):
    """soapAction -> operation name, and the target name space, of a WSDL."""
    raiz = ET.parse(os.path.join(XSD, wsdl)).getroot()
    acoes = {}
    for op in raiz.find(f"{{{NS_WSDL}}}binding").findall(f"{{{NS_WSDL}}}operation"):
        acoes[op.find(f"{{{NS_WSDL_SOAP}}}operation").get("soapAction")] = op.get("name")
    return acoes, raiz.get("targetNamespace")


def pedido_consulta(nome, corpo, registro):
    wsdl, elemento = CONSULTAS[nome]
    acoes, ns = operacoes(wsdl)
    acao = next((h.split(":", 1)[1].strip() for h in registro["cabecalhos"]
                 if h.lower().startswith("soapaction:")), "").strip('"')
    registro["acao"] = acao
    operacao = acoes.get(acao)
    if operacao is None:
        raise ValueError(f"SOAPAction {acao} fora da descricao {wsdl}")
    env = ET.fromstring(corpo)
    if env.tag != f"{{{NS_SOAP11}}}Envelope":
        raise ValueError("envelope SOAP 1.1 esperado: " + env.tag)
    op = list(env.find(f"{{{NS_SOAP11}}}Body"))[0]
    registro["operacao"] = local(op.tag)
    registro["namespace"] = op.tag[1:].split("}", 1)[0] if op.tag.startswith("{") else ""
    if op.tag != f"{{{ns}}}{operacao}":
        raise ValueError(f"operacao {op.tag} em vez de {{{ns}}}{operacao}")
    elemento = elemento or "consultaEventos" + operacao[len("ConsultarIdentificadoresEventos"):]
    msg = op.find(f"{{{ns}}}{elemento}")
    if msg is None or not len(msg):
        raise ValueError(f"elemento {elemento} ausente")
    texto = corpo.decode("utf-8")
    abre = re.search(r"<(?:\w+:)?%s(?:\s[^>]*)?>" % elemento, texto)
    fecha = list(re.finditer(r"</(?:\w+:)?%s\s*>" % elemento, texto))
    interno = texto[abre.end():fecha[-1].start()] if abre and fecha else ""
    documento = msg[0]
    ns_pedido = documento.tag[1:].split("}", 1)[0] if documento.tag.startswith("{") else ""
    registro.update({"mensagem": local(documento.tag), "xml": interno, "nsPedido": ns_pedido})
    esquema = ESQUEMAS_PEDIDO.get(ns_pedido)
    valido, erro = validar(interno, esquema) if esquema else (False, "name space sem schema: " + ns_pedido)
    assinado, erro_ass = conferir_assinaturas(interno, os.path.join(PASTA, "clientes.pem"), [])
    registro.update({"valido": valido, "erro": erro + (erro_ass or ""), "assinaturas": [assinado is True]})
    return operacao, ns, documento, valido and assinado is True


def texto_de(documento, tag):
    return next((e.text or "" for e in documento.iter() if local(e.tag) == tag), "")


def identificadores(documento, falha):
    quantos = int(falha.get("identificadores", 3))
    itens = ""
    for _ in range(quantos):
        n = next(IDENTIFICADORES)
        itens += f"<identificadorEvt><id>ID1{n:033d}</id><nrRec>1.1.{n:019d}</nrRec></identificadorEvt>"
    return (f'<eSocial xmlns="{NS_RET_IDENT}"><retornoConsultaIdentificadoresEvts><status><cdResposta>200'
            f"</cdResposta><descResposta>Solicitação processada com sucesso.</descResposta></status>"
            f"<retornoIdentificadoresEvts><qtdeTotEvtsConsulta>{quantos}</qtdeTotEvtsConsulta>"
            f"<dhUltimoEvtRetornado>{agora()}</dhUltimoEvtRetornado><identificadoresEvts>{itens}"
            f"</identificadoresEvts></retornoIdentificadoresEvts></retornoConsultaIdentificadoresEvts></eSocial>")


def download(documento):
    id_evt, nr_rec = texto_de(documento, "id"), texto_de(documento, "nrRec")
    ok = "<status><cdResposta>200</cdResposta><descResposta>Solicitação processada com sucesso.</descResposta></status>"
    if id_evt:
        arquivo = (f'{ok}<evt Id="{id_evt}"><eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/'
                   f'v_S_01_03_00"><evtInfoEmpregador Id="{id_evt}"><ideEvento><tpAmb>2</tpAmb></ideEvento>'
                   f"</evtInfoEmpregador></eSocial></evt>")
    else:
        arquivo = f'{ok}<rec nrRec="{nr_rec}">{retorno_evento("ID1" + "0" * 33, 7)}</rec>'
    return (f'<eSocial xmlns="{NS_RET_DOWNLOAD}"><download>{ok}<retornoSolicDownloadEvts><arquivos><arquivo>'
            f"{arquivo}</arquivo></arquivos></retornoSolicDownloadEvts></download></eSocial>")


def tratar_consulta(nome, corpo, registro, falha):
    operacao, ns, documento, aceito = pedido_consulta(nome, corpo, registro)
    if nome == "wsconsultaridentificadoreseventos.svc":
        conteudo = identificadores(documento, falha) if aceito else (
            f'<eSocial xmlns="{NS_RET_IDENT}"><retornoConsultaIdentificadoresEvts><status><cdResposta>401'
            f"</cdResposta><descResposta>Solicitação inválida.</descResposta></status>"
            f"</retornoConsultaIdentificadoresEvts></eSocial>")
    else:
        conteudo = download(documento) if aceito else (
            f'<eSocial xmlns="{NS_RET_DOWNLOAD}"><download><status><cdResposta>402</cdResposta>'
            f"<descResposta>Solicitação inválida.</descResposta></status></download></eSocial>")
    if falha.get("semRaiz"):
        conteudo = "<eSocial><outraCoisa/></eSocial>"
    registro["resposta"] = conteudo
    return (f'<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="{NS_SOAP11}"><s:Body>'
            f'<{operacao}Response xmlns="{ns}"><{operacao}Result>{conteudo}</{operacao}Result>'
            f"</{operacao}Response></s:Body></s:Envelope>").encode("utf-8")


def tratar(nome, corpo, registro, falha):
    """The answer envelope (bytes) of an eSocial request; ValueError names a failed check."""
    if nome in CONSULTAS:
        return tratar_consulta(nome, corpo, registro, falha)
    msg, texto = ler_pedido(nome, corpo, registro)
    _, _, ns = descricao(SERVICOS[nome][0])
    operacao = "EnviarLoteEventos" if nome == "wsenviarloteeventos.svc" else "ConsultarLoteEventos"
    if nome == "wsenviarloteeventos.svc":
        conteudo = envio(msg, texto, registro, falha)
        if falha.get("arquivo"):
            with open(os.path.join(RESPOSTAS, "retorno-envio", falha["arquivo"]), encoding="utf-8") as f:
                conteudo = f.read()
    else:
        conteudo = consulta(msg, texto, registro, falha)
    conteudo = remover_declaracao(conteudo)
    if falha.get("semRaiz"):
        conteudo = "<eSocial><outraCoisa/></eSocial>"
    registro["resposta"] = conteudo
    resultado = f"<{operacao}Result>{conteudo}</{operacao}Result>"
    if falha.get("semResultado"):
        resultado = ""
    return (f'<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="{NS_SOAP11}"><s:Body>'
            f'<{operacao}Response xmlns="{ns}">{resultado}</{operacao}Response></s:Body></s:Envelope>'
            ).encode("utf-8")
