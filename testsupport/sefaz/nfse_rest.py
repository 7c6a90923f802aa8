"""The REST twin of nfse_wsdl.py for the providers that post JSON (or XML
without SOAP), under /nfse/rest/<row>/<operation path>.

A row of ROTAS lists its operations, each with its HTTP method, path under
the row, content type, authentication and body form, plus the row's
credentials, the schema of the messages (an operation's own "xsd" before
the row's), the signed elements (an operation's "sem_conferir_assinaturas":
none checked) and the
folder of reply fixtures (testdata/nfse-rest/<row>/<operation>.json):

- authentication "bearer" (Authorization: Bearer <token>), "basic"
  (Authorization: Basic of user:password), "token" (the row's header named
  "cabecalho_token" holding the token, an operation's own "token" before
  the row's), "corpo" (the body's "usuario" and "senha" fields) or ""
  (none); a row's "cabecalhos" are headers every request must carry with
  those values, and the values of its "registrar" headers go to the log;
- body form "json" (the JSON object itself, with the operation's "campos"),
  "nenhum" (no body read: a GET whose request is its path),
  "xml" (the message is the JSON field "mensagem" names, as text),
  "gzip_base64" (that field holds the message gzipped and in Base64),
  "lote_gzip_base64" (that field is an array of messages, each gzipped and
  in Base64, each judged; operations sharing a path are told apart by the
  root of the first), "xml_puro" (the body is the message),
  "json_lista" (a JSON array of objects, the operation's "campos" in the
  first) or "base64_json" (the body is a JSON object in Base64, with the
  operation's "campos"; the object decoded goes to the log as "json").

A request is refused as the REST services answer, with a JSON error
{"erros": [{"codigo": ..., "mensagem": ...}]} (a row's "forma_erro"
"message": {"message": ...}): 404 for a path of no
operation, 405 for another method, 415 for another content type, 401 for
missing or wrong credentials, 400 for a body that is not the form's (not
JSON, fields missing, the message not XML), 422 for a message outside its
schema or with a signature that fails. A request that passes is answered
with the operation's fixture as application/json. Faults on request:
PASTA/nfse_rest_falhas.json maps an operation to {"modo": "vazio" |
"http500" | "fault" (a 500 JSON error) | "html" | "texto" | "resposta"
(the row's fixture named by "arquivo" instead, under the HTTP status
"http" when given)}. A fixture is a .json file, a .xml one answered as
application/xml, a .txt one as text/plain, or a .pdf one sent as it is;
operations that share a
path may name the local name of the body's root ("elemento"), or the query
parameters the request must carry ("parametros"; one missing is a 400).
Every request
is appended to PASTA/nfse_rest.jsonl: path, row, operation, method,
content type, the unwrapped message with its verdicts, the refusal.
"""

import base64
import gzip
import json
import os
import subprocess
import sys
import threading
import urllib.parse
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum_dfe  # noqa: E402
import nfse_wsdl  # noqa: E402

PREFIXO = "/nfse/rest/"

ABRASF202 = os.path.join(nfse_wsdl.MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd")

# row -> its operations and what they share. A provider joins with one row.
ROTAS = {
    # The JSON body of user, password and XML message (TVozuNFSeXWebserviceRest2),
    # an ABRASF 2.02 batch inside.
    "xml_usuario_senha": {
        "operacoes": {
            "RecepcionarLoteRps": {"metodo": "POST", "caminho": "", "tipo": "application/json",
                                   "autenticacao": "corpo", "forma": "xml", "mensagem": "xml",
                                   "campos": ["xml", "usuario", "senha"]},
        },
        "usuario": "usuario.teste", "senha": "senha.teste",
        "xsd": ABRASF202,
        "assinados": nfse_wsdl.ROTAS["abrasf202"]["assinados"],
        "respostas": os.path.join("nfse-rest", "xml_usuario_senha"),
    },
    # SpeedGov's own API for the national model: the signed DPS and event
    # request as the body itself (the event under a JSON content type), the
    # DPS queried by a batch protocol in the path (this one's).
    "speedgov_api": {
        "operacoes": {
            "GerarNfse": {"metodo": "POST", "caminho": "v101", "tipo": "application/xml", "forma": "xml_puro",
                          "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "DPS_v1.01.xsd")},
            # A GET goes without a body, so without a content type.
            "ConsultarProtocolo": {"metodo": "GET", "caminho": "v101/protocolo/SG202612290001",
                                   "tipo": "", "forma": "nenhum"},
            "EnviarEvento": {"metodo": "POST", "caminho": "eventos", "tipo": "application/json", "forma": "xml_puro",
                             "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "pedRegEvento_v1.01.xsd")},
        },
        "assinados": [("http://www.sped.fazenda.gov.br/nfse", "infDPS"),
                      ("http://www.sped.fazenda.gov.br/nfse", "infPedReg")],
        "respostas": os.path.join("nfse-rest", "speedgov_api"),
    },
    # Elmar: the bare batch at a path of the user and the CNPJ, a bearer
    # token; the later requests keep that path and carry the standard
    # ABRASF 2 request wrapper as the body, told apart by its root.
    "elmar": {
        "operacoes": {
            nome: {"metodo": "POST", "caminho": "usuario.elmar/api/Rps/Xml/11.222.333%2F0001-81",
                   "tipo": "application/xml", "autenticacao": "bearer", "forma": "xml_puro", "elemento": raiz}
            for nome, raiz in (("RecepcionarLoteRps", "LoteRps"), ("ConsultarLoteRps", "ConsultarLoteRpsRequest"),
                               ("ConsultarNfsePorRps", "ConsultarNfsePorRpsRequest"),
                               ("CancelarNfse", "CancelarNfseRequest"))
        },
        "token": "chave-elmar",
        "respostas": os.path.join("nfse-rest", "elmar"),
    },
    # ABase's own API for the national model: the signed DPS and event
    # request as the body itself, the batch and the DPS queried by GET
    # paths (this protocol's and this DPS number's), a bearer access key.
    "abase_api": {
        "operacoes": {
            "RecepcionarDps": {"metodo": "POST", "caminho": "recepcionardps", "tipo": "application/xml",
                               "autenticacao": "bearer", "forma": "xml_puro",
                               "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "DPS_v1.01.xsd")},
            "ConsultarLoteDps": {"metodo": "GET", "caminho": "consultarlotedps/77", "tipo": "",
                                 "autenticacao": "bearer", "forma": "nenhum"},
            "ConsultarNfseDps": {"metodo": "GET", "caminho": "consultarnfsedps/46", "tipo": "",
                                 "autenticacao": "bearer", "forma": "nenhum"},
            "CancelarNfse": {"metodo": "POST", "caminho": "CancelarNfse", "tipo": "application/xml",
                             "autenticacao": "bearer", "forma": "xml_puro",
                             "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "pedRegEvento_v1.01.xsd")},
        },
        "token": "AcessoQ8\"&<",
        "assinados": [("http://www.sped.fazenda.gov.br/nfse", "infDPS"),
                      ("http://www.sped.fazenda.gov.br/nfse", "infPedReg")],
        "respostas": os.path.join("nfse-rest", "abase_api"),
    },
    # Centi: the JSON object of the message, the user and the password
    # (the test's), one path per service; ABRASF 2.02 messages in the Centi
    # schema's namespace.
    "centi": {
        "operacoes": {
            nome: {"metodo": "POST", "caminho": nome, "tipo": "application/json", "autenticacao": "corpo",
                   "forma": "xml", "mensagem": "xml", "campos": ["xml", "usuario", "senha"]}
            for nome in ("GerarNfse", "ConsultarNfseRps", "CancelarNfse")
        },
        "usuario": "usuario", "senha": "SenhaQ9\"&<",
        # The Centi schema with the NBS code its RPS carries (testdata/README.md).
        "xsd": os.path.join("nfse-rest", "centi", "esquema", "nfse.xsd"),
        # Its RPS carries the Id the signature refers to.
        "assinados": [("http://www.centi.com.br/files/nfse.xsd", e) for e in ("Rps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-rest", "centi"),
    },
}

# HM2: JSON bodies posted to one address per service (each with
# "?sys=TRB", which the route does not read), the signed ABRASF 2.03 batch
# as the text of "xml", its signatures verified. No schema judges it: no
# ABRASF 2.03 one is in testdata/, the 2.02 one refuses the 2.03 elements
# and the 2.04 one declares no namespace.
ROTAS["hm2"] = {
    "operacoes": {
        "RecepcionarLoteRps": {"metodo": "POST", "caminho": "lote", "tipo": "application/json", "forma": "xml",
                               "mensagem": "xml", "campos": ["xml"]},
        "ConsultarNfsePorRps": {"metodo": "POST", "caminho": "rps", "tipo": "application/json",
                                "campos": ["numeroRPS"]},
        "ConsultarNfseServicoPrestado": {"metodo": "POST", "caminho": "prestado", "tipo": "application/json",
                                         "campos": ["itemlistaservico", "datainicial", "datafinal"]},
        "CancelarNfse": {"metodo": "POST", "caminho": "cancelar", "tipo": "application/json",
                         "campos": ["numeronotacancelamento", "motivocancelamento", "descricaocancelamento"]},
    },
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", "InfDeclaracaoPrestacaoServico")],
    "respostas": os.path.join("nfse-rest", "hm2"),
}

# SigCorp's DANFSe: a GET of "/danfse/<key>" (this key's) without a body,
# answered by the PDF or by a JSON message list.
ROTAS["sigcorp_danfse"] = {
    "operacoes": {
        "ObterDANFSE": {"metodo": "GET", "caminho": "danfse/31062001122233300018100000000000034524050000000001",
                        "tipo": "", "forma": "nenhum"},
    },
    "respostas": os.path.join("nfse-rest", "sigcorp_danfse"),
}

# PublicSoft: the bare ABRASF message at one path per service, the city
# code (the test's password) and a token in headers. The token request
# carries the access key and is answered with the token as plain text;
# every other request must carry that token. The queries and the
# cancellation are judged by the system's schema; the emission messages
# not: its RPS carries an Id element that schema predates (and the unit
# message has no namespace, the synchronous batch no element there). The
# unit message's RPS, signed in the ABRASF namespace, travels without it:
# its signature is not checked.
_PUBLICSOFT_XSD = os.path.join(nfse_wsdl.MUNICIPAL, "schemas", "NFSe", "PUBLIC_SOFT", "nfse.xsd")
ROTAS["publicsoft"] = {
    "operacoes": {
        **{nome: {"metodo": "POST", "caminho": "api/" + caminho, "tipo": "application/xml",
                  "autenticacao": "token", "forma": "xml_puro", **({"xsd": _PUBLICSOFT_XSD} if julgar else {}),
                  **({"sem_conferir_assinaturas": True} if nome == "GerarNfse" else {})}
           for nome, caminho, julgar in (
               ("RecepcionarLoteRps", "enviar-lote-rps-envio", False),
               ("RecepcionarLoteRpsSincrono", "enviar-lote-rps-sincrono-envio", False),
               ("GerarNfse", "gerar-nfse-envio", False),
               ("ConsultarLoteRps", "consultar-lote-rps-envio", True),
               ("ConsultarNfsePorRps", "consultar-nfse-rps-envio", True),
               ("ConsultarNfseServicoPrestado", "consultar-nfse-servico-prestado-envio", True),
               ("CancelarNfse", "cancelar-nfse-envio", True))},
        # (no body, so no content type)
        "GerarToken": {"metodo": "POST", "caminho": "api/gerar-token", "tipo": "",
                       "autenticacao": "token", "forma": "nenhum", "token": "AcessoQ8\"&<"},
    },
    "cabecalho_token": "token",
    "token": "TokenEmitido9",
    "cabecalhos": {"codigoCidade": "SenhaQ9\"&<"},
    "registrar": ["codigoCidade", "token", "producao", "Authorization"],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in ("InfDeclaracaoPrestacaoServico",
                                                                     "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-rest", "publicsoft"),
}
# SigISSWeb: the login's JSON, then the token as it came in
# "Authorization" of the RPS posted as XML, the RPS query and the
# cancellation as GET paths of their values (these ones', the reason's
# blanks and "/" encoded).
ROTAS["sigissweb"] = {
    "operacoes": {
        "Login": {"metodo": "POST", "caminho": "rest/login", "tipo": "application/json",
                  "campos": ["login", "senha"]},
        "Emitir": {"metodo": "POST", "caminho": "rest/nfes", "tipo": "text/xml", "autenticacao": "token",
                   "forma": "xml_puro"},
        "ConsultarRps": {"metodo": "GET", "caminho": "rest/nfes/pegaxml/17/serierps/A1", "tipo": "",
                         "autenticacao": "token", "forma": "nenhum"},
        "Cancelar": {"metodo": "GET", "caminho": "rest/nfes/cancela/4412/serie/U/motivo/Valor%20errado%2Fdobrado",
                     "tipo": "", "autenticacao": "token", "forma": "nenhum"},
    },
    "cabecalho_token": "Authorization", "token": "Bearer eyJ.sig-77&q",
    "registrar": ["Authorization"],
    "respostas": os.path.join("nfse-rest", "sigissweb"),
}

# XTRTecnologia: the RPS JSON and the cancellation object posted, the two
# queries GETs with their number in the query string, every request with
# the issuer's authorization key alone in "Authorization".
ROTAS["xtr"] = {
    "operacoes": {
        "GerarNfse": {"metodo": "POST", "caminho": "gerar", "tipo": "application/json", "autenticacao": "token"},
        "ConsultarNfsePorRps": {"metodo": "GET", "caminho": "consultar", "tipo": "", "autenticacao": "token",
                                "forma": "nenhum", "parametros": ["NumeroRps"]},
        "ConsultarNfse": {"metodo": "GET", "caminho": "consultar", "tipo": "", "autenticacao": "token",
                          "forma": "nenhum", "parametros": ["NumeroNfse"]},
        "CancelarNfse": {"metodo": "POST", "caminho": "cancelar", "tipo": "application/json",
                         "autenticacao": "token", "campos": ["DadosNota"]},
    },
    "cabecalho_token": "Authorization",
    "token": "Chave-XTR-9",
    "respostas": os.path.join("nfse-rest", "xtr"),
}

# ISSMap: plain XML posted to a path of the city's code (its enciphered
# fields judged by the tests), the RPS and link queries as GETs of path
# segments (the city 123, this CNPJ, this taker and RPS 15).
_ISSMAP_CNPJ = "11.222.333%2F0001-81"
ROTAS["issmap"] = {
    "operacoes": {
        "Enviar": {"metodo": "POST", "caminho": "novo/enviar/123", "tipo": "application/xml", "forma": "xml_puro"},
        "EnviarTeste": {"metodo": "POST", "caminho": "teste/enviar/123", "tipo": "application/xml",
                        "forma": "xml_puro"},
        "Consulta": {"metodo": "GET", "caminho": f"consulta/123/{_ISSMAP_CNPJ}/44555666000199/15", "tipo": "",
                     "forma": "nenhum"},
        "QRCode": {"metodo": "GET", "caminho": f"QRCode/123/{_ISSMAP_CNPJ}/15", "tipo": "", "forma": "nenhum"},
        "Cancela": {"metodo": "POST", "caminho": "cancela/123", "tipo": "application/xml", "forma": "xml_puro"},
    },
    "respostas": os.path.join("nfse-rest", "issmap"),
}

# Prescon: its SOAP 1.1 operations each at an address of its own (the
# envelope recorded whole, answered by an envelope fixture), the NFS-e
# document a GET by verification code.
ROTAS["prescon"] = {
    "operacoes": {
        **{nome: {"metodo": "POST", "caminho": caminho, "tipo": "text/xml", "forma": "xml_puro"}
           for nome, caminho in (("setInvoice", "invoice"), ("getNextInvoice", "next"),
                                 ("setCancelNfeOnly", "cancel"), ("getToken", "token"))},
        "nfse": {"metodo": "GET", "caminho": "nfse", "tipo": "", "forma": "nenhum", "parametros": ["codigo", "nome"]},
    },
    "respostas": os.path.join("nfse-rest", "prescon"),
}

# ISSLencois: its two SOAP 1.2 operations each at an address of its own,
# the envelope recorded whole with its content type (the action in it).
ROTAS["isslencois"] = {
    "operacoes": {
        nome: {"metodo": "POST", "caminho": caminho, "tipo": "application/soap+xml", "forma": "xml_puro"}
        for nome, caminho in (("GerarNotaFiscal", "gerar"), ("CancelarNotaFiscal", "cancelar"))
    },
    "registrar": ["Content-Type"],
    "respostas": os.path.join("nfse-rest", "isslencois"),
}

# ---- Pronim, SilTecnologia, SimplISS, Tiplan and WebISS ----
# Pronim's own API for the national model: the lot of DPS and the event
# request, each packed (gzip, Base64) as an entry of "loteXmlGZipB64",
# posted to one path and told apart by the root of the first; the DPS (of
# this issuer, series and number), the NFS-e and its events queried by GET
# (this key's). The DPS are judged by the national schema, each entry's
# signature verified; the system's event request, without the national
# request number, by its signature alone.
_NACIONAL = "http://www.sped.fazenda.gov.br/nfse"
_CHAVE_PRONIM = "23140031100006672992383000000000004625120025708585"
ROTAS["pronim_api"] = {
    "operacoes": {
        "EnviarLote": {"metodo": "POST", "caminho": "EnviarSincrono", "tipo": "application/json",
                       "forma": "lote_gzip_base64", "mensagem": "loteXmlGZipB64", "campos": ["loteXmlGZipB64"],
                       "elemento": "DPS",
                       "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "DPS_v1.01.xsd")},
        "EnviarEvento": {"metodo": "POST", "caminho": "EnviarSincrono", "tipo": "application/json",
                         "forma": "lote_gzip_base64", "mensagem": "loteXmlGZipB64", "campos": ["loteXmlGZipB64"],
                         "elemento": "pedRegEvento"},
        "ConsultarDPS": {"metodo": "GET", "caminho": "ConsultarDPS/06157250000116/1/46", "tipo": "", "forma": "nenhum"},
        "ConsultarNFSe": {"metodo": "GET", "caminho": "ConsultarNFSe/" + _CHAVE_PRONIM, "tipo": "", "forma": "nenhum"},
        "ConsultarEventos": {"metodo": "GET", "caminho": "ConsultarEventos/" + _CHAVE_PRONIM, "tipo": "",
                             "forma": "nenhum"},
    },
    "assinados": [(_NACIONAL, "infDPS"), (_NACIONAL, "infPedReg")],
    "respostas": os.path.join("nfse-rest", "pronim_api"),
}

# Tiplan's own API: the DPS packed in "dpsXmlGZipB64" posted to the
# operation's address itself (the row's root), the event request in
# "pedidoRegistroEventoXmlGZipB64" to the event's ("eventos"), the DPS
# queried by GET of its number (this one's); both judged by the national
# schemas and xmlsec1.
ROTAS["tiplan_api"] = {
    "operacoes": {
        "GerarNfse": {"metodo": "POST", "caminho": "", "tipo": "application/json", "forma": "gzip_base64",
                      "mensagem": "dpsXmlGZipB64", "campos": ["dpsXmlGZipB64"],
                      "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "DPS_v1.01.xsd")},
        "EnviarEvento": {"metodo": "POST", "caminho": "eventos", "tipo": "application/json", "forma": "gzip_base64",
                         "mensagem": "pedidoRegistroEventoXmlGZipB64", "campos": ["pedidoRegistroEventoXmlGZipB64"],
                         "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "pedRegEvento_v1.01.xsd")},
        "ConsultarDps": {"metodo": "GET", "caminho": "46", "tipo": "", "forma": "nenhum"},
    },
    "assinados": [(_NACIONAL, "infDPS"), (_NACIONAL, "infPedReg")],
    "respostas": os.path.join("nfse-rest", "tiplan_api"),
}

# SimplISS's own API: the national emission and event paths (this key's),
# each packed in its member; the DPS judged by the national schema, both
# signatures verified (the system's event request, without the national
# request number, by its signature alone).
ROTAS["simpliss_api"] = {
    "operacoes": {
        "GerarNfse": {"metodo": "POST", "caminho": "nfse", "tipo": "application/json", "forma": "gzip_base64",
                      "mensagem": "dpsXmlGZipB64", "campos": ["dpsXmlGZipB64"],
                      "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2", "DPS_v1.01.xsd")},
        "EnviarEvento": {"metodo": "POST", "caminho": "nfse/" + _CHAVE_PRONIM + "/eventos", "tipo": "application/json",
                         "forma": "gzip_base64", "mensagem": "pedidoRegistroEventoXmlGZipB64",
                         "campos": ["pedidoRegistroEventoXmlGZipB64"]},
    },
    "assinados": [(_NACIONAL, "infDPS"), (_NACIONAL, "infPedReg")],
    "respostas": os.path.join("nfse-rest", "simpliss_api"),
}

PASTA = ""
TRAVA = threading.Lock()

# SoftPlan: the password grant with every credential in the query (a
# password with "&", blank and quote percent-encoded) and the client's
# identifier and secret in Basic, nothing else; the XML documents as the
# bodies under the token it hands out; the note's query by number in JSON
# and its XML fetched by identifier.
_SOFTPLAN_XML = {"metodo": "POST", "tipo": "application/xml", "autenticacao": "bearer", "forma": "xml_puro"}
ROTAS["softplan"] = {
    "operacoes": {
        # (no body, so no content type)
        "GerarToken": {"metodo": "POST", "caminho": "autenticacao/oauth/token",
                       "tipo": "", "forma": "nenhum", "autenticacao": "basic",
                       "usuario": "AcessoQ8\"&<", "senha": "FraseQ6\"&<",
                       "consulta": {"grant_type": "password", "username": "usuario", "password": "Senha Q9\"&<",
                                    "client_id": "AcessoQ8\"&<", "client_secret": "FraseQ6\"&<"},
                       "sem_cabecalhos": ["Connection"]},
        "GerarNfse": {**_SOFTPLAN_XML, "caminho": "processamento/notas/processa"},
        "CancelarNfse": {**_SOFTPLAN_XML, "caminho": "cancelamento/notas/cancela"},
        "SubstituirNfse": {**_SOFTPLAN_XML, "caminho": "processamento/notas/processa-substituta"},
        "ConsultarNfse": {"metodo": "GET", "caminho": "consultas/notas/numero/3021", "tipo": "",
                          "autenticacao": "bearer", "forma": "nenhum"},
        "ConsultarDFe": {"metodo": "GET", "caminho": "consultas/notas/xml/77/123456", "tipo": "",
                         "autenticacao": "bearer", "forma": "nenhum"},
    },
    "token": "TokenSoftPlan7",
    "registrar": ["Authorization", "Connection", "Accept"],
    "assinados": [("", "xmlProcessamentoNfpse"), ("", "xmlCancelamentoNfpse"), ("", "xmlProcessamentoNfpseSubstituta")],
    "respostas": os.path.join("nfse-rest", "softplan"),
}

# Bauhaus: the RPS JSON, the cancellation and the substitution objects
# posted, the two queries GETs with their number in the query string,
# every request with the issuer's authorization key (the test's) alone in
# "Authorization".
ROTAS["bauhaus"] = {
    "operacoes": {
        "GerarNfse": {"metodo": "POST", "caminho": "gerar", "tipo": "application/json", "autenticacao": "token",
                      "campos": ["DadosNota"]},
        "ConsultarNfsePorRps": {"metodo": "GET", "caminho": "consultar", "tipo": "", "autenticacao": "token",
                                "forma": "nenhum", "parametros": ["NumeroRps"]},
        "ConsultarNfse": {"metodo": "GET", "caminho": "consultar", "tipo": "", "autenticacao": "token",
                          "forma": "nenhum", "parametros": ["NumeroNfse"]},
        "CancelarNfse": {"metodo": "POST", "caminho": "cancelar", "tipo": "application/json",
                         "autenticacao": "token", "campos": ["DadosNota"]},
        "SubstituirNfse": {"metodo": "POST", "caminho": "substituir", "tipo": "application/json",
                           "autenticacao": "token", "campos": ["DadosNota"]},
    },
    "cabecalho_token": "Authorization",
    "token": "AutorizQ7\"&<",
    "respostas": os.path.join("nfse-rest", "bauhaus"),
}

# eISS: the token request (no Authorization, the access key in its JSON)
# answered with the token as plain text; the import of the notes, a JSON
# object in Base64 under the bearer of that token. Refusals come as the
# service's {"message": ...}.
ROTAS["eiss"] = {
    "operacoes": {
        "GerarToken": {"metodo": "POST", "caminho": "Api/Integracao/Token", "tipo": "application/json",
                       "campos": ["AccessKey", "Documento", "CodigoCidade"], "sem_cabecalhos": ["Authorization"]},
        "RecepcionarLoteRps": {"metodo": "POST", "caminho": "Api/Importacao/NotaFiscal/Prestador",
                               "tipo": "application/json", "autenticacao": "bearer", "forma": "base64_json",
                               "campos": ["Notas"]},
    },
    "token": "TokenEISS-5",
    "forma_erro": "message",
    "registrar": ["Authorization", "Connection", "Accept"],
    "respostas": os.path.join("nfse-rest", "eiss"),
}

# Giap: plain XML posted to one address per service, every request with
# the registration (the test's, as configured), a hyphen and the
# authorization key in "Authorization" and the key alone in
# "postman-token".
ROTAS["giap"] = {
    "operacoes": {
        nome: {"metodo": "POST", "caminho": caminho, "tipo": "application/xml", "forma": "xml_puro"}
        for nome, caminho in (("RecepcionarLoteRps", "enviar"), ("ConsultarNfsePorRps", "consultar"),
                              ("CancelarNfse", "cancelar"))
    },
    "cabecalhos": {"Authorization": "77.88-AutorizQ7\"&<", "postman-token": "AutorizQ7\"&<"},
    "registrar": ["Authorization", "postman-token"],
    "respostas": os.path.join("nfse-rest", "giap"),
}
# The same for the monitor's issuer of the black-box tests (registration
# 12345).
ROTAS["giap_12345"] = {**ROTAS["giap"],
                       "cabecalhos": {"Authorization": "12345-AutorizQ7\"&<", "postman-token": "AutorizQ7\"&<"}}

# Giap 1.01: the same addresses and headers; the batch is a signed ABRASF
# 1.00 message under the system's namespaces, judged by the ABRASF schema
# read in its namespace (and under its spelling of the building-site
# group), its signature checked over the text as sent.
_NS_GIAP101 = "http://www.giap.com.br/"
_NS_ABRASF1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"
ROTAS["giap101"] = {
    **ROTAS["giap"],
    "operacoes": {
        **ROTAS["giap"]["operacoes"],
        "RecepcionarLoteRps": {**ROTAS["giap"]["operacoes"]["RecepcionarLoteRps"],
                               "xsd": os.path.join(nfse_wsdl.MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse.xsd")},
    },
    "trocas_esquema": [(_NS_GIAP101 + a, _NS_ABRASF1) for a in ("servico_enviar_lote_rps_envio_v03.xsd",
                                                                "tipos_v03.xsd")] + [
        ("ConstrucaoCivil>", "ContrucaoCivil>"), (' Id="', ' id="')],
    "assinados": [(_NS_GIAP101 + "servico_enviar_lote_rps_envio_v03.xsd", "LoteRps")],
    "respostas": os.path.join("nfse-rest", "giap101"),
}
ROTAS["giap101_12345"] = {**ROTAS["giap101"], "cabecalhos": ROTAS["giap_12345"]["cabecalhos"]}


# Agili: the plain XML message posted as the body, one address per
# service, told apart by its root too; every message judged by the
# schema written for these tests from the system's message tables (the
# RPS content inside it left free), no client certificate, no signature.
_AGILI_XSD = os.path.join("nfse-rest", "agili", "esquema", "nfse_v_1.00.xsd")
ROTAS["agili"] = {
    "operacoes": {
        nome: {"metodo": "POST", "caminho": caminho, "tipo": "application/xml", "forma": "xml_puro",
               "elemento": raiz, "xsd": _AGILI_XSD}
        for nome, caminho, raiz in (
            ("RecepcionarLoteRps", "lote", "EnviarLoteRpsEnvio"),
            ("GerarNfse", "gerar", "GerarNfseEnvio"),
            ("ConsultarLoteRps", "consultarlote", "ConsultarLoteRpsEnvio"),
            ("ConsultarNfsePorRps", "consultarrps", "ConsultarNfseRpsEnvio"),
            ("ConsultarNfsePorFaixa", "consultarfaixa", "ConsultarNfseFaixaEnvio"),
            ("CancelarNfse", "cancelar", "CancelarNfseEnvio"),
            ("SubstituirNfse", "substituir", "SubstituirNfseEnvio"))
    },
    "respostas": os.path.join("nfse-rest", "agili"),
}


# Aspec: the RPS JSON (an array of one object) posted to the generation
# address, nothing else; the system's replies are objects or arrays.
ROTAS["aspec"] = {
    "operacoes": {
        "GerarNfse": {"metodo": "POST", "caminho": "gerar", "tipo": "application/json", "forma": "json_lista",
                      "campos": ["tokenRPS"]},
    },
    "respostas": os.path.join("nfse-rest", "aspec"),
}


def iniciar(pasta, pasta_xsd):
    global PASTA
    PASTA = pasta


def erro_json(codigo_http, codigo, mensagem, forma=""):
    if forma == "message":
        corpo = json.dumps({"message": mensagem}, ensure_ascii=False)
        return codigo_http, corpo.encode("utf-8"), "application/json; charset=utf-8"
    corpo = json.dumps({"erros": [{"codigo": codigo, "mensagem": mensagem}]}, ensure_ascii=False)
    return codigo_http, corpo.encode("utf-8"), "application/json; charset=utf-8"


def credenciais_conferem(row, op, cabecalhos, corpo_json):
    forma = op.get("autenticacao", "")
    autorizacao = cabecalhos.get("Authorization", "")
    if forma == "bearer":
        return autorizacao == "Bearer " + row["token"]
    if forma == "basic":
        usuario, senha = op.get("usuario", row.get("usuario")), op.get("senha", row.get("senha"))
        esperado = base64.b64encode(f"{usuario}:{senha}".encode("utf-8")).decode()
        return autorizacao == "Basic " + esperado
    if forma == "token":
        return cabecalhos.get(row["cabecalho_token"], "") == op.get("token", row["token"])
    if forma == "corpo":
        return isinstance(corpo_json, dict) and corpo_json.get("usuario") == row["usuario"] and \
            corpo_json.get("senha") == row["senha"]
    return True


def mensagem_do_corpo(op, corpo):
    """(JSON object or None, message XML or None, reason of a refusal)."""
    forma = op.get("forma", "json")
    if forma == "nenhum":
        return None, None, ""
    if forma == "xml_puro":
        return None, corpo.decode("utf-8", "replace"), ""
    if forma == "base64_json":
        try:
            corpo = base64.b64decode(corpo, validate=True)
        except ValueError as e:
            return None, None, f"Corpo nao e Base64: {e}"
    try:
        objeto = json.loads(corpo.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        return None, None, f"Corpo nao e JSON: {e}"
    if forma == "json_lista":
        if not isinstance(objeto, list) or not objeto or not all(isinstance(o, dict) for o in objeto):
            return None, None, "Corpo nao e uma lista de objetos JSON"
        faltam = [c for c in op.get("campos", []) if c not in objeto[0]]
        return objeto, None, f"Campos ausentes: {', '.join(faltam)}" if faltam else ""
    if not isinstance(objeto, dict):
        return None, None, "Corpo nao e um objeto JSON"
    faltam = [c for c in op.get("campos", []) if c not in objeto]
    if faltam:
        return objeto, None, f"Campos ausentes: {', '.join(faltam)}"
    if forma in ("json", "base64_json"):
        return objeto, None, ""
    valor = objeto.get(op["mensagem"], "")
    if forma == "lote_gzip_base64":
        if not isinstance(valor, list) or not valor or not all(isinstance(v, str) for v in valor):
            return objeto, None, f"Campo {op['mensagem']} nao e uma lista de textos"
        try:
            return objeto, [gzip.decompress(base64.b64decode(v, validate=True)).decode("utf-8") for v in valor], ""
        except (ValueError, OSError, UnicodeDecodeError) as e:
            return objeto, None, f"Item de {op['mensagem']} nao e gzip em Base64: {e}"
    if forma == "gzip_base64":
        try:
            valor = gzip.decompress(base64.b64decode(valor, validate=True)).decode("utf-8")
        except (ValueError, OSError, UnicodeDecodeError) as e:
            return objeto, None, f"Campo {op['mensagem']} nao e gzip em Base64: {e}"
    return objeto, valor, ""


def raiz_do_lote(row, corpo):
    """The root of the first packed message of a lot body, or None."""
    try:
        objeto = json.loads(corpo.decode("utf-8"))
    except (UnicodeDecodeError, ValueError):
        return None
    if not isinstance(objeto, dict):
        return None
    for op in row["operacoes"].values():
        lista = objeto.get(op.get("mensagem", "")) if op.get("forma") == "lote_gzip_base64" else None
        if isinstance(lista, list) and lista and isinstance(lista[0], str):
            try:
                return nfse_wsdl.local(ET.fromstring(gzip.decompress(base64.b64decode(lista[0], validate=True))).tag)
            except (ValueError, OSError, ET.ParseError):
                return None
    return None


def para_esquema(row, mensagem):
    """The message as its schema reads it: the row's "trocas_esquema" pairs
    replaced (the signatures are checked over the text as sent)."""
    for de, para in row.get("trocas_esquema", []):
        mensagem = mensagem.replace(de, para)
    return mensagem


def julgar(row, op, mensagem):
    """The verdicts of one message: XML, schema, signatures."""
    try:
        ET.fromstring(mensagem)
    except ET.ParseError as e:
        return {"xml": False, "erro_xml": str(e)}
    valido, erro_xsd = (None, "")
    xsd = op.get("xsd") or row.get("xsd")
    if xsd:
        r = subprocess.run(["xmllint", "--noout", "--schema", nfse_wsdl.dados(xsd), "-"],
                           input=para_esquema(row, mensagem).encode("utf-8"), capture_output=True)
        valido, erro_xsd = r.returncode == 0, r.stderr.decode("utf-8", "replace")
    assinado, erro_assinatura = (None, "") if op.get("sem_conferir_assinaturas") else \
        comum_dfe.conferir_assinaturas(mensagem, os.path.join(PASTA, "clientes.pem"), row.get("assinados", []))
    return {"valido": valido, "erro_xsd": erro_xsd, "assinado": assinado, "erro_assinatura": erro_assinatura}


def operacao_do_pedido(row, caminho, metodo, tipo, raiz=None, consulta=None):
    """(operation name, refusal (http code, code, text) or None)."""
    do_caminho = [(n, o) for n, o in row["operacoes"].items() if o["caminho"].strip("/") == caminho.strip("/")]
    if not do_caminho:
        return "", (404, "404", f"Recurso {caminho or '/'} inexistente")
    com_metodo = [(n, o) for n, o in do_caminho if o["metodo"] == metodo]
    if not com_metodo:
        return do_caminho[0][0], (405, "405", f"Metodo {metodo} nao permitido")
    # Operations sharing a path and method are told apart by their query.
    consulta = consulta or {}
    com_consulta = [(n, o) for n, o in com_metodo if all(c in consulta for c in o.get("parametros", []))]
    nome, op = (com_consulta or com_metodo)[0]
    faltam = [c for c in op.get("parametros", []) if c not in consulta]
    if faltam:
        return nome, (400, "400", f"Parametros ausentes: {', '.join(faltam)}")
    if raiz is not None:
        # Operations sharing a path are told apart by the body's root.
        com_raiz = [(n, o) for n, o in com_metodo if o.get("elemento", raiz) == raiz]
        if not com_raiz:
            return com_metodo[0][0], (400, "400", f"Nenhuma operacao recebe {raiz}")
        nome, op = com_raiz[0]
    if tipo != op["tipo"]:
        return nome, (415, "415", f"Content-Type {tipo or '(nenhum)'} nao suportado")
    return nome, None


def falha_pedida(op, chave="modo"):
    try:
        with open(os.path.join(PASTA, "nfse_rest_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(op, {}).get(chave, "")
    except (OSError, ValueError):
        return ""


def tratar(tratador, metodo, corpo):
    resto = tratador.path[len(PREFIXO):].split("?", 1)[0]
    nome_row, _, caminho = resto.partition("/")
    if nome_row not in ROTAS:
        return erro_json(404, "404", f"rota {nome_row} desconhecida")
    row = ROTAS[nome_row]
    tipo = tratador.headers.get("Content-Type", "").split(";")[0].strip().lower()
    registro = {"caminho": tratador.path, "rota": nome_row, "metodo": metodo, "tipo": tipo,
                "corpo": corpo.decode("utf-8", "replace"), "operacao": "", "recusa": "",
                "cabecalhos": {n: tratador.headers.get(n) for n in row.get("registrar", [])}}
    try:
        raiz = nfse_wsdl.local(ET.fromstring(corpo).tag)
    except ET.ParseError:
        raiz = raiz_do_lote(row, corpo)
    consulta = urllib.parse.parse_qs(tratador.path.partition("?")[2], keep_blank_values=True)
    nome, recusa = operacao_do_pedido(row, caminho, metodo, tipo, raiz, consulta)
    registro["operacao"] = nome
    if recusa is None:
        op = row["operacoes"][nome]
        objeto, mensagem, motivo = mensagem_do_corpo(op, corpo)
        if op.get("forma") == "base64_json" and objeto is not None:
            registro["json"] = objeto
        if motivo:
            recusa = (400, "400", motivo)
        elif "consulta" in op and urllib.parse.parse_qs(tratador.path.partition("?")[2], keep_blank_values=True) != {
                k: [v] for k, v in op["consulta"].items()}:
            recusa = (400, "400", "Parametros da consulta nao conferem")
        elif any(n in tratador.headers for n in op.get("sem_cabecalhos", [])):
            recusa = (400, "400", "Cabecalho a mais: " + ", ".join(n for n in op["sem_cabecalhos"] if n in tratador.headers))
        elif not credenciais_conferem(row, op, tratador.headers, objeto) or any(
                tratador.headers.get(n, "") != v for n, v in row.get("cabecalhos", {}).items()):
            recusa = (401, "401", "Credenciais invalidas")
        elif isinstance(mensagem, list):
            registro["mensagem"] = mensagem[0]
            registro["mensagens"] = [dict(julgar(row, op, m), mensagem=m) for m in mensagem]
            for j in registro["mensagens"]:
                if j.get("xml") is False:
                    recusa = (400, "400", f"Mensagem nao e XML: {j['erro_xml']}")
                elif j["valido"] is False:
                    recusa = (422, "E160", f"Mensagem fora do esquema: {j['erro_xsd']}")
                elif j["assinado"] is False:
                    recusa = (422, "E4", f"Assinatura invalida: {j['erro_assinatura']}")
                if recusa:
                    break
        elif mensagem is not None:
            registro["mensagem"] = mensagem
            try:
                ET.fromstring(mensagem)
            except ET.ParseError as e:
                recusa = (400, "400", f"Mensagem nao e XML: {e}")
            else:
                valido, erro_xsd = (None, "")
                xsd = op.get("xsd") or row.get("xsd")
                if xsd:
                    r = subprocess.run(["xmllint", "--noout", "--schema", nfse_wsdl.dados(xsd), "-"],
                                       input=para_esquema(row, mensagem).encode("utf-8"), capture_output=True)
                    valido, erro_xsd = r.returncode == 0, r.stderr.decode("utf-8", "replace")
                assinado, erro_assinatura = (None, "") if op.get("sem_conferir_assinaturas") else \
                    comum_dfe.conferir_assinaturas(mensagem, os.path.join(PASTA, "clientes.pem"),
                                                   row.get("assinados", []))
                registro.update({"valido": valido, "erro_xsd": erro_xsd, "assinado": assinado,
                                 "erro_assinatura": erro_assinatura})
                if valido is False:
                    recusa = (422, "E160", f"Mensagem fora do esquema: {erro_xsd}")
                elif assinado is False:
                    recusa = (422, "E4", f"Assinatura invalida: {erro_assinatura}")
    registro["recusa"] = recusa[2] if recusa else ""
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_rest.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if recusa:
        return erro_json(*recusa, row.get("forma_erro", ""))
    modo = falha_pedida(nome)
    if modo == "vazio":
        return 200, b"", "application/json; charset=utf-8"
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "fault":
        return erro_json(500, "500", "Servico indisponivel")
    if modo == "html":
        return 503, nfse_wsdl.PAGINA_HTML, "text/html; charset=utf-8"
    if modo == "texto":
        return 500, nfse_wsdl.TEXTO_ERRO, "text/plain; charset=utf-8"
    arquivo = nome
    codigo_http = 200
    if modo == "resposta":
        arquivo = falha_pedida(nome, "arquivo")
        codigo_http = int(falha_pedida(nome, "http") or 200)
    for extensao, tipo_resposta in ((".json", "application/json"), (".xml", "application/xml"),
                                    (".txt", "text/plain")):
        caminho_resposta = nfse_wsdl.dados(os.path.join(row["respostas"], arquivo + extensao))
        if os.path.isfile(caminho_resposta):
            with open(caminho_resposta, encoding="utf-8") as f:
                return codigo_http, f.read().strip().encode("utf-8"), tipo_resposta + "; charset=utf-8"
    # A document goes as its bytes.
    caminho_resposta = nfse_wsdl.dados(os.path.join(row["respostas"], arquivo + ".pdf"))
    if os.path.isfile(caminho_resposta):
        with open(caminho_resposta, "rb") as f:
            return codigo_http, f.read(), "application/pdf"
    return erro_json(500, "500", f"sem resposta para {arquivo}")
