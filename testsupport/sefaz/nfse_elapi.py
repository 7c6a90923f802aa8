"""Stand-in of EL's own API on the national NFS-e model, under /nfse/elapi.

Every request names the issuer's access key in the query parameter "token"
(a request without it is answered 401 with a JSON error); the rest of the
path is the national one and is served by nfse_nacional.py, but for the
event: EL's request is the national "pedRegEvento" inside an "evento"
whose "infEvento" the issuer signs. POST /nfse/<chave>/eventos
{"pedidoRegistroEventoXmlGZipB64"} is inflated, judged by xmllint against
evento_v<versao>.xsd and by xmlsec1 (Id of infEvento), its key compared
with the path's, and answered 201 {eventoXmlGZipB64} with the event as
sent. Every request is appended to PASTA/nfse_elapi.jsonl: method, path,
the token as received, the event document with its verdicts.
"""

import json
import os
import re
import sys
import urllib.parse
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nfse_nacional as nac  # noqa: E402

PREFIXO = "/nfse/elapi"
PASTA = ""


def iniciar(pasta, _pasta_xsd=""):
    global PASTA
    PASTA = pasta


class _Nacional:
    """The request as the national stand-in reads it."""

    def __init__(self, tratador, caminho):
        self.path = caminho
        self.headers = tratador.headers


def _evento(chave, corpo, registro):
    pedido = json.loads(corpo.decode("utf-8"))
    xml = nac._desempacotar(pedido["pedidoRegistroEventoXmlGZipB64"])
    registro["evento"] = xml
    versao = re.search(r'versao="([^"]+)"', xml)
    pasta = nac.ESQUEMAS.get(versao.group(1) if versao else "")
    if pasta is None:
        return nac._erro(400, "E0001", "Versão do leiaute desconhecida")
    ok, texto = nac._xmllint(xml, os.path.join(pasta, "evento_v" + versao.group(1) + ".xsd"))
    registro["valido"], registro["erro_xsd"] = ok, texto
    if not ok:
        return nac._erro(400, "E0002", "Falha de esquema", texto[-900:])
    ok, texto = nac._xmlsec(xml, "infEvento")
    registro["assinado"], registro["erro_assinatura"] = ok, texto
    if not ok:
        return nac._erro(400, "E0003", "Assinatura inválida", texto[-900:])
    raiz = ET.fromstring(xml.encode("utf-8"))
    ch = raiz.find("n:infEvento/n:pedRegEvento/n:infPedReg/n:chNFSe", {"n": nac.NS})
    if ch is None or ch.text != chave:
        return nac._erro(400, "E0841", "Chave do pedido difere da chave do caminho")
    if chave not in nac.NOTAS:
        return nac._erro(404, "E0840", "NFS-e não encontrada", chave)
    return nac._json(201, nac._base({"eventoXmlGZipB64": nac._empacotar(xml, "")}))


def tratar(tratador, metodo, corpo):
    url = urllib.parse.urlsplit(tratador.path)
    consulta = urllib.parse.parse_qs(url.query, keep_blank_values=True)
    registro = {"caminho": tratador.path, "metodo": metodo, "token": consulta.get("token", [None])[0]}
    caminho = url.path[len(PREFIXO):]
    partes = [p for p in caminho.split("/") if p]
    if registro["token"] is None:
        resposta = nac._erro(401, "E0401", "Token de acesso ausente")
    elif metodo == "POST" and len(partes) == 3 and partes[0] == "nfse" and partes[2] == "eventos":
        try:
            resposta = _evento(partes[1], corpo, registro)
        except (ValueError, KeyError, ET.ParseError) as e:
            resposta = nac._erro(400, "E0004", "Requisição mal formada", repr(e))
    else:
        resto = {k: v for k, v in consulta.items() if k != "token"}
        caminho_nacional = nac.PREFIXO + caminho + ("?" + urllib.parse.urlencode(resto, doseq=True) if resto else "")
        resposta = nac.tratar(_Nacional(tratador, caminho_nacional), metodo, corpo)
    registro["codigo"] = resposta[0]
    with open(os.path.join(PASTA, "nfse_elapi.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(registro) + "\n")
    return resposta
