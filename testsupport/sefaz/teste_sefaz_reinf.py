#!/usr/bin/env python3
"""The EFD-Reinf routes of the stand-in, judged from outside: the stand-in
runs on 127.0.0.1 over HTTPS with the tests' certificates, takes batches
signed with the test certificate over SOAP and REST, and every answer and
every event inside it must pass xmllint against the official return
schemas and xmlsec1 against the stand-in's authority."""

import http.client
import json
import os
import re
import select
import shutil
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.normpath(os.path.join(AQUI, "..", ".."))
XSD = os.path.join(RAIZ, "testdata", "xsd-reinf")
PFX = os.path.join(RAIZ, "testdata", "test-certs", "nfephp-org+sped-nfe", "tests", "fixtures", "certs",
                   "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx")
SENHA = "minhasenha"
ESQ = "http://www.reinf.esocial.gov.br/schemas/"
SPED = "http://sped.fazenda.gov.br/"
SOAP11 = "http://schemas.xmlsoap.org/soap/envelope/"
CNPJ = "06157250000116"
CONSULTAS = "/WsREINFConsultas/ConsultasReinf.svc"

# event element -> (schema name in the event's name space, event code)
EVENTOS = {
    "evtInfoContri": ("evtInfoContribuinte", "R-1000"),
    "evtFechaEvPer": ("evtFechamento", "R-2099"),
    "evtRetPF": ("evt4010PagtoBeneficiarioPF", "R-4010"),
    "evtFech": ("evt4099FechamentoDirf", "R-4099"),
    "evtServTom": ("evtTomadorServicos", "R-2010"),
}
# return event element -> its schema stem
RETORNOS = {"evtTotal": "evtTotal", "evtRet": "evtRet", "evtTotalContrib": "evtTotalConsolid",
            "evtRetCons": "evtRetConsolid"}

MODELO = (
    '<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod '
    'Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod '
    'Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/><Reference URI="#{id}"><Transforms>'
    '<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/><Transform '
    'Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod '
    'Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/><DigestValue/></Reference></SignedInfo>'
    "<SignatureValue/><KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>")

PASTA = ""
PORTAS = []
PROCESSO = None
SEQ = [0]


def rodar(argumentos, entrada=None):
    return subprocess.run(argumentos, input=entrada, capture_output=True, cwd=PASTA)


def arquivo(texto, nome="doc.xml"):
    caminho = os.path.join(PASTA, nome)
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)
    return caminho


def evento(elemento, layout, extra=""):
    """One event signed with the test certificate, its Id."""
    SEQ[0] += 1
    ident = "ID1%s20261230120000%05d" % (CNPJ, SEQ[0])
    ns = f"{ESQ}{EVENTOS[elemento][0]}/{layout}"
    texto = (f'<Reinf xmlns="{ns}"><{elemento} id="{ident}"><ideEvento><perApur>2026-11</perApur><tpAmb>2</tpAmb>'
             f"</ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>{CNPJ[:8]}</nrInsc></ideContri>{extra}</{elemento}>"
             f"{MODELO.replace('{id}', ident)}</Reinf>")
    r = rodar(["xmlsec1", "--sign", "--pkcs12", PFX, "--pwd", SENHA, "--id-attr:id", f"{ns}:{elemento}",
               arquivo(texto)])
    assert r.returncode == 0, r.stderr.decode()
    return ident, re.sub(r"^\s*<\?xml[^>]*\?>\s*", "", r.stdout.decode()).strip()


def lote_rest(eventos):
    itens = "".join(f'<evento Id="{i}"> {x}</evento>' for i, x in eventos)
    return (f'<?xml version="1.0" encoding="UTF-8"?><Reinf xmlns="{ESQ}envioLoteEventosAssincrono/v1_00_00">'
            f"<envioLoteEventos><ideContribuinte><tpInsc>1</tpInsc><nrInsc>{CNPJ[:8]}</nrInsc></ideContribuinte>"
            f"<eventos>{itens}</eventos></envioLoteEventos></Reinf>")


def lote_soap(eventos):
    itens = "".join(f'<evento id="{i}"> {x}</evento>' for i, x in eventos)
    lote = f'<Reinf xmlns="{ESQ}envioLoteEventos/v1_05_01"><loteEventos>{itens}</loteEventos></Reinf>'
    return envelope("ReceberLoteEventos", f"<v1:loteEventos>{lote}</v1:loteEventos>")


def envelope(operacao, conteudo):
    return (f'<?xml version="1.0" encoding="UTF-8"?><soap:Envelope xmlns:soap="{SOAP11}"  xmlns:v1="{SPED}">'
            f"<soap:Body><v1:{operacao}>{conteudo}</v1:{operacao}></soap:Body></soap:Envelope>")


def pedir(metodo, caminho, corpo=None, cabecalhos=None, porta=0, certificado=True):
    contexto = ssl.create_default_context(cafile=os.path.join(PASTA, "ac.crt"))
    if certificado:
        contexto.load_cert_chain(os.path.join(PASTA, "cliente.crt"), os.path.join(PASTA, "cliente.key"))
    conexao = http.client.HTTPSConnection("127.0.0.1", PORTAS[porta], context=contexto, timeout=60)
    try:
        conexao.request(metodo, caminho, body=corpo.encode("utf-8") if corpo is not None else None,
                        headers=cabecalhos or {})
        resposta = conexao.getresponse()
        return resposta.status, resposta.read().decode("utf-8"), resposta.getheader("Content-Type", "")
    finally:
        conexao.close()


def soap(caminho, acao, corpo, porta=0):
    return pedir("POST", caminho, corpo, {"Content-Type": "text/xml; charset=utf-8", "SOAPAction": f'"{acao}"'},
                 porta)


def valido(texto, esquema):
    r = rodar(["xmllint", "--nonet", "--noout", "--schema", os.path.join(XSD, esquema), arquivo(texto)])
    return r.returncode == 0, r.stderr.decode()


def assinatura(texto, ns, elemento, posicao=None):
    """xmlsec1's verdict on one signature of the text, trusting only the
    stand-in's authority."""
    argumentos = ["xmlsec1", "--verify", "--trusted-pem", os.path.join(PASTA, "ac.crt"), "--id-attr:id",
                  f"{ns}:{elemento}"]
    if posicao:
        argumentos += ["--node-xpath", posicao]
    r = rodar(argumentos + [arquivo(texto)])
    return r.returncode == 0, r.stderr.decode()


def resultado(envelope_soap, operacao):
    m = re.search(r"<%sResult>(.*)</%sResult>" % (operacao, operacao), envelope_soap, re.S)
    assert m, envelope_soap[:500]
    return m.group(1)


def documentos(texto):
    """Each return event document inside an answer: (root element, name space, text)."""
    achados = []
    for m in re.finditer(r'<Reinf xmlns="(%s(evt\w+)/(v\d_\d\d_\d\d))">.*?</Reinf>' % re.escape(ESQ),
                         texto, re.S):
        elemento = re.search(r"<Reinf[^>]*><(\w+)", m.group(0)).group(1)
        achados.append((elemento, m.group(1), m.group(3), m.group(0)))
    return achados


def pedidos():
    with open(os.path.join(PASTA, "pedidos.jsonl"), encoding="utf-8") as f:
        return [json.loads(linha) for linha in f if linha.strip()]


def falhas(valor):
    with open(os.path.join(PASTA, "falhas.tmp"), "w", encoding="utf-8") as f:
        json.dump(valor, f)
    os.replace(os.path.join(PASTA, "falhas.tmp"), os.path.join(PASTA, "falhas.json"))


class RotasReinf(unittest.TestCase):
    def setUp(self):
        falhas({})

    def julgar_eventos(self, texto, esperados):
        """Every return event of the answer valid under its schema and signed;
        their elements in order."""
        achados = documentos(texto)
        self.assertEqual([a[0] for a in achados], esperados)
        for elemento, ns, versao, doc in achados:
            ok, erro = valido(doc, f"{RETORNOS[elemento]}-{versao}.xsd")
            self.assertTrue(ok, f"{elemento} {versao}: {erro}")
            ok, erro = assinatura(doc, ns, elemento)
            self.assertTrue(ok, f"{elemento}: {erro}")
        return achados

    def enviar_rest(self, eventos):
        codigo, corpo, tipo = pedir("POST", "/recepcao/lotes", lote_rest(eventos),
                                    {"Content-Type": "application/xml"})
        self.assertEqual(codigo, 201, corpo)
        self.assertIn("application/xml", tipo)
        ok, erro = valido(corpo, "retornoLoteEventosAssincrono-v1_00_00.xsd")
        self.assertTrue(ok, erro)
        self.assertIn("<cdResposta>1</cdResposta>", corpo)
        return re.search(r"<protocoloEnvio>([^<]+)</protocoloEnvio>", corpo).group(1)

    def test_rest_batch_and_consults_answer_valid_signed_returns_by_event_kind(self):
        for layout in ("v2_01_02", "v2_01_01"):
            with self.subTest(layout=layout):
                eventos = [evento(e, layout) for e in ("evtInfoContri", "evtFechaEvPer", "evtRetPF", "evtFech")]
                protocolo = self.enviar_rest(eventos)
                codigo, corpo, _ = pedir("GET", "/consulta/lotes/" + urllib.parse.quote(protocolo))
                self.assertEqual(codigo, 200, corpo)
                ok, erro = valido(corpo, "retornoLoteEventosAssincrono-v1_00_00.xsd")
                self.assertTrue(ok, erro)
                self.assertIn("<cdResposta>2</cdResposta>", corpo)
                self.assertEqual(re.findall(r'<evento Id="([^"]+)">', corpo), [i for i, _ in eventos])
                achados = self.julgar_eventos(corpo, ["evtTotal", "evtTotalContrib", "evtRet", "evtRetCons"])
                self.assertEqual({a[2] for a in achados}, {layout})
                self.assertNotIn("<regOcorrs>", corpo)
                ultimo = pedidos()[-2]
                self.assertEqual((ultimo["servico"], ultimo["valido"], ultimo["assinaturas"], ultimo["tiposEvento"]),
                                 ("recepcao/lotes", True, [True] * 4, ["R-1000", "R-2099", "R-4010", "R-4099"]))
                self.assertTrue(ultimo["certificadoCliente"])

    def test_rest_receipt_consult_lists_the_receipts_of_the_code_and_contributor(self):
        ident, xml = evento("evtServTom", "v2_01_02")
        self.enviar_rest([(ident, xml)])
        casos = [
            ("/consulta/reciboevento/R2010/1/%s/2026-11/1/%s000100/11222333000181" % (CNPJ[:8], CNPJ[:8]), "1", 1),
            ("/consulta/reciboevento/R2020/1/%s/2026-11/%s000100/1/11222333000181" % (CNPJ[:8], CNPJ[:8]), "0", 0),
            ("/consulta/reciboevento/R2010/1/99999999/2026-11/1/99999999000100/11222333000181", "0", 0),
        ]
        for caminho, cd, quantos in casos:
            with self.subTest(caminho=caminho):
                codigo, corpo, _ = pedir("GET", caminho)
                self.assertEqual(codigo, 200, corpo)
                ok, erro = valido(corpo, "retornoRecibosChaveEvento-v1_05_01.xsd")
                self.assertTrue(ok, erro)
                self.assertIn(f"<cdRetorno>{cd}</cdRetorno>", corpo)
                self.assertEqual(len(re.findall(r"<nrRecibo>", corpo)), quantos)
                if quantos:
                    self.assertIn(f'<evento id="{ident}">', corpo)
        self.assertEqual(pedidos()[-3]["parametros"][:4], ["R2010", "1", CNPJ[:8], "2026-11"])

    def test_soap_batch_and_consults_answer_valid_signed_returns(self):
        eventos = [evento("evtInfoContri", "v1_05_01"), evento("evtFechaEvPer", "v1_05_01")]
        codigo, corpo, tipo = soap("/WsREINF/RecepcaoLoteReinf.svc", SPED + "RecepcaoLoteReinf/ReceberLoteEventos",
                                   lote_soap(eventos))
        self.assertEqual(codigo, 200, corpo)
        self.assertIn("text/xml", tipo)
        resposta = resultado(corpo, "ReceberLoteEventos")
        ok, erro = valido(resposta, "retornoLoteEventos-v1_05_01.xsd")
        self.assertTrue(ok, erro)
        ok, erro = assinatura(resposta, ESQ + "retornoLoteEventos/v1_05_01", "retornoLoteEventos",
                              "/*/*[local-name()='Signature']")
        self.assertTrue(ok, erro)
        self.assertIn("<cdStatus>0</cdStatus>", resposta)
        self.julgar_eventos(resposta, ["evtTotal", "evtTotal"])
        registro = pedidos()[-1]
        self.assertEqual((registro["acao"], registro["operacao"], registro["valido"], registro["assinaturas"]),
                         (SPED + "RecepcaoLoteReinf/ReceberLoteEventos", "ReceberLoteEventos", True, [True, True]))
        fechamento = re.findall(r"<nrProtEntr>(\d{49})</nrProtEntr>", resposta)
        self.assertEqual(len(fechamento), 1)

        acao = SPED + "ConsultasReinf/ConsultaResultadoFechamento2099"
        for protocolo, cd in ((fechamento[0], "0"), ("9" * 49, "1")):
            with self.subTest(protocolo=protocolo):
                pedido = envelope("ConsultaResultadoFechamento2099",
                                  f"<v1:tpInsc>1</v1:tpInsc><v1:nrInsc>{CNPJ[:8]}</v1:nrInsc>"
                                  f"<v1:numeroProtocoloFechamento>{protocolo}</v1:numeroProtocoloFechamento>")
                codigo, corpo, _ = soap("/WsREINFConsultas/ConsultasReinf.svc", acao, pedido)
                self.assertEqual(codigo, 200, corpo)
                r5011 = resultado(corpo, "ConsultaResultadoFechamento2099")
                self.assertEqual(self.julgar_eventos(r5011, ["evtTotalContrib"])[0][2], "v1_05_01")
                self.assertIn(f"<cdRetorno>{cd}</cdRetorno>", r5011)

        pedido = envelope("ConsultaReciboEvento1000", f"<v1:tipoEvento>1000</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc>"
                                                      f"<v1:nrInsc>{CNPJ[:8]}</v1:nrInsc>")
        codigo, corpo, _ = soap(CONSULTAS, SPED + "ConsultasReinf/ConsultaReciboEvento1000", pedido)
        self.assertEqual(codigo, 200, corpo)
        recibos = resultado(corpo, "ConsultaReciboEvento1000")
        ok, erro = valido(recibos, "retornoRecibosChaveEvento-v1_05_01.xsd")
        self.assertTrue(ok, erro)
        self.assertIn(f'<evento id="{eventos[0][0]}">', recibos)
        self.assertEqual((pedidos()[-1]["valido"], pedidos()[-1]["parametros"]["tipoEvento"]), (True, "1000"))
        # Fields outside the WSDL's types are recorded, and answered as the service does.
        pedido = envelope("ConsultaReciboEvento1000", f"<v1:tpInsc>1</v1:tpInsc><v1:nrInsc>{CNPJ[:8]}</v1:nrInsc>")
        codigo, corpo, _ = soap(CONSULTAS, SPED + "ConsultasReinf/ConsultaReciboEvento1000", pedido)
        self.assertEqual(codigo, 200, corpo)
        self.assertFalse(pedidos()[-1]["valido"])
        self.assertIn("tipoEvento", pedidos()[-1]["erro"])

    def test_refused_requests(self):
        bom = evento("evtInfoContri", "v2_01_02")
        ident, xml = evento("evtInfoContri", "v2_01_02")
        adulterado = (ident, xml.replace("<tpAmb>2</tpAmb>", "<tpAmb>1</tpAmb>"))
        # A bad signature is the event's refusal, in a return still valid.
        protocolo = self.enviar_rest([bom, adulterado])
        self.assertEqual(pedidos()[-1]["assinaturas"], [True, False])
        _, corpo, _ = pedir("GET", "/consulta/lotes/" + protocolo)
        self.julgar_eventos(corpo, ["evtTotal", "evtTotal"])
        self.assertEqual(re.findall(r"<codResp>(\w+)</codResp>", corpo), ["MS0010"])

        casos = [
            # (what, request, HTTP code, text in the answer, schema of the answer)
            ("lote REST fora do schema", lambda: pedir("POST", "/recepcao/lotes", lote_rest([bom]).replace(
                "<tpInsc>1</tpInsc>", "<tpInsc>7</tpInsc>", 1), {"Content-Type": "application/xml"}),
             422, "<codigo>MS0024</codigo>", "retornoLoteEventosAssincrono-v1_00_00.xsd"),
            ("eventos 1.x por REST", lambda: pedir("POST", "/recepcao/lotes", lote_rest(
                [evento("evtInfoContri", "v1_05_01")]), {"Content-Type": "application/xml"}),
             422, "<codigo>MS0030</codigo>", "retornoLoteEventosAssincrono-v1_00_00.xsd"),
            ("protocolo desconhecido", lambda: pedir("GET", "/consulta/lotes/1.8.202612.9999999999999999"),
             404, "<cdResposta>99</cdResposta>", "retornoLoteEventosAssincrono-v1_00_00.xsd"),
            ("SOAPAction de outra operacao", lambda: soap("/WsREINF/RecepcaoLoteReinf.svc",
                                                          SPED + "RecepcaoLoteReinf/Outra", lote_soap([bom])),
             400, "requisicao invalida", None),
            ("consulta SOAP de outro servico", lambda: soap(
                "/WsREINF/RecepcaoLoteReinf.svc", SPED + "ConsultasReinf/ConsultaReciboEvento1000",
                envelope("ConsultaReciboEvento1000", "<v1:tpInsc>1</v1:tpInsc>")), 400, "requisicao invalida", None),
            ("sem certificado do cliente", lambda: pedir("GET", "/consulta/lotes/" + protocolo, porta=2,
                                                         certificado=False), 403, "certificado", None),
        ]
        for nome, fazer, codigo_esperado, trecho, esquema in casos:
            with self.subTest(nome):
                codigo, corpo, _ = fazer()
                self.assertEqual(codigo, codigo_esperado, corpo)
                self.assertIn(trecho, corpo)
                if esquema:
                    ok, erro = valido(corpo, esquema)
                    self.assertTrue(ok, erro)
        self.assertEqual(pedir("GET", "/consulta/lotes/" + protocolo, porta=2)[0], 200)

    def test_faults_on_request(self):
        bom = evento("evtInfoContri", "v2_01_02")
        protocolo = self.enviar_rest([bom])
        ms0030 = [">MS0030</", "em desconformidade com o esquema XSD. O namespace", "informado no documento XML",
                  "um namespace reconhecido"]
        rest = lambda: pedir("POST", "/recepcao/lotes", lote_rest([bom]), {"Content-Type": "application/xml"})
        consulta = lambda: pedir("GET", "/consulta/lotes/" + protocolo)
        fechamento = lambda: soap("/WsREINFConsultas/ConsultasReinf.svc",
                                  SPED + "ConsultasReinf/ConsultaResultadoFechamento2099",
                                  envelope("ConsultaResultadoFechamento2099",
                                           f"<v1:tpInsc>1</v1:tpInsc><v1:nrInsc>{CNPJ[:8]}</v1:nrInsc>"
                                           f"<v1:numeroProtocoloFechamento>1</v1:numeroProtocoloFechamento>"))
        lote = lambda: soap("/WsREINF/RecepcaoLoteReinf.svc", SPED + "RecepcaoLoteReinf/ReceberLoteEventos",
                            lote_soap([evento("evtInfoContri", "v1_05_01")]))
        casos = [
            # (service key, mode, request, HTTP code, texts in the answer, schema of the answer or of its result)
            ("recepcao/lotes", "http422", rest, 422, ["<codigo>MS0024</codigo>"],
             "retornoLoteEventosAssincrono-v1_00_00.xsd"),
            ("recepcao/lotes", "MS0030", rest, 422, ms0030, "retornoLoteEventosAssincrono-v1_00_00.xsd"),
            ("consulta/lotes", "MS0030", consulta, 200, ["<codResp>MS0030</codResp>"] + ms0030[1:],
             "retornoLoteEventosAssincrono-v1_00_00.xsd"),
            ("recepcaolotereinf.svc", "MS0030", lote, 200, ms0030, "retornoLoteEventos-v1_05_01.xsd"),
            ("consultasreinf.svc", "MS0030", fechamento, 200, ["<codResp>MS0030</codResp>"] + ms0030[1:],
             "evtTotalConsolid-v1_05_01.xsd"),
            ("recepcaolotereinf.svc", "http422", lote, 422, ["<codigo>MS0024</codigo>"],
             "retornoLoteEventos-v1_05_01.xsd"),
            ("recepcao/lotes", "http500", rest, 500, [], None),
            ("recepcaolotereinf.svc", "http500", lote, 500, ["<faultcode>"], None),
            ("consulta/lotes", "vazio", consulta, 200, [], None),
            ("consulta/reciboevento", "vazio",
             lambda: pedir("GET", "/consulta/reciboevento/R1000/1/" + CNPJ[:8]), 200, [], None),
            ("consulta/lotes", "quebrado", consulta, 200, ["<Reinf"], None),
            ("recepcaolotereinf.svc", "quebrado", lote, 200, ["<s:Envelope"], None),
        ]
        for chave, modo, fazer, codigo_esperado, trechos, esquema in casos:
            with self.subTest(chave=chave, modo=modo):
                falhas({chave: {"modo": modo}})
                codigo, corpo, _ = fazer()
                self.assertEqual(codigo, codigo_esperado, corpo[:300])
                for trecho in trechos:
                    self.assertIn(trecho, corpo)
                if esquema:
                    soap_result = re.search(r"<(\w+)Result>(.*)</\1Result>", corpo, re.S)
                    texto = soap_result.group(2) if soap_result else corpo
                    ok, erro = valido(texto, esquema)
                    self.assertTrue(ok, erro)
                    if "<evento" in texto:
                        self.julgar_eventos(texto, [d[0] for d in documentos(texto)])
                if modo == "vazio":
                    self.assertEqual(corpo, "")
                if modo == "quebrado":
                    self.assertNotEqual(rodar(["xmllint", "--noout", arquivo(corpo)]).returncode, 0)
                self.assertEqual(pedidos()[-1]["servico"], chave)

    def test_pending_consults_before_the_processed_answer(self):
        protocolo = self.enviar_rest([evento("evtRetPF", "v2_01_02")])
        falhas({"consulta/lotes": {"pendentes": 2}})
        respostas = [pedir("GET", "/consulta/lotes/" + protocolo)[1] for _ in range(3)]
        self.assertEqual([re.search(r"<cdResposta>(\d+)<", r).group(1) for r in respostas], ["1", "1", "2"])
        for r in respostas:
            ok, erro = valido(r, "retornoLoteEventosAssincrono-v1_00_00.xsd")
            self.assertTrue(ok, erro)
        self.julgar_eventos(respostas[-1], ["evtRet"])


def preparar():
    global PASTA, PROCESSO
    PASTA = tempfile.mkdtemp(prefix="vero-reinf-")
    with open(os.path.join(PASTA, "servidor.ext"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n")
    ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
    ac = " -days 2 -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign"
    comandos = (
        f"openssl req -x509 {ec} -keyout ac.key -out ac.crt -subj '/CN=AC Teste Reinf'{ac}",
        f"openssl req -x509 {ec} -keyout outra.key -out outra.crt -subj '/CN=Outra AC'{ac}",
        f"openssl req {ec} -keyout servidor.key -out servidor.csr -subj '/CN=127.0.0.1'",
        "openssl x509 -req -in servidor.csr -CA ac.crt -CAkey ac.key -CAcreateserial -out servidor.crt -days 2 "
        "-extfile servidor.ext",
        f"openssl req {ec} -keyout errado.key -out errado.csr -subj '/CN=127.0.0.1'",
        "openssl x509 -req -in errado.csr -CA outra.crt -CAkey outra.key -CAcreateserial -out errado.crt -days 2 "
        "-extfile servidor.ext",
        f"openssl pkcs12 -in '{PFX}' -passin pass:{SENHA} -nokeys -clcerts -out clientes.pem",
        f"openssl pkcs12 -in '{PFX}' -passin pass:{SENHA} -nokeys -clcerts -out cliente.crt",
        f"openssl pkcs12 -in '{PFX}' -passin pass:{SENHA} -nocerts -nodes -out cliente.key",
    )
    for c in comandos:
        r = subprocess.run(c, shell=True, cwd=PASTA, capture_output=True)
        if r.returncode != 0:
            raise RuntimeError(c + ": " + r.stderr.decode())
    PROCESSO = subprocess.Popen([sys.executable, os.path.join(AQUI, "servidor_sefaz.py"), PASTA,
                                 os.path.join(RAIZ, "testdata", "xsd-nfe", "nfephp-org+sped-nfe", "schemes",
                                              "PL_009_V4")],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    prazo = time.monotonic() + 60
    linha = b""
    while not linha.endswith(b"\n"):
        restante = prazo - time.monotonic()
        if restante <= 0 or PROCESSO.poll() is not None:
            raise RuntimeError("stand-in did not start: " + (PROCESSO.stderr.read().decode()
                                                             if PROCESSO.poll() is not None else "no ports"))
        if select.select([PROCESSO.stdout], [], [], restante)[0]:
            linha += os.read(PROCESSO.stdout.fileno(), 1)
    PORTAS.extend(int(p) for p in linha.split()[1:])


def encerrar():
    if PROCESSO:
        PROCESSO.stdin.close()
        try:
            PROCESSO.wait(timeout=30)
        except subprocess.TimeoutExpired:
            PROCESSO.kill()
            PROCESSO.wait()
    if PASTA:
        shutil.rmtree(PASTA, ignore_errors=True)


if __name__ == "__main__":
    preparar()
    try:
        programa = unittest.main(exit=False, verbosity=2)
        codigo = 0 if programa.result.wasSuccessful() else 1
    finally:
        encerrar()
    sys.exit(codigo)
