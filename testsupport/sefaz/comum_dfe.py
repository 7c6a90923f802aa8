"""Helpers the route modules beside this file share: element names and
texts, the time as the authorities write it, the signatures of a message
checked with xmlsec1, and the answer of the documents distribution."""

import base64
import datetime
import gzip
import os
import re
import subprocess
import tempfile


def agora():
    return datetime.datetime.now(datetime.timezone(datetime.timedelta(hours=-3))).strftime("%Y-%m-%dT%H:%M:%S-03:00")


def local(tag):
    return tag.split("}", 1)[-1]


def texto(no, nome):
    for filho in no.iter():
        if local(filho.tag) == nome:
            return (filho.text or "").strip()
    return ""


def conferir_assinaturas(mensagem, pem, id_attrs):
    """(True/False/None, text): every Signature of the message checked in
    place against the certificates in pem, one xmlsec1 run each (it checks
    the node it starts at); id_attrs: (namespace, element) of the Id
    attributes, or (namespace, element, attribute) where it is not "Id"."""
    quantas = len(re.findall(r"<(?:\w+:)?Signature[ >]", mensagem))
    if quantas == 0:
        return None, ""
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(mensagem)
        nome = f.name
    erros = []
    try:
        for k in range(1, quantas + 1):
            argumentos = ["xmlsec1", "--verify", "--trusted-pem", pem,
                          "--node-xpath", "(//*[local-name()='Signature'])[%d]" % k]
            for ns, elemento, *atributo in id_attrs:
                argumentos += ["--id-attr:" + (atributo[0] if atributo else "Id"), (ns + ":" + elemento) if ns else elemento]
            r = subprocess.run(argumentos + [nome], capture_output=True)
            if r.returncode != 0:
                erros.append(r.stderr.decode("utf-8", "replace"))
    finally:
        os.unlink(nome)
    return (not erros), "\n".join(erros)


def distribuicao(msg, ns, distribuidos, cnpj_interessado):
    """The retDistDFeInt of a distribution request in namespace ns: the
    documents (schema, text) after ultNSU, or the one of NSU, for the
    interested CNPJ only."""
    tp_amb, cnpj = texto(msg, "tpAmb"), texto(msg, "CNPJ")
    maximo = len(distribuidos) if cnpj == cnpj_interessado else 0
    ult, nsu = texto(msg, "ultNSU"), texto(msg, "NSU")
    escolhidos = ([int(nsu)] if 1 <= int(nsu) <= maximo else []) if nsu else list(range(int(ult or "0") + 1,
                                                                                          maximo + 1))
    zips = "".join(f'<docZip NSU="{n:015d}" schema="{distribuidos[n - 1][0]}">'
                   f"{base64.b64encode(gzip.compress(distribuidos[n - 1][1].encode())).decode()}</docZip>"
                   for n in escolhidos)
    ultimo = escolhidos[-1] if escolhidos else int(ult or "0")
    c_stat, motivo = ("138", "Documento localizado") if escolhidos else ("137", "Nenhum documento localizado")
    return (f'<retDistDFeInt xmlns="{ns}" versao="1.00"><tpAmb>{tp_amb}</tpAmb><verAplic>1.0.0</verAplic>'
            f"<cStat>{c_stat}</cStat><xMotivo>{motivo}</xMotivo><dhResp>{agora()}</dhResp>"
            f"<ultNSU>{ultimo:015d}</ultNSU><maxNSU>{maximo:015d}</maxNSU>"
            + (f"<loteDistDFeInt>{zips}</loteDistDFeInt>" if zips else "") + "</retDistDFeInt>")
