"""BP-e routes of the tax authorities' stand-in (servidor_sefaz.py).

Services by the last part of the path (lower case, no ".asmx"): the status
query, layout 1.00, validated with xmllint against PL_BPe_100b of the
repository's testdata. The record tells the body element, its namespace,
whether a SOAP header came ("cabecalho") and the message's root. Faults
(falhas.json by service): "dhRecbto" answers with the fault's "texto" as
dhRecbto; "paralisado" answers 108 with an xObs.
"""

import os
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comum_dfe import agora, local, texto  # noqa: E402

NS_BPE = "http://www.portalfiscal.inf.br/bpe"
NS_WSDL = NS_BPE + "/wsdl/"
NS_SOAP = "http://www.w3.org/2003/05/soap-envelope"
VER_APLIC = "RS20240801BPe"
XSD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testdata", "xsd-bpe",
                   "nfephp-org+sped-bpe", "schemes", "PL_BPe_100b")


def iniciar(pasta):
    pass


def validar(xml_bytes, esquema):
    r = subprocess.run(["xmllint", "--nonet", "--noout", "--schema", os.path.join(XSD, esquema), "-"],
                       input=xml_bytes, capture_output=True)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def status(msg, registro, falha):
    modo = falha.get("modo", "")
    c_stat, motivo, obs = "107", "Servico em Operacao", ""
    if modo == "paralisado":
        c_stat, motivo, obs = "108", "Servico Paralisado Momentaneamente", "<xObs>Manutencao programada</xObs>"
    recebido = falha.get("texto", "") if modo == "dhRecbto" else agora()
    return (f'<retConsStatServBPe xmlns="{NS_BPE}" versao="1.00"><tpAmb>{texto(msg, "tpAmb")}</tpAmb>'
            f"<verAplic>{VER_APLIC}</verAplic><cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><cUF>43</cUF>"
            f"<dhRecbto>{recebido}</dhRecbto><tMed>3</tMed>{obs}</retConsStatServBPe>")


# name -> (wsdl, result element, handler, schema of the message)
SERVICOS = {
    "bpestatusservico": ("BPeStatusServico", "bpeStatusServicoBPResult", status, "consStatServBPe_v1.00.xsd"),
}


def tratar(nome, corpo, registro, falha):
    """The answer envelope (bytes) of a BP-e request."""
    wsdl, resultado, tratador, esquema = SERVICOS[nome]
    env = ET.fromstring(corpo)
    cabecalho = next((no for no in env if local(no.tag) == "Header"), None)
    registro["cabecalho"] = cabecalho is not None
    corpo_soap = next(no for no in env if local(no.tag) == "Body")
    elemento = list(corpo_soap)[0]
    registro["elemento"] = local(elemento.tag)
    registro["namespace"] = elemento.tag[1:].split("}", 1)[0] if elemento.tag.startswith("{") else ""
    msg = list(elemento)[0]
    valido, erro = validar(ET.tostring(msg, encoding="utf-8"), esquema)
    registro.update({"mensagem": local(msg.tag), "valido": valido, "erro": erro})
    if not valido:
        conteudo = (f'<retConsStatServBPe xmlns="{NS_BPE}" versao="1.00"><tpAmb>2</tpAmb><verAplic>{VER_APLIC}'
                    "</verAplic><cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo>"
                    "<cUF>43</cUF></retConsStatServBPe>")
    else:
        conteudo = tratador(msg, registro, falha)
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
            f'<{resultado} xmlns="{NS_WSDL}{wsdl}">{conteudo}</{resultado}></soap:Body></soap:Envelope>'
            ).encode("utf-8")
