"""Check of the WSDL-driven NFS-e route (nfse_wsdl.py) over every WSDL of
testdata/xsd-nfse-municipal: for each operation and SOAP version a request
built as the WSDL declares it is served with the reply element the WSDL
names, and the same request with another action, the other SOAP version,
another body element or a required wrapper child missing (or the
children out of order) is refused with a fault of
the service's version. Then the REST twin (nfse_rest.py) over each
authentication and body form. Exits 1 naming every case that went
otherwise."""

import base64
import email.message
import glob
import gzip
import json
import os
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nfse_rest as r  # noqa: E402
import nfse_wsdl as w  # noqa: E402

MENSAGEM = '<Pedido xmlns="urn:teste"><Numero>1</Numero></Pedido>'


class Pedido:
    def __init__(self, caminho, cabecalhos):
        self.path = caminho
        self.headers = email.message.Message()
        for k, v in cabecalhos.items():
            self.headers[k] = v


def corpo(versao, elemento, filhos):
    ns, nome = elemento
    dentro = "".join(f'<{n}{f" xmlns={chr(34)}{f_ns}{chr(34)}" if f_ns else ""}>{escape(MENSAGEM)}</{n}>'
                     for f_ns, n in filhos) if filhos else escape(MENSAGEM)
    abre = f'<op:{nome} xmlns:op="{ns}">' if ns else f"<{nome}>"
    fecha = f"</op:{nome}>" if ns else f"</{nome}>"
    return (f'<soap:Envelope xmlns:soap="{w.VERSOES[versao][1]}"><soap:Body>{abre}{dentro}{fecha}'
            f"</soap:Body></soap:Envelope>").encode("utf-8")


def cabecalhos(versao, acao):
    if versao == "1.2":
        return {"Content-Type": f'application/soap+xml; charset=utf-8; action="{acao}"'}
    return {"Content-Type": "text/xml; charset=utf-8", "SOAPAction": f'"{acao}"'}


def enviar(rota, versao, acao, dados):
    return w.tratar(Pedido(f"{w.PREFIXO}{rota}/hom", cabecalhos(versao, acao)), "POST", dados)


def falha(resposta, versao_servico, trecho):
    """'' when the answer is a fault of that version holding the text."""
    codigo, dados, _ = resposta
    if codigo != 500:
        return f"HTTP {codigo}, not a fault"
    raiz = ET.fromstring(dados)
    if w.namespace(raiz.tag) != w.VERSOES[versao_servico][1]:
        return f"fault in {w.namespace(raiz.tag)}"
    texto = "".join(raiz.itertext())
    return "" if trecho in texto else f"fault without {trecho!r}: {texto}"


# What a few WSDLs of each form declare, read by hand from the files: row,
# operation, versions, SOAP 1.1 action, body element, wrapper children,
# reply element.
ABRASF = "http://nfse.abrasf.org.br"
LIDOS_A_MAO = [
    ("HSaoJoaoDelReiMG", "RecepcionarLoteRps", {"1.1"}, ABRASF + "/RecepcionarLoteRps",
     (ABRASF, "RecepcionarLoteRpsRequest"), [("", "nfseCabecMsg"), ("", "nfseDadosMsg")],
     (ABRASF, "RecepcionarLoteRpsResponse")),
    ("HAlagoinhasBA-WebISS", "GerarNfse", {"1.1", "1.2"}, ABRASF + "/GerarNfse",
     (ABRASF, "GerarNfseRequest"), [("", "nfseCabecMsg"), ("", "nfseDadosMsg")], (ABRASF, "GerarNfseResponse")),
    ("HBelemPA-DSFLoteRps", "enviar", {"1.1"}, "", ("http://siat.nota.belem.pa.gov.br/WsNFe/LoteRps", "enviar"),
     [("", "mensagemXml")], ("http://siat.nota.belem.pa.gov.br/WsNFe/LoteRps", "enviarResponse")),
    ("HCruzeiroDoSulRSCancelamentoNFSe", "mCancelamentoNFSe", {"1.1", "1.2"}, "http://tempuri.org/mCancelamentoNFSe",
     ("http://tempuri.org/", "mCancelamentoNFSe"),
     [("http://tempuri.org/", "remessa"), ("http://tempuri.org/", "cabecalho")],
     ("http://tempuri.org/", "mCancelamentoNFSeResponse")),
]


def conferir_lidos_a_mao():
    erros = []
    for rota, nome, versoes, acao, elemento, filhos, resposta in LIDOS_A_MAO:
        srv = w.servico(rota)
        op = srv["operacoes"].get(nome)
        obtido = op and (srv["versoes"], op["acoes"].get("1.1"), op["elemento"], op["filhos"], op["resposta"])
        if obtido != (versoes, acao, elemento, filhos, resposta):
            erros.append(f"{rota} {nome}: read {obtido}")
    return erros


def conferir_rest(pasta):
    """Each authentication and body form of the REST twin: the right request
    served, each wrong one refused with its HTTP code."""
    r.iniciar(pasta, "")
    respostas = os.path.join(pasta, "respostas")
    os.makedirs(respostas, exist_ok=True)
    base = {"metodo": "POST", "tipo": "application/json", "mensagem": "dados", "campos": ["dados"]}
    operacoes = {
        "Bearer": dict(base, caminho="lotes", autenticacao="bearer", forma="xml"),
        "Basic": dict(base, caminho="basic", autenticacao="basic", forma="gzip_base64"),
        "Token": dict(base, caminho="token", autenticacao="token", forma="json"),
        "Puro": dict(base, caminho="puro", autenticacao="", forma="xml_puro", tipo="application/xml", campos=[]),
    }
    for nome in operacoes:
        with open(os.path.join(respostas, nome + ".json"), "w") as f:
            f.write(json.dumps({"ok": nome}))
    r.ROTAS["teste"] = {"operacoes": operacoes, "usuario": "u", "senha": "s", "token": "tk", "cabecalho_token": "X-Token",
                        "xsd": "", "assinados": [], "respostas": respostas}
    zipado = base64.b64encode(gzip.compress(MENSAGEM.encode())).decode()
    basic = "Basic " + base64.b64encode(b"u:s").decode()
    json_ = "application/json"
    casos = [  # name, method, path, headers, body, HTTP code expected
        ("bearer", "POST", "lotes", {"Content-Type": json_, "Authorization": "Bearer tk"},
         json.dumps({"dados": MENSAGEM}), 200),
        ("bearer, wrong token", "POST", "lotes", {"Content-Type": json_, "Authorization": "Bearer x"},
         json.dumps({"dados": MENSAGEM}), 401),
        ("bearer, no header", "POST", "lotes", {"Content-Type": json_}, json.dumps({"dados": MENSAGEM}), 401),
        ("bearer, message not XML", "POST", "lotes", {"Content-Type": json_, "Authorization": "Bearer tk"},
         json.dumps({"dados": "<a>"}), 400),
        ("basic, gzip", "POST", "basic", {"Content-Type": json_, "Authorization": basic},
         json.dumps({"dados": zipado}), 200),
        ("basic, not gzip", "POST", "basic", {"Content-Type": json_, "Authorization": basic},
         json.dumps({"dados": base64.b64encode(MENSAGEM.encode()).decode()}), 400),
        ("basic, wrong password", "POST", "basic", {"Content-Type": json_, "Authorization": "Basic dTp4"},
         json.dumps({"dados": zipado}), 401),
        ("token", "POST", "token", {"Content-Type": json_, "X-Token": "tk"}, json.dumps({"dados": 1}), 200),
        ("token, field missing", "POST", "token", {"Content-Type": json_, "X-Token": "tk"}, "{}", 400),
        ("token, a list", "POST", "token", {"Content-Type": json_, "X-Token": "tk"}, "[]", 400),
        ("plain XML", "POST", "puro", {"Content-Type": "application/xml"}, MENSAGEM, 200),
        ("plain XML, JSON type", "POST", "puro", {"Content-Type": json_}, MENSAGEM, 415),
        ("GET", "GET", "lotes", {"Content-Type": json_, "Authorization": "Bearer tk"}, "", 405),
        ("unknown path", "POST", "outro", {"Content-Type": json_}, "{}", 404),
    ]
    erros = []
    for nome, metodo, caminho, cabecalhos_, corpo_, esperado in casos:
        codigo, dados, tipo = r.tratar(Pedido(f"{r.PREFIXO}teste/{caminho}", cabecalhos_), metodo, corpo_.encode())
        if codigo != esperado:
            erros.append(f"REST {nome}: HTTP {codigo} ({dados[:200]!r}), expected {esperado}")
        elif codigo != 200 and not json.loads(dados)["erros"][0]["mensagem"]:
            erros.append(f"REST {nome}: an error without text")
    return erros, len(casos)


def conferir_wsse():
    """The UsernameToken judge over hand-made headers: the digest Id (made
    with the openssl tool over nonce, created and password) holds, any
    change of it, a nonce out of range, a missing token or mustUnderstand
    is refused."""
    soap = "http://schemas.xmlsoap.org/soap/envelope/"
    nonce, criado, senha = "MTIzNDU2Nzg=", "2026-12-29T10:11:12-03:00", "MTEyMjIzMzMwMDAxODE="
    id_certo = "UsernameToken-HPDSd0PjBq7aVEjNSjUvVcI3U5A="

    def envelope_(token, entender=' soapenv:mustUnderstand="1"'):
        cabecalho = (f'<wsse:Security{entender} xmlns:wsse="{w.NS_WSSE}" xmlns:wsu="{w.NS_WSU}">{token}'
                     '</wsse:Security>') if token is not None else ""
        return ET.fromstring(f'<soapenv:Envelope xmlns:soapenv="{soap}"><soapenv:Header>{cabecalho}</soapenv:Header>'
                             '<soapenv:Body/></soapenv:Envelope>')

    def token(id_, n=nonce, c=criado, p=senha, extra=True):
        t = (f'<wsse:UsernameToken wsu:Id="{id_}"><wsse:Username>u</wsse:Username>'
             f'<wsse:Password Type="{w.TIPO_SENHA_TEXTO}">{p}</wsse:Password>')
        if extra:
            t += (f'<wsse:Nonce EncodingType="{w.CODIFICACAO_BASE64}">{n}</wsse:Nonce>'
                  f'<wsu:Created>{c}</wsu:Created>')
        return t + "</wsse:UsernameToken>"

    casos = [
        ("digest Id", envelope_(token(id_certo)), "resumo", ""),
        ("plain token", envelope_(token("T-1", extra=False)), "texto", ""),
        ("another Id", envelope_(token(id_certo.replace("HPD", "XPD"))), "resumo", "nao confere"),
        ("another password", envelope_(token(id_certo, p="MTEx")), "resumo", "nao confere"),
        ("nonce out of range", envelope_(token(id_certo, n=base64.b64encode(b"99999999").decode())), "resumo",
         "fora da faixa"),
        ("created without offset", envelope_(token(id_certo, c="2026-12-29T10:11:12")), "resumo", "formato"),
        ("no nonce", envelope_(token(id_certo, extra=False)), "resumo", "sem Nonce"),
        ("no token", envelope_(None), "texto", "ausente"),
        ("no mustUnderstand", envelope_(token("T-1", extra=False), ""), "texto", "mustUnderstand"),
    ]
    erros = []
    for nome, env, modo, esperado in casos:
        motivo, _ = w.conferir_wsse(env, modo)
        if (esperado and esperado not in motivo) or (not esperado and motivo):
            erros.append(f"UsernameToken, {nome}: refusal {motivo!r}, expected {esperado!r}")
    return erros, len(casos)


def main():
    pasta = tempfile.mkdtemp(prefix="teste-nfse-wsdl-")
    w.iniciar(pasta, "")
    open(os.path.join(pasta, "clientes.pem"), "w").close()
    w.resposta_fixa = lambda rota, op: f'<?xml version="1.0"?><Resposta op="{op}"/>'
    arquivos = sorted(glob.glob(os.path.join(w.RAIZ, "testdata", w.MUNICIPAL, "WSDL", "*", "*.wsdl")))
    erros, lidos, casos = [], 0, 0
    for arquivo in arquivos:
        rota = os.path.basename(arquivo)[:-5]
        try:
            ET.parse(arquivo)
        except ET.ParseError:
            continue  # a damaged file of the collection (two declarations)
        w.ROTAS[rota] = {"wsdl": arquivo, "xsd": "", "assinados": [], "respostas": ""}
        srv = w.servico(rota)
        lidos += 1
        if not srv["operacoes"]:
            erros.append(f"{rota}: no operation read")
        for op in srv["operacoes"].values():
            # Operations sharing the element and action cannot be told apart
            # by any service: the first is the one served.
            for versao, acao in op["acoes"].items():
                caso = f"{rota} {op['nome']} SOAP {versao}"
                dados = corpo(versao, op["elemento"], op["filhos"])
                codigo, resposta, _ = enviar(rota, versao, acao, dados)
                casos += 1
                if codigo != 200:
                    erros.append(f"{caso}: correct request answered {codigo}: {resposta[:300]!r}")
                else:
                    raiz = ET.fromstring(resposta)
                    elemento = list(next(e for e in raiz if w.local(e.tag) == "Body"))[0]
                    if (w.namespace(elemento.tag), w.local(elemento.tag)) != op["resposta"]:
                        erros.append(f"{caso}: answered in {elemento.tag}, the WSDL says {op['resposta']}")
                errados = [("another action", enviar(rota, versao, acao + "Errada", dados), versao, "SOAPAction"),
                           ("another body element", enviar(rota, versao, acao, corpo(
                               versao, (op["elemento"][0], op["elemento"][1] + "X"), op["filhos"])), versao,
                            "nao corresponde a nenhuma operacao")]
                outra = "1.1" if versao == "1.2" else "1.2"
                if outra not in srv["versoes"]:
                    errados.append(("the other SOAP version", enviar(rota, outra, acao, corpo(
                        outra, op["elemento"], op["filhos"])), versao, "Versao SOAP nao suportada"))
                exigidos = [f for f in op["filhos"] if f not in op["opcionais"]]
                if exigidos:
                    errados.append(("a required wrapper child missing", enviar(rota, versao, acao, corpo(
                        versao, op["elemento"], [f for f in op["filhos"] if f != exigidos[-1]])), versao,
                                    "Elementos"))
                for nome, resposta, versao_servico, trecho in errados:
                    casos += 1
                    motivo = falha(resposta, versao_servico, trecho)
                    if motivo:
                        erros.append(f"{caso}, {nome}: {motivo}")
    erros += conferir_lidos_a_mao()
    # Optional children may be left out, not the others.
    cruzeiro = w.servico("HCruzeiroDoSulRSCancelamentoNFSe")["operacoes"]["mCancelamentoNFSe"]
    sem_opcional = enviar("HCruzeiroDoSulRSCancelamentoNFSe", "1.1", "http://tempuri.org/mCancelamentoNFSe",
                          corpo("1.1", cruzeiro["elemento"], cruzeiro["filhos"][:1]))
    if sem_opcional[0] != 200:
        erros.append(f"an optional wrapper child left out was refused: {sem_opcional[1][:200]!r}")
    sao_joao = w.servico("HSaoJoaoDelReiMG")["operacoes"]["GerarNfse"]
    invertidos = enviar("HSaoJoaoDelReiMG", "1.1", ABRASF + "/GerarNfse",
                        corpo("1.1", sao_joao["elemento"], sao_joao["filhos"][::-1]))
    motivo = falha(invertidos, "1.1", "Elementos")
    if motivo:
        erros.append(f"wrapper children out of order: {motivo}")
    # A recorded answer goes out as the whole body, byte for byte.
    gravada = os.path.join("nfse-gravadas", "Brunomm+br_nfe", "thema", "v1", "cancela_nfse", "success.xml")
    with open(os.path.join(pasta, "nfse_wsdl_falhas.json"), "w", encoding="utf-8") as f:
        json.dump({"GerarNfse": {"modo": "gravada", "arquivo": gravada}}, f)
    sao_joao = w.servico("HSaoJoaoDelReiMG")["operacoes"]["GerarNfse"]
    codigo, dados_gravados, _ = enviar("HSaoJoaoDelReiMG", "1.1", ABRASF + "/GerarNfse",
                                      corpo("1.1", sao_joao["elemento"], sao_joao["filhos"]))
    os.remove(os.path.join(pasta, "nfse_wsdl_falhas.json"))
    with open(w.dados(gravada), "rb") as f:
        if (codigo, dados_gravados) != (200, f.read()):
            erros.append(f"a recorded answer went out as HTTP {codigo}: {dados_gravados[:200]!r}")
    # A schema folder judges the roots it names and lets the others pass.
    w.ROTAS["pasta"] = dict(w.ROTAS["HSaoJoaoDelReiMG"], xsd=os.path.join(
        w.MUNICIPAL, "schemas", "NFSe", "GINFES_V03"), esquemas={"EnviarLoteRpsEnvio": "servico_enviar_lote_rps_envio_v03.xsd"})
    sao_joao = w.servico("HSaoJoaoDelReiMG")["operacoes"]["RecepcionarLoteRps"]
    for raiz, esperado in (("EnviarLoteRpsEnvio", "fora do esquema"), ("OutraRaiz", "")):
        mensagem = f'<{raiz} xmlns="http://www.ginfes.com.br/servico_enviar_lote_rps_envio_v03.xsd"/>'
        dados = corpo("1.1", sao_joao["elemento"], sao_joao["filhos"]).replace(
            escape(MENSAGEM).encode(), escape(mensagem).encode())
        resposta = enviar("pasta", "1.1", ABRASF + "/RecepcionarLoteRps", dados)
        motivo = falha(resposta, "1.1", esperado) if esperado else ("" if resposta[0] == 200 else str(resposta))
        if motivo:
            erros.append(f"schema folder, root {raiz}: {motivo}")
    # A child judged as sent keeps its own tags: its namespace and
    # attributes, which its schema and signature need.
    dps = '<DPS xmlns="http://www.sped.fazenda.gov.br/nfse" versao="1.01"><infDPS Id="D1"/></DPS>'
    dados = (f'<soap:Envelope xmlns:soap="{w.VERSOES["1.1"][1]}" '
             f'xmlns:fio="http://ws.issweb.fiorilli.com.br/nfse-nacional"><soap:Body><fio:RecepcionarDpsEnvio>'
             f'{dps}</fio:RecepcionarDpsEnvio></soap:Body></soap:Envelope>').encode()
    enviar("fiorilli_api101", "1.1", "recepcionarDPS", dados)
    with open(os.path.join(pasta, "nfse_wsdl.jsonl"), encoding="utf-8") as f:
        partes = json.loads(f.readlines()[-1])["partes"]
    if [p["xml"] for p in partes] != [dps]:
        erros.append(f"a child judged as sent: {[p['xml'] for p in partes]!r}")
    erros_wsse, casos_wsse = conferir_wsse()
    erros += erros_wsse
    casos += casos_wsse
    erros_rest, casos_rest = conferir_rest(pasta)
    erros += erros_rest
    casos += casos_rest
    shutil.rmtree(pasta)
    for e in erros[:40]:
        print(e)
    print(f"{lidos} WSDLs, {casos} requests, {len(erros)} wrong")
    return 1 if erros or lidos < 400 else 0


if __name__ == "__main__":
    sys.exit(main())
