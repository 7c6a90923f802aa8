"""Stand-in of the national NFS-e environment's REST services, under
/nfse/nacional (the URL the tests give the national provider).

Routes, as the provider sends them (members of the published OpenAPI):
  POST /nfse                      {"dpsXmlGZipB64"}: the DPS inflated, judged
                                  by xmllint against DPS_v<versao>.xsd and by
                                  xmlsec1 (Id of infDPS), then numbered as a
                                  note: 201 {idDps, chaveAcesso, nfseXmlGZipB64}
  GET  /dps/<id>                  {chaveAcesso} of the DPS
  GET  /nfse/<chave>              {chaveAcesso, nfseXmlGZipB64}
  POST /nfse/<chave>/eventos      {"pedidoRegistroEventoXmlGZipB64"}: judged
                                  against pedRegEvento_v<versao>.xsd and by
                                  xmlsec1 (infPedReg): 201 {eventoXmlGZipB64}
  GET  /nfse/<chave>/eventos[/<tipo>[/<seq>]]
                                  {eventos: [{chaveAcesso, tipoEvento,
                                  arquivoXml}]}; with a sequence each document
                                  is Base64 of the Base64 of its gzip
  GET  /DFe/<NSU>[?cnpjConsulta=] and /NFSe/<chave>/Eventos
                                  {StatusProcessamento, LoteDFe: [{NSU,
                                  ChaveAcesso, TipoDocumento, TipoEvento,
                                  ArquivoXml}]}
  GET  /parametrizacao/<cidade>/...   fixed parameters of the kinds read
  GET  /danfse/<chave>            a one-page PDF, or the platform's 404
Errors come as {"erros": [{codigo, descricao, complemento}]}.

Faults on request: PASTA/falhas.json key "nfse_nacional" = {"modo": ...}:
"naoJson" (200, a plain-text notice), "404" (404 "Not Found" as text),
"vazio" (200, empty body), "base64" (the packed document damaged),
"gzip" (Base64 of bytes that are not compressed), "plataforma" (400, a
problem report with title and status only), "json" (200 "{}").
"""

import base64
import datetime
import gzip
import json
import os
import re
import subprocess
import tempfile
import threading
import urllib.parse
import xml.etree.ElementTree as ET

PREFIXO = "/nfse/nacional"
NS = "http://www.sped.fazenda.gov.br/nfse"

_AQUI = os.path.dirname(os.path.abspath(__file__))
_DADOS = os.path.normpath(os.path.join(_AQUI, "..", "..", "testdata", "xsd-nfse"))
ESQUEMAS = {
    "1.00": os.path.join(_DADOS, "akretion+nfelib", "nfelib", "nfse", "schemas", "v1_0"),
    "1.01": os.path.join(_DADOS, "PATCHED-for-libxml2"),
}

_TRAVA = threading.Lock()
_PASTA = ""
NOTAS = {}      # chave -> {"xml", "idDps", "cnpj", "eventos": [(tipo, seq, xml)]}
DPS = {}        # idDps -> chave
DISTRIBUICAO = []  # (NSU, chave, tipo documento, tipo evento, xml)
NUMERO = [0]


def iniciar(pasta, pasta_xsd):
    global _PASTA
    _PASTA = pasta


def _falha():
    try:
        with open(os.path.join(_PASTA, "falhas.json"), encoding="utf-8") as f:
            return json.load(f).get("nfse_nacional", {}).get("modo", "")
    except (FileNotFoundError, ValueError):
        return ""


def _json(codigo, obj):
    return codigo, json.dumps(obj, ensure_ascii=False, separators=(",", ":")).encode("utf-8"), "application/json"


def _agora():
    return datetime.datetime.now(datetime.timezone(datetime.timedelta(hours=-3))).replace(microsecond=0)


def _base(extra):
    r = {"tipoAmbiente": 2, "versaoAplicativo": "standin-1.0", "dataHoraProcessamento": _agora().isoformat()}
    r.update(extra)
    return r


def _erro(codigo_http, codigo, descricao, complemento=""):
    return _json(codigo_http, _base({"erros": [{"codigo": codigo, "descricao": descricao,
                                                 "complemento": complemento}]}))


def _empacotar(xml, modo):
    if modo == "base64":
        return "@@dano@@" + base64.b64encode(gzip.compress(xml.encode("utf-8"))).decode()[8:]
    if modo == "gzip":
        return base64.b64encode(b"isto nao e gzip " + xml.encode("utf-8")).decode()
    return base64.b64encode(gzip.compress(xml.encode("utf-8"))).decode()


def _desempacotar(b64):
    return gzip.decompress(base64.b64decode(b64, validate=True)).decode("utf-8")


def _xmllint(xml, xsd):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(xml)
        nome = f.name
    try:
        r = subprocess.run(["xmllint", "--noout", "--schema", xsd, nome], capture_output=True)
        return r.returncode == 0, r.stderr.decode("utf-8", "replace")
    finally:
        os.unlink(nome)


def _xmlsec(xml, elemento):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(xml)
        nome = f.name
    try:
        r = subprocess.run(["xmlsec1", "--verify", "--id-attr:Id", elemento,
                            "--trusted-pem", os.path.join(_PASTA, "clientes.pem"), nome], capture_output=True)
        return r.returncode == 0, r.stderr.decode("utf-8", "replace")
    finally:
        os.unlink(nome)


def _julgar(xml, esquema, elemento):
    """None when the document passes schema and signature, else the error reply."""
    versao = re.search(r'versao="([^"]+)"', xml)
    pasta = ESQUEMAS.get(versao.group(1) if versao else "")
    if pasta is None:
        return _erro(400, "E0001", "Versão do leiaute desconhecida")
    ok, texto = _xmllint(xml, os.path.join(pasta, esquema + "_v" + versao.group(1) + ".xsd"))
    if not ok:
        return _erro(400, "E0002", "Falha de esquema", texto[-900:])
    ok, texto = _xmlsec(xml, elemento)
    if not ok:
        return _erro(400, "E0003", "Assinatura inválida", texto[-900:])
    return None


def _texto(raiz, caminho):
    no = raiz.find(caminho, {"n": NS})
    return "" if no is None or no.text is None else no.text


def _emitir(corpo, modo):
    pedido = json.loads(corpo.decode("utf-8"))
    xml = _desempacotar(pedido["dpsXmlGZipB64"])
    erro = _julgar(xml, "DPS", "infDPS")
    if erro:
        return erro
    raiz = ET.fromstring(xml.encode("utf-8"))
    inf = raiz.find("n:infDPS", {"n": NS})
    id_dps = inf.get("Id")
    if id_dps in DPS:
        return _erro(400, "E0014", "DPS já utilizada", id_dps)
    cnpj = _texto(inf, "n:prest/n:CNPJ") or _texto(inf, "n:prest/n:CPF")
    with _TRAVA:
        NUMERO[0] += 1
        numero = NUMERO[0]
    chave = (_texto(inf, "n:cLocEmi").zfill(7) + "2" + ("2" if len(cnpj) == 14 else "1") + cnpj.zfill(14) +
             str(numero).zfill(13) + _agora().strftime("%y%m") + "123456789" + "0")
    versao = raiz.get("versao")
    dps = re.sub(r"^<\?xml[^>]*\?>", "", xml)
    nfse = (f'<NFSe xmlns="{NS}" versao="{versao}"><infNFSe Id="NFS{chave}"><xLocEmi>Cidade</xLocEmi>'
            f'<xLocPrestacao>Cidade</xLocPrestacao><nNFSe>{numero}</nNFSe><cLocIncid>{_texto(inf, "n:cLocEmi")}'
            f'</cLocIncid><xLocIncid>Cidade</xLocIncid><xTribNac>Servico</xTribNac><verAplic>standin-1.0</verAplic>'
            f'<ambGer>2</ambGer><tpEmis>1</tpEmis><procEmi>1</procEmi><cStat>100</cStat>'
            f'<dhProc>{_agora().isoformat()}</dhProc><nDFSe>{numero}</nDFSe>{dps}</infNFSe></NFSe>')
    with _TRAVA:
        NOTAS[chave] = {"xml": nfse, "idDps": id_dps, "cnpj": cnpj, "eventos": []}
        DPS[id_dps] = chave
        DISTRIBUICAO.append((len(DISTRIBUICAO) + 1, chave, "NFSE", None, nfse))
    return _json(201, _base({"idDps": id_dps, "chaveAcesso": chave, "nfseXmlGZipB64": _empacotar(nfse, modo)}))


def _evento(chave, corpo, modo):
    pedido = json.loads(corpo.decode("utf-8"))
    xml = _desempacotar(pedido["pedidoRegistroEventoXmlGZipB64"])
    erro = _julgar(xml, "pedRegEvento", "infPedReg")
    if erro:
        return erro
    nota = NOTAS.get(chave)
    if nota is None:
        return _erro(404, "E0840", "NFS-e não encontrada", chave)
    raiz = ET.fromstring(xml.encode("utf-8"))
    inf = raiz.find("n:infPedReg", {"n": NS})
    if _texto(inf, "n:chNFSe") != chave:
        return _erro(400, "E0841", "Chave do pedido difere da chave do caminho")
    tipo = next(local[1:] for local in (f.tag.split("}")[-1] for f in inf) if re.fullmatch(r"e\d{6}", local))
    n_ped = _texto(inf, "n:nPedRegEvento").zfill(3)
    seq = sum(1 for t, _, _ in nota["eventos"] if t == tipo) + 1
    pedido_xml = re.sub(r"^<\?xml[^>]*\?>", "", xml)
    evento = (f'<evento xmlns="{NS}" versao="{raiz.get("versao")}"><infEvento Id="EVT{chave}{tipo}{n_ped}">'
              f'<verAplic>standin-1.0</verAplic><ambGer>2</ambGer><nSeqEvento>{seq}</nSeqEvento>'
              f'<dhProc>{_agora().isoformat()}</dhProc><nDFe>{len(DISTRIBUICAO) + 1}</nDFe>{pedido_xml}'
              f'</infEvento></evento>')
    with _TRAVA:
        nota["eventos"].append((tipo, seq, evento))
        DISTRIBUICAO.append((len(DISTRIBUICAO) + 1, chave, "EVENTO", tipo, evento))
    return _json(201, _base({"eventoXmlGZipB64": _empacotar(evento, modo)}))


def _consultar_eventos(chave, tipo, seq, modo):
    nota = NOTAS.get(chave)
    if nota is None:
        return _erro(404, "E0840", "NFS-e não encontrada", chave)
    achados = [(t, s, x) for t, s, x in nota["eventos"]
               if (tipo is None or t == tipo) and (seq is None or s == int(seq))]
    if not achados:
        return _erro(404, "E0842", "Evento não encontrado")
    lista = []
    for t, s, x in achados:
        arquivo = _empacotar(x, modo)
        if seq is not None:
            arquivo = base64.b64encode(arquivo.encode()).decode()
        lista.append({"chaveAcesso": chave, "tipoEvento": t, "numeroPedidoRegistroEvento": s,
                      "dataHoraRecebimento": _agora().isoformat(), "arquivoXml": arquivo})
    return _json(200, _base({"eventos": lista}))


def _lote(documentos, modo):
    lote = [{"NSU": n, "ChaveAcesso": c, "TipoDocumento": td, "TipoEvento": te,
             "ArquivoXml": _empacotar(x, modo), "DataHoraGeracao": _agora().isoformat()}
            for n, c, td, te, x in documentos]
    status = "DOCUMENTOS_LOCALIZADOS" if lote else "NENHUM_DOCUMENTO_LOCALIZADO"
    return _json(200, {"StatusProcessamento": status, "LoteDFe": lote, "Alertas": [], "Erros": [],
                       "TipoAmbiente": "HOMOLOGACAO", "VersaoAplicativo": "standin-1.0",
                       "DataHoraProcessamento": _agora().isoformat()})


PDF = (b"%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
       b"2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
       b"3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 200]/Contents 4 0 R"
       b"/Resources<</Font<</F1 5 0 R>>>>>>endobj\n")


def _pdf(chave):
    texto = f"BT /F1 8 Tf 10 100 Td (DANFSe {chave}) Tj ET".encode()
    corpo = PDF + b"4 0 obj<</Length %d>>stream\n" % len(texto) + texto + b"\nendstream endobj\n"
    corpo += b"5 0 obj<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>endobj\n"
    # The cross-reference table at the offsets of the five objects.
    posicoes = [corpo.index(b"%d 0 obj" % i) for i in range(1, 6)]
    xref = len(corpo)
    corpo += b"xref\n0 6\n0000000000 65535 f \n" + b"".join(b"%010d 00000 n \n" % p for p in posicoes)
    corpo += b"trailer<</Size 6/Root 1 0 R>>\nstartxref\n%d\n%%%%EOF\n" % xref
    return corpo


def _parametros(partes):
    data = _agora().strftime("%d-%m-%Y")
    if partes[-1] == "aliquota":
        return _json(200, {"mensagem": "Alíquota localizada", "dataHoraProcessamento": data,
                           "aliquotas": {partes[1]: [{"Incidencia": "Local do estabelecimento", "Aliq": 2.5,
                                                      "DtIni": "2025-01-01", "DtFim": "2025-12-31"}]}})
    if partes[-1] == "convenio":
        return _json(200, {"mensagem": "Convênio localizado", "dataHoraProcessamento": data,
                           "parametrosConvenio": {"aderenteAmbienteNacional": 1, "aderenteEmissorNacional": 0,
                                                  "aderenteMAN": 1, "origCad": 2,
                                                  "permiteAproveitametoDeCreditos": True}})
    if partes[-1] == "retencoes":
        return _json(200, {"mensagem": "Retenções localizadas", "dataHoraProcessamento": data,
                           "retencoes": {"artigoSexto": {"habilitado": True, "historico": [
                               {"dataInicioVigencia": "2024-01-01", "dataFimVigencia": "2024-12-31"}]},
                               "retencoesMunicipais": [{"descricao": "Retenção na fonte",
                                                        "dataInicioVigencia": "2025-02-01",
                                                        "dataFimVigencia": "2025-11-30",
                                                        "servicos": [{"codigoCompleto": "01.01.01.001",
                                                                      "historico": []}]}]}})
    return _json(404, {"mensagem": "Nenhum parâmetro localizado", "dataHoraProcessamento": data})


def tratar(tratador, metodo, corpo):
    modo = _falha()
    if modo == "naoJson":
        return 200, "Serviço temporariamente indisponível".encode("utf-8"), "text/plain; charset=utf-8"
    if modo == "404":
        return 404, b"Not Found", "text/plain"
    if modo == "vazio":
        return 200, b"", "application/json"
    if modo == "plataforma":
        return _json(400, {"type": "https://tools.ietf.org/html/rfc7231#section-6.5.1", "title": "Bad Request",
                           "status": 400, "detail": "Corpo da requisição inválido"})
    if modo == "json":
        return 200, b"{}", "application/json"
    url = urllib.parse.urlsplit(tratador.path)
    caminho = url.path[len(PREFIXO):]
    partes = [p for p in caminho.split("/") if p]
    try:
        if metodo == "POST" and partes == ["nfse"]:
            return _emitir(corpo, modo)
        if metodo == "POST" and len(partes) == 3 and partes[0] == "nfse" and partes[2] == "eventos":
            return _evento(partes[1], corpo, modo)
    except (ValueError, KeyError) as e:
        return _erro(400, "E0004", "Requisição mal formada", repr(e))
    if metodo != "GET":
        return 405, b"", "text/plain"
    if len(partes) == 2 and partes[0] == "dps":
        chave = DPS.get(partes[1])
        if chave is None:
            return _erro(404, "E0404", "DPS não encontrada", partes[1])
        return _json(200, _base({"idDps": partes[1], "chaveAcesso": chave}))
    if len(partes) == 2 and partes[0] == "nfse":
        nota = NOTAS.get(partes[1])
        if nota is None:
            return _erro(404, "E0840", "NFS-e não encontrada", partes[1])
        return _json(200, _base({"chaveAcesso": partes[1], "nfseXmlGZipB64": _empacotar(nota["xml"], modo)}))
    if len(partes) >= 3 and partes[0] == "nfse" and partes[2] == "eventos":
        return _consultar_eventos(partes[1], partes[3] if len(partes) > 3 else None,
                                  partes[4] if len(partes) > 4 else None, modo)
    if len(partes) == 2 and partes[0] == "DFe":
        nsu = int(partes[1])
        cnpj = urllib.parse.parse_qs(url.query).get("cnpjConsulta", [None])[0]
        docs = [d for d in DISTRIBUICAO if d[0] > nsu and (cnpj is None or NOTAS[d[1]]["cnpj"] == cnpj)]
        return _lote(docs[:50], modo)
    if len(partes) == 3 and partes[0] == "NFSe" and partes[2] == "Eventos":
        if partes[1] not in NOTAS:
            return _erro(404, "E0840", "NFS-e não encontrada", partes[1])
        return _lote([d for d in DISTRIBUICAO if d[1] == partes[1] and d[2] == "EVENTO"], modo)
    if partes and partes[0] == "parametrizacao":
        return _parametros(partes[1:])
    if len(partes) == 2 and partes[0] == "danfse":
        if partes[1] not in NOTAS:
            return _json(404, {"type": "https://tools.ietf.org/html/rfc7231#section-6.5.4", "title": "Not Found",
                               "status": 404, "traceId": "00-standin-00"})
        return 200, _pdf(partes[1]), "application/pdf"
    return 404, b"Not Found", "text/plain"
