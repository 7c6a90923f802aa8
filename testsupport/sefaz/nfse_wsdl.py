"""NFS-e route for every SOAP provider, driven by the provider's WSDL, under
/nfse/wsdl/<row>/... (anything after the row's name is the caller's own,
such as /hom).

A row of ROTAS names the WSDL (a file of testdata/), the schema that judges
the messages ("xsd": one file, or a folder with "esquemas" naming the file
of each message root; a root it does not name passes unjudged),
the elements whose Id attribute a signature refers to ("atributo_id"
names another attribute), whether the message is the body element's child
itself ("mensagem_direta"), the wrapper children that carry a message
without its root ("raizes": child -> (namespace, root) it is judged in),
the children that are pieces of a message
and no part of their own ("pedacos"), the root each operation's message
was sent without, straight in its element ("raiz_por_operacao": operation
-> (namespace, root): the element's content as sent is one part, judged
inside that root), whether a child holding elements is the message itself
as sent, its tags with it ("filho_como_enviado"),
the folder of
reply fixtures (testdata/nfse-wsdl/<row>/<Operation>.xml) and the providers
whose operation rows the row test walks against its WSDL (nfse_linhas.py).
Where the WSDL's types do not reach its messages, "filhos" and
"filhos_resposta" give the wrapper children of every request and reply;
"trocas" are (text, replacement) pairs applied to each unwrapped part
before it is judged, "trocas_esquema" pairs and "sem_elementos_esquema"
names applied only to the copy the schema reads (the signatures checked
on the text as sent). With "corpo_e_mensagem" the body element is itself
the message judged ("corpo_como_enviado": in its text as sent, not as
re-serialized), and with "resposta_nua" the fixture is the answer's
body as it stands; with "aninhado" the parts are the children of the body
element's one child (a request element inside the operation element), and
with "resposta_cdata" the fixture goes into the reply as CDATA; "sem_elementos" are taken out of each part (every
occurrence) before it is judged. From the WSDL
the route takes, for each operation, the SOAP versions its bindings speak,
the SOAP action of each version, the body element (document style: the
input part's element; rpc: the operation in the body's namespace) with its
wrapper children (their names, order, whether they are qualified and may
be left out), and the reply element with its children. Operations that
share a body element are told apart by their action.

A request is refused with a SOAP fault (HTTP 500, in the version of the
service, as the ABRASF stacks answer) when its envelope is of a version no
binding speaks (VersionMismatch), its content type is not the version's,
its body element is no operation's, its SOAP action is not that
operation's, or its wrapper children are not the declared ones. Otherwise
every child holding XML (escaped text, CDATA or elements) is unwrapped,
validated with xmllint against the row's schema and its signatures checked
with xmlsec1 against the trusted client certificates; a failure is a
Client fault naming it. A request that passes is answered with the reply
fixture of its operation, escaped into the reply element's first child.

Faults on request: PASTA/nfse_wsdl_falhas.json maps an operation to
{"modo": "vazio" | "http500" | "fault" | "alerta" | "html" | "texto" | "gravada"}
("gravada" with "arquivo", a file of testdata/: a real server's answer
as recorded, sent as the whole HTTP body; "alerta" adds an "L000" alert to the fixture's root; "html" is a 503 page
of a proxy in front of the service; "texto" a 500 plain-text error;
"html_erro" and "html_center" the error pages of the systems whose clients
turn them into a message: a 500 page with the text in a division of class
"error", a 500 page with it in a centred "h1"). Every
request is appended to PASTA/nfse_wsdl.jsonl: path, row, operation, SOAP
version, action, the Authorization header, body element, the unwrapped parts with their schema and
signature verdicts (none checked with "sem_conferir_assinaturas"), and the refusal
(empty when none).

A row with "wsse" wants a WS-Security 1.0 UsernameToken in the SOAP
header and refuses a request without one: "texto" a token with user and
password as text; "resumo" one with a Base64 nonce of a number up to
99 999 998, a creation time with its UTC offset and the Id
"UsernameToken-" + Base64(SHA-1(nonce + created + password)), recomputed.
The log keeps the token's user, password, nonce, created and Id
("token").
"""

import io
import json
import os
import re
import subprocess
import sys
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum_dfe  # noqa: E402

PREFIXO = "/nfse/wsdl/"

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MUNICIPAL = os.path.join("xsd-nfse-municipal", "akretion+nfselib")

# The ABRASF 1.00 request roots.
ABRASF1_RAIZES = ("EnviarLoteRpsEnvio", "ConsultarSituacaoLoteRpsEnvio", "ConsultarLoteRpsEnvio",
                  "ConsultarNfseRpsEnvio", "ConsultarNfseEnvio", "CancelarNfseEnvio")

# row -> its WSDL, its schema (file or folder + {message root: file}), the
# signed elements and the reply fixtures. A provider joins with one row.
ROTAS = {
    # The ABRASF 2.02 service definition as cities publish it unchanged
    # (GestaoISS speaks it; this file is São João del-Rei's).
    "abrasf202": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HSaoJoaoDelReiMG.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
        "respostas": os.path.join("nfse-wsdl", "abrasf202"),
        # The providers this definition judges, with the layout version of
        # the made-up city the row test gives them.
        "provedores": {"GestaoISS": "2.02"},
    },
    # ABRASF 1.00 systems whose message travels in the operation element
    # (geNFe: its own description, written from its unit; GovBr: a city of
    # its; ISSCuritiba: Curitiba's, its message in the Curitiba schema's
    # namespace where the description declares the service's). Their
    # answers come as XML, not escaped text.
    "genfe": {
        "wsdl": os.path.join("nfse-wsdl", "genfe", "genfe.wsdl"),
        # No schema of its own here: the ABRASF 1.00 one judges what it
        # can (it has no signature in the queries, and puts the
        # cancellation's after the request).
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
        "esquemas": {"EnviarLoteRpsEnvio": "nfse.xsd", "ConsultarNfseEnvio": "nfse.xsd"},
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "abrasf100"),
        "resposta_xml": "inteira",
        "provedores": {"geNFe": "1.00"},
    },
    "dueto": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PNovaSantaRitaRS-Dueto.wsdl"),
        # Its city's schemas declare a namespace per message; the system
        # speaks the ABRASF 1.00 one (but for the cancellation's signature).
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
        "esquemas": {e: "nfse.xsd" for e in ("EnviarLoteRpsEnvio", "ConsultarSituacaoLoteRpsEnvio",
                                            "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseEnvio")},
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "abrasf100"),
        "resposta_xml": "inteira",
        "resposta_envoltorio": "outputXML",
    },
    "egoverne": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PCuritibaPR-EGoverne.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "EGOVERNE", "nfse.xsd"),
        "assinados": [("http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd", e, "id") for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "abrasf100"),
        "resposta_xml": "filhos",
        "filhos_por_nome": True,
        "mensagem_direta": True,
    },
    # ISSNatal: header and message escaped in the standard wrapper; the
    # city's schema has no header element, so only the messages are judged.
    "natal": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PNatalRN.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "NATALENSE"),
        # (nor the batch: the RPS carries the NBS code the schema predates).
        "esquemas": {e: "nfse.xsd" for e in ("ConsultarSituacaoLoteRpsEnvio", "ConsultarLoteRpsEnvio",
                                            "ConsultarNfseRpsEnvio", "ConsultarNfseEnvio", "CancelarNfseEnvio")},
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e) for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "abrasf100"),
        # It sends no action.
        "sem_acao": True,
        "sem_declaracao": True,
    },
    # ---- ABRASF 1.00 systems without a published service description: the
    # stand-in's own WSDL, written from the operations of each system ----
    "bhiss": {
        "wsdl": os.path.join("nfse-wsdl", "bhiss", "servico.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "BHISS", "nfse.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "bhiss"),
    },
    # CIGA publishes no schema of its own: its messages, ABRASF 1.00 on the
    # short namespace, are judged by the BHISS one of that namespace.
    "ciga": {
        "wsdl": os.path.join("nfse-wsdl", "ciga", "servico.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "BHISS", "nfse.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "ciga"),
    },
    # FISS-LEX: an "Execute" operation per service; the queries travel as
    # the children of their ABRASF 1.00 message, judged inside its root.
    "fisslex": {
        "wsdl": os.path.join("nfse-wsdl", "fisslex", "servico.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "FISSLEX", "nfse.xsd"),
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e) for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "atributo_id": "id",
        "raizes": {f: ("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", r) for f, r in (
            ("Consultarloterpsenvio", "ConsultarLoteRpsEnvio"),
            ("Consultarsituacaoloterpsenvio", "ConsultarSituacaoLoteRpsEnvio"),
            ("Consultarnfserpsenvio", "ConsultarNfseRpsEnvio"),
            ("Consultarnfseenvio", "ConsultarNfseEnvio"))},
        "respostas": os.path.join("nfse-wsdl", "fisslex"),
    },
    # ISSIntel: the message itself in the operation element, in the city's
    # namespace and action (the test's INI gives these). Its RPS has
    # elements of its own that no schema of testdata/ declares: unjudged.
    "issintel": {
        "wsdl": os.path.join("nfse-wsdl", "issintel", "servico.wsdl"),
        "mensagem_direta": True,
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "issintel"),
    },
    # Horus, for a city whose alias is "cidade" (the system's domain after
    # it is unknown: empty); messages on the short ABRASF namespace, judged
    # by the BHISS schema of that namespace.
    "horus": {
        "wsdl": os.path.join("nfse-wsdl", "horus", "servico.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "BHISS", "nfse.xsd"),
        "assinados": [],
        "respostas": os.path.join("nfse-wsdl", "horus"),
    },
    # ---- published service descriptions of ABRASF 1.00 cities ----
    # Recife (its messages follow the city's own schema, which testdata/
    # does not hold: they pass unjudged).
    "recife": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PRecifePE-ABRASF.wsdl"),
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e) for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "recife"),
    },
    # Rio de Janeiro: the city's ABRASF 1.00 schema and, for its unit
    # request, its own.
    "rio": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PRiodeJaneiro-RJ-CARIOCA.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "CARIOCA"),
        "esquemas": {**{r: "tipos_nfse_v01.xsd" for r in ABRASF1_RAIZES}, "GerarNfseEnvio": "nfse_pcrj_v01.xsd"},
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e) for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "rio"),
    },
    # SpeedGov (ABRASF 1.00, header and message as CDATA): Sobral's
    # description with the types it imports from the live service inline.
    # The published schemas qualify every child of the messages, which
    # SpeedGov sends with xmlns="": only the header is judged here.
    "speedgov": {
        "wsdl": os.path.join("nfse-wsdl", "speedgov", "speedgov.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "INTERSOL"),
        "esquemas": {"cabecalho": "cabecalho_v1.xsd"},
        "assinados": [("", "LoteRps"), ("", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "speedgov"),
        "provedores": {"SpeedGov": "1.00"},
    },
    # Thema (ABRASF 1.00, escaped in "xml"): one description per service,
    # São Leopoldo's; the "id" attribute signed.
    "thema_remessa": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PThemaRemessa.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse.xsd"),
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "thema"),
    },
    "thema_consulta": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PThemaConsulta.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse.xsd"),
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "thema"),
    },
    "thema_cancelamento": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PThemaCancelamento.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse.xsd"),
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in (
            "InfRps", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "thema"),
    },
    # DSF 1.00 (São José dos Campos): header and message as CDATA in arg0
    # and arg1 of the "V3" operations. The WSDL's types spell the schema
    # namespace with one slash, so its reader finds none of the wrapper
    # children: the row gives them. The messages travel in that one-slash
    # form and are judged, as the service reads them, in the schema's.
    "dsf": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HSaoJoseDosCamposSP.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "DSF", "SJCSP"),
        # The fixed header says version "3", which the schema's version
        # pattern refuses: only the messages are judged.
        "esquemas": {r: "nfse.xsd" for r in (
            "EnviarLoteRpsEnvio", "ConsultarSituacaoLoteRpsEnvio", "ConsultarLoteRpsEnvio",
            "ConsultarNfseRpsEnvio", "ConsultarNfseEnvio", "CancelarNfseEnvio")},
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in ("LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "dsf"),
        "filhos": [("", "arg0"), ("", "arg1")],
        "filhos_resposta": [("", "return")],
        "trocas": [("http:/www.abrasf.org.br/nfse.xsd", "http://www.abrasf.org.br/nfse.xsd")],
        "provedores": {"DSF": "1.00"},
    },
    # EloTech (Ponta Grossa): the message is the SOAP body itself, and so is
    # the answer.
    "elotech": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HPontaGrossaPR-Elotech.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ELOTECH", "nfse_v2_03.xsd"),
        "assinados": [("http://shad.elotech.com.br/schemas/iss/nfse_v2_03.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "elotech"),
        "corpo_e_mensagem": True,
        "resposta_nua": True,
        # The shipped schema predates the reform groups the RPS carries.
        "sem_elementos": ["IBSCBS", "CSTPisCofins"],
    },
    # eReceita (Monte Carmelo), one row per environment: namespace and
    # actions differ between them.
    **{nome: {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", pasta, arquivo),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "ereceita"),
    } for nome, pasta, arquivo in (("ereceita", "Homologacao", "HMonteCarmeloMG-E_RECEITA.wsdl"),
                                   ("ereceita_pro", "Producao", "PMonteCarmeloMG-E_RECEITA.wsdl"))},
}

# Coplan (ABRASF 2.01): header and message as CDATA in "trib1" elements of
# a request element inside the operation element of "Tributario"; the
# answer as CDATA in "outputXML". No published description: the stand-in's
# own, written from its unit.
ROTAS["coplan"] = {
    "wsdl": os.path.join("nfse-wsdl", "coplan", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "coplan"),
    "aninhado": True,
    "resposta_cdata": True,
    "provedores": {"Coplan": "2.01"},
}

# Coplan's own API: the same shape with the DPS names; the messages, in
# the national namespace, have no schema here; the DPS and the
# cancellation request are signed.
ROTAS["coplan_api"] = {
    "wsdl": os.path.join("nfse-wsdl", "coplan_api", "servico.wsdl"),
    "assinados": [("http://www.sped.fazenda.gov.br/nfse", "infDPS"),
                  ("http://www.sped.fazenda.gov.br/nfse", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "coplan_api"),
    "aninhado": True,
    "resposta_cdata": True,
}

# DeISS (Indaiatuba), Desenvolve (Paragominas, RPC style: the escaped
# message alone in "xml") and Digifred (no published description here: the
# stand-in's own, Indaiatuba's with the ABRASF service namespace; the other
# two cities' rows are walked through their INI sections). DeISS and
# Desenvolve are judged by their city's ABRASF 2.03 schema; Digifred's 2.00
# messages (dates with the time) by none that testdata/ holds: unjudged,
# their signatures checked.
ROTAS["deiss"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PIndaiatubaSP-INDAIATUBA_SP.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "INDAIATUBA_SP", "nfse_v2-03 2016.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "deiss"),
}
ROTAS["desenvolve"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PParagominasPA.wsdl"),
    # It signs its batch and RPS queries, whose elements the city's schema
    # has no signature in: those two pass unjudged, their signatures checked.
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "DESENVOLVECIDADE"),
    "esquemas": {r: "nfsev203.xsd" for r in (
        "EnviarLoteRpsEnvio", "EnviarLoteRpsSincronoEnvio", "GerarNfseEnvio", "CancelarNfseEnvio")},
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "ConsultarLoteRpsEnvio",
        "ConsultarNfseRpsEnvio")],
    "respostas": os.path.join("nfse-wsdl", "desenvolve"),
}
ROTAS["digifred"] = {
    "wsdl": os.path.join("nfse-wsdl", "digifred", "servico.wsdl"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "digifred"),
    "provedores": {"Digifred": "2.00"},
}

# Digifred's own API for the national model (its description written from
# the unit): the unsigned DPS or event as character data in "param"; the
# answer's children (outputXML, respostaADN) as XML. The national schemas
# want the signature these documents go without: unjudged.
ROTAS["digifred_api"] = {
    "wsdl": os.path.join("nfse-wsdl", "digifred_api", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "digifred_api"),
    "resposta_xml": "filhos",
}

# Fisco (SOAP 1.2, the message as CDATA in "xml"): its own description per
# environment, written from its unit; its namespace and actions are the
# environment's service address. The messages travel without the ABRASF
# declaration, which the judge puts back on their root.
_RAIZES_FISCO = ("EnviarLoteRpsEnvio", "EnviarLoteRpsSincronoEnvio", "GerarNfseEnvio", "ConsultarLoteRpsEnvio",
                 "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio", "ConsultarNfseServicoPrestadoEnvio",
                 "ConsultarNfseServicoTomadoEnvio", "CancelarNfseEnvio", "SubstituirNfseEnvio")
for _rota, _pasta in (("fisco", "homologacao"), ("fisco_pro", "producao")):
    ROTAS[_rota] = {
        "wsdl": os.path.join("nfse-wsdl", "fisco", _pasta, "servico.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
        "assinados": [],
        "respostas": os.path.join("nfse-wsdl", "fisco"),
        "trocas": [(f"<{r}>", f'<{r} xmlns="http://www.abrasf.org.br/nfse.xsd">') for r in _RAIZES_FISCO],
        "provedores": {"Fisco": "2.03"},
    }
# Futurize: the standard wrapper (São João del-Rei's description); its
# answers come in a CDATA section of "outputXML". Its RPS carries the
# national codes in place of ItemListaServico, which no schema here takes:
# the emission messages pass unjudged, the others by ABRASF 2.02.
ROTAS["futurize"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HSaoJoaoDelReiMG.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {r: "nfse_v2_02.xsd" for r in ("cabecalho", "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio",
                                               "ConsultarNfseFaixaEnvio", "CancelarNfseEnvio")},
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "futurize"),
    "resposta_cdata": True,
    "provedores": {"Futurize": "2.02"},
}
# Giss: the standard wrapper (São João del-Rei's description), a schema
# namespace of its own per message; no Giss schema is here, so each message
# is judged by ABRASF 2.04 read without its Giss namespaces and prefixes
# (the signatures are checked over the text as sent). Its answers carry the
# prefixes ns2 and ns3.
_NAMESPACES_GISS = [f"http://www.giss.com.br/{n}-v2_04.xsd" for n in (
    "tipos", "cabecalho", "enviar-lote-rps-envio", "enviar-lote-rps-sincrono-envio", "consultar-lote-rps-envio",
    "consultar-nfse-rps-envio", "consultar-nfse-faixa-envio", "consultar-nfse-servico-prestado-envio",
    "consultar-nfse-servico-tomado-envio", "cancelar-nfse-envio", "gerar-nfse-envio", "substituir-nfse-envio")]
ROTAS["giss"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HSaoJoaoDelReiMG.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_04.xsd"),
    # (that schema declares no namespace: the message is read without any)
    "trocas_esquema": [(f' xmlns{p}="{n}"', "") for n in _NAMESPACES_GISS for p in ("", ":ns3", ":ns4")] + [
        (t, t.replace(p, "")) for p in ("ns3:", "ns4:") for t in (f"<{p}", f"</{p}")],
    # It signs its queries, where the ABRASF schema has no signature.
    "sem_elementos_esquema": ["Signature"],
    "assinados": [(n, e) for n in _NAMESPACES_GISS for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "giss"),
    "provedores": {"Giss": "2.04"},
}
# fintelISS 2.00 and 2.02: Juiz de Fora's description ("cabecalho" and
# "xml" in its service namespace). The FINTEL schema is the 2.00 layout's,
# without a namespace: 2.00's messages are read by it without the ABRASF
# one; 2.02's RPS (its service list) it does not take, so only 2.02's other
# messages are judged. 2.04: the stand-in's description, written from its
# unit (the standard wrapper's namespace and actions, operation elements
# without "Request").
_FINTEL_ASSINADOS = [(n, e) for n in ("http://www.abrasf.org.br/nfse.xsd", "") for e in (
    "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")]
ROTAS["fintel"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HJuizdeForaMG-Fintel.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "FINTEL", "nfse.xsd"),
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "assinados": _FINTEL_ASSINADOS,
    "respostas": os.path.join("nfse-wsdl", "fintel"),
}
ROTAS["fintel202"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HJuizdeForaMG-Fintel.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "FINTEL"),
    "esquemas": {r: "nfse.xsd" for r in ("ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio",
                                        "CancelarNfseEnvio")},
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "assinados": _FINTEL_ASSINADOS,
    "respostas": os.path.join("nfse-wsdl", "fintel"),
}
ROTAS["fintel204"] = {
    "wsdl": os.path.join("nfse-wsdl", "fintel204", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_04.xsd"),
    # (that schema declares no namespace)
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "assinados": _FINTEL_ASSINADOS,
    "respostas": os.path.join("nfse-wsdl", "fintel204"),
    "provedores": {"fintelISS": "2.04"},
}
# Fiorilli 2.00: the message itself in the operation element, then the
# user and password; its own description, written from its unit (the
# operation elements with the message root, "username" and "password"; the
# answer's root straight in the reply element), judged by the FIORILLI
# schema (ABRASF 2.00 in the ABRASF namespace).
ROTAS["fiorilli"] = {
    "wsdl": os.path.join("nfse-wsdl", "fiorilli", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "FIORILLI", "nfse_v201.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "fiorilli"),
    "mensagem_xml": True,
    "raizes": {r: ("http://www.abrasf.org.br/nfse.xsd", r) for r in (
        "EnviarLoteRpsEnvio", "EnviarLoteRpsSincronoEnvio", "GerarNfseEnvio", "ConsultarLoteRpsEnvio",
        "ConsultarNfseFaixaEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseServicoPrestadoEnvio",
        "ConsultarNfseServicoTomadoEnvio", "CancelarNfseEnvio", "SubstituirNfseEnvio")},
    "resposta_xml": "inteira",
    "provedores": {"Fiorilli": "2.00"},
}

# NFSeBrasil: an RPC-encoded service (its description written from its
# unit); no schema of its own here.
ROTAS["nfsebrasil"] = {
    "wsdl": os.path.join("nfse-wsdl", "nfsebrasil", "nfsebrasil.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "nfsebrasil"),
    "provedores": {"NFSeBrasil": "1.00"},
}

# Lexsom: the message as XML in "xml"; its answer comes as XML in the
# method's result.
ROTAS["lexsom"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PFozDoIguacuLEXSOM.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "LEXSOM", "NFSE.xsd"),
    "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in (
        "InfRps", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "lexsom"),
    "resposta_xml": "inteira",
    "mensagem_xml": True,
}

# Publica: an rpc service whose every operation takes the message as a
# CDATA section in "XML". Its schema imports the signature schema from
# beside it, which only the ABRASF folder holds. The signature goes last
# in each message, where this schema wants it after Prestador in the
# situation, batch and range queries, and its cancellation carries a
# CodigoVerificacao this schema lacks: those pass unjudged.
ROTAS["publica"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PItajaiSC-PUBLICA.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "PUBLICA"),
    "esquemas": {r: "schema_nfse_v03.xsd" for r in ("EnviarLoteRpsEnvio", "GerarNfseEnvio", "ConsultarNfseRpsEnvio")},
    "caminho": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "assinados": [("http://www.publica.inf.br", e, "id") for e in ("InfRps", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "publica"),
}

# NFEletronica: plain parameters and the token pair; its description
# written from its unit (none is published here), under the service
# address the tests give the city as its NameSpace. Its answers are the
# methods' texts.
ROTAS["nfeletronica"] = {
    "wsdl": os.path.join("nfse-wsdl", "nfeletronica", "nfeletronica.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "nfeletronica"),
}

# MetropolisWeb: its cities' descriptions import the port type from the
# live service; this one is written from the unit over their binding
# (document style, no action). Header and message escaped in a request
# element inside the operation's; the answer wrapped the same way.
ROTAS["metropolis"] = {
    "wsdl": os.path.join("nfse-wsdl", "metropolis", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "METROPOLIS"),
    # (not the batch: the RPS carries reform groups the schema predates).
    "esquemas": {r: "nfse.xsd" for r in ABRASF1_RAIZES if r != "EnviarLoteRpsEnvio"},
    "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in (
        "InfRps", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "metropolis"),
    "resposta_xml": "inteira",
    "aninhado": True,
    "provedores": {"MetropolisWeb": "1.00"},
}

# Kalana: no published description here; this one is written from the
# unit. Batch and three queries travel as their message's inner elements
# with the key beside them (not judged: no schema declares that root);
# the NFS-e query and the cancellation as the escaped ABRASF messages
# (the cancellation's "Id" attribute is not the schema's "id": unjudged).
ROTAS["kalana"] = {
    "wsdl": os.path.join("nfse-wsdl", "kalana", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {"ConsultarNfseEnvio": "nfse.xsd"},
    "assinados": [],
    "pedacos": ("LoteRps", "Prestador", "IdentificacaoRps"),
    "respostas": os.path.join("nfse-wsdl", "kalana"),
    "resposta_nua": True,
}

# ISSSJP: no published description here; this one is written from the
# unit ("V3" operations, header and message in arg0 and arg1). Its
# version-3 schemas judge each message by its root and the header.
ROTAS["isssjp"] = {
    "wsdl": os.path.join("nfse-wsdl", "isssjp", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "GINFES_SJP"),
    "esquemas": {
        "cabecalho": "cabecalho_v03.xsd",
        "EnviarLoteRpsEnvio": "servico_enviar_lote_rps_envio_v03.xsd",
        "ConsultarSituacaoLoteRpsEnvio": "servico_consultar_situacao_lote_rps_envio_v03.xsd",
        "ConsultarLoteRpsEnvio": "servico_consultar_lote_rps_envio_v03.xsd",
        "ConsultarNfseRpsEnvio": "servico_consultar_nfse_rps_envio_v03.xsd",
        "ConsultarNfseEnvio": "servico_consultar_nfse_envio_v03.xsd",
        # (not the cancellation: the family's message is qualified where
        # this schema wants Pedido unqualified).
    },
    # (the batch and NFS-e queries sign their root, by its Id).
    "assinados": [("http://nfe.sjp.pr.gov.br/servico_enviar_lote_rps_envio_v03.xsd", "LoteRps"),
                  ("http://nfe.sjp.pr.gov.br/servico_consultar_lote_rps_envio_v03.xsd", "ConsultarLoteRpsEnvio"),
                  ("http://nfe.sjp.pr.gov.br/servico_consultar_nfse_envio_v03.xsd", "ConsultarNfseEnvio")],
    "respostas": os.path.join("nfse-wsdl", "isssjp"),
}

# DBSeller 1.00 (and Contass, its messages): Tramandai's rpc description,
# every message a CDATA section in "xml"; its operations' namespace is the
# address's base + "/webservice/index/" + the environment, here
# 127.0.0.1's: the body element is taken by its name.
ROTAS["dbseller"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PTramandaiRS-DBSELLER.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {"ConsultarSituacaoLoteRpsEnvio": "nfse.xsd", "ConsultarLoteRpsEnvio": "nfse.xsd",
                 "ConsultarNfseRpsEnvio": "nfse.xsd", "ConsultarNfseEnvio": "nfse.xsd"},
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "dbseller"),
    "elemento_por_nome": True,
}

# DBSeller 2.04: our description of its rpc service (every message escaped
# in "xml", no action); the namespace is the city's services entry, which
# the test sets to the description's. The services-rendered query wraps
# its criteria in an extra "ConsultarNfseEnvio" and the batch carries the
# writer's reform groups, which the ABRASF 2.04 schema does not know: both
# pass unjudged.
ROTAS["dbseller204"] = {
    "wsdl": os.path.join("nfse-wsdl", "dbseller204", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {r: "nfse_v2_04.xsd" for r in (
        "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio",
        "ConsultarNfseServicoTomadoEnvio", "CancelarNfseEnvio")},
    # (that schema declares no namespace)
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "sem_elementos_esquema": ["Signature"],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", "LoteRps")],
    "respostas": os.path.join("nfse-wsdl", "dbseller204"),
}

# DBSeller's own API: the 1.00 service (Tramandai's description) carrying
# national NFS-e documents, which no schema here judges as the system
# sends them (one after the other, the situation query without a
# namespace): its parts pass unjudged.
ROTAS["dbseller_api"] = {
    **ROTAS["dbseller"],
    "esquemas": {},
    "respostas": os.path.join("nfse-wsdl", "dbseller_api"),
}

# ISSNet's own API: our description of its SOAP face (no published one is
# here), header and message as XML in the unqualified "nfseCabecMsg" and
# "nfseDadosMsg" of each operation element of the national namespace. The
# messages are the system's ABRASF-shaped roots around national documents:
# the unit emission and the event by our schema of those roots over the
# national 1.01 ones (xmllint finds them on "caminho"), the batches and the
# queries unjudged; each message is what its argument element holds as
# sent, the DPS and event signatures checked by xmlsec1 on it. The answer
# is the body whole.
ROTAS["issnet_api"] = {
    "wsdl": os.path.join("nfse-wsdl", "issnet_api", "servico.wsdl"),
    "xsd": os.path.join("nfse-wsdl", "issnet_api"),
    "esquemas": {"GerarNfseEnvio": "schema_v101-ISSNet.xsd", "CancelarNfseEnvio": "schema_v101-ISSNet.xsd"},
    "caminho": os.path.join("xsd-nfse", "PATCHED-for-libxml2"),
    "assinados": [("http://www.sped.fazenda.gov.br/nfse", "infDPS"),
                  ("http://www.sped.fazenda.gov.br/nfse", "infPedReg")],
    "respostas": os.path.join("nfse-wsdl", "issnet_api"),
    "mensagem_xml": True,
    "resposta_nua": True,
}

# ISSSalvador publishes one service description per service; its
# descriptions import their types, so the answer's element is the row's.
for _rota, _wsdl, _resultado in (
        ("salvador_envio", "PSalvadorBAEnvioLoteRPS.wsdl", "EnviarLoteRPSResult"),
        ("salvador_lote", "PSalvadorBAConsultaLoteRPS.wsdl", "ConsultarLoteRPSResult"),
        ("salvador_situacao", "PSalvadorBAConsultaSituacaoLoteRPS.wsdl", "ConsultarSituacaoLoteRPSResult"),
        ("salvador_rps", "PSalvadorBAConsultaNfseRPS.wsdl", "ConsultarNfseRPSResult"),
        ("salvador_nfse", "PSalvadorBAConsultaNfse.wsdl", "ConsultarNfseResult")):
    ROTAS[_rota] = {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", _wsdl),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "SALVADOR_BA", "nfse_salvador.xsd"),
        "assinados": [("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", e, "id") for e in ("InfRps", "LoteRps")],
        "respostas": os.path.join("nfse-wsdl", "salvador"),
        "resposta_envoltorio": _resultado,
        "sem_declaracao": True,
    }

# ---- ABRASF 2.0x systems from ABase to AEG without a published service
# description here: the stand-in's own WSDL, written from each unit ----
# ABase: header and message escaped in "nfs"-prefixed arguments; the test
# city names the service namespace and puts its messages in the ABRASF
# 2.01 schema's.
ROTAS["abase"] = {
    "wsdl": os.path.join("nfse-wsdl", "abase", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "abase"),
    "provedores": {"ABase": "2.01"},
    "cidade": [("ProNameSpace", "urn:vero:abase/NFSeWS"), ("HomNameSpace", "urn:vero:abase/NFSeWS")],
}

# AEG: RPC-style operations of its own, the escaped message alone in
# "nfseDadosMsg"; its answers come as XML in "return". The messages carry
# the keys in a block of the system's own, taken out before the ABRASF 2.02
# schema judges them.
ROTAS["aeg"] = {
    "wsdl": os.path.join("nfse-wsdl", "aeg", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "aeg"),
    "resposta_xml": "inteira",
    "sem_elementos": ["MetodoInfo"],
    # Its range query under the method's own root, judged as the ABRASF one.
    "trocas": [("ConsultarNfsePorFaixaEnvio", "ConsultarNfseFaixaEnvio")],
    "provedores": {"AEG": "2.02"},
}
# Asten: no published description here; this one is written from the
# unit: header and message escaped in a "parameters" element inside the
# operation's, the answer escaped in "outputXML" under "return". Judged by
# the system's 2.02 schema, except the batch and the cancellation: the
# token the system wants there is in no type of that schema.
ROTAS["asten"] = {
    "wsdl": os.path.join("nfse-wsdl", "asten", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "AVMB_ASTEN"),
    "esquemas": {r: "nfse.xsd" for r in (
        "cabecalho", "GerarNfseEnvio", "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio",
        "ConsultarNfseServicoPrestadoEnvio", "ConsultarNfseServicoTomadoEnvio")},
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "asten"),
    "resposta_xml": "inteira",
    "aninhado": True,
    "provedores": {"Asten": "2.02"},
}
# Actcon, Adm and ADPM: the standard ABRASF 2 wrapper. Actcon judged by
# Imperatriz's homologation description (its namespace and action root are
# the city's) and the 2.02 schema of its system; Adm and ADPM by
# descriptions written from their units (no published one is here). Adm's
# keys enter the messages after signing, so neither its schema nor its
# signatures are judged.
_NS_ACTCON202 = "http://nfejf.portalfacil.com.br/nfseserv/schema/nfse_v202.xsd"
ROTAS.update({
    "actcon": {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HImperatrizMA-PORTALFACIL_ACTCON.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ACTCON", "nfse_v202.xsd"),
        "assinados": [(_NS_ACTCON202, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "ereceita"),
    },
    "adm": {
        "wsdl": os.path.join("nfse-wsdl", "adm", "adm.wsdl"),
        "assinados": [],
        # Signatures are not checked (the parts carry no verdict); its
        # answers come as XML in the result element.
        "sem_conferir_assinaturas": True,
        "resposta_xml": "inteira",
        "respostas": os.path.join("nfse-wsdl", "adm"),
    },
    "adpm": {
        "wsdl": os.path.join("nfse-wsdl", "adpm", "adpm.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "ereceita"),
        "provedores": {"ADPM": "2.03"},
    },
})

# GovDigital (Lavras): the standard wrapper; its description imports its
# types from the service, so the row names the wrapper children. The shipped
# schema predates the cancellation's "CMotivo"/"XMotivo": that message is
# only checked for its signature.
ROTAS["govdigital"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HLavrasMG-GOVDIGITAL.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "GOVDIGITAL"),
    "esquemas": {r: "nfse.xsd" for r in (
        "cabecalho", "EnviarLoteRpsEnvio", "EnviarLoteRpsSincronoEnvio", "GerarNfseEnvio", "ConsultarLoteRpsEnvio",
        "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio", "ConsultarNfseServicoPrestadoEnvio",
        "ConsultarNfseServicoTomadoEnvio")},
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "govdigital"),
    "filhos": [("", "nfseCabecMsg"), ("", "nfseDadosMsg")],
    "filhos_resposta": [("", "outputXML")],
}

# ISSCamacari (Camacari): the standard wrapper, judged by the ABRASF 2.01
# schema.
ROTAS["isscamacari"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HCamacariBA.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "isscamacari"),
}

# ISSe: the message alone in "xml" of an element in the city's SoapAction
# namespace (its description written from its unit), judged by the ABRASF
# 2.01 schema.
ROTAS["isse"] = {
    "wsdl": os.path.join("nfse-wsdl", "isse", "isse.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "isse"),
}

# Fiorilli's own API: its own description, written from its unit (the
# batch's "LoteDps" and the DPS each in its operation element, the
# queries as the body element itself; the answer whole as the body). The
# element the message travels in is judged as sent ("filho_como_enviado"),
# a DPS by the national schema of its layout (1.00 writes its root in the
# system's namespace, read here in the national one), the DPS signatures
# by xmlsec1.
_FIORILLI_API = {
    "wsdl": os.path.join("nfse-wsdl", "fiorilli_api", "servico.wsdl"),
    "assinados": [("http://www.sped.fazenda.gov.br/nfse", "infDPS")],
    "respostas": os.path.join("nfse-wsdl", "fiorilli_api"),
    "filho_como_enviado": True,
    "resposta_nua": True,
}
ROTAS["fiorilli_api"] = {
    **_FIORILLI_API,
    "xsd": os.path.join("xsd-nfse", "akretion+nfelib", "nfelib", "nfse", "schemas", "v1_0"),
    "esquemas": {"DPS": "DPS_v1.00.xsd"},
    "trocas_esquema": [('<DPS xmlns="http://ws.issweb.fiorilli.com.br/nfse-nacional"',
                        '<DPS xmlns="http://www.sped.fazenda.gov.br/nfse"')],
    # Its signatures are in exclusive canonicalization, which that schema
    # does not list: xmlsec1 judges them.
    "sem_elementos_esquema": ["Signature"],
}
ROTAS["fiorilli_api101"] = {
    **_FIORILLI_API,
    "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2"),
    "esquemas": {"DPS": "DPS_v1.01.xsd"},
}

# ISSDigital (Sabara): the message alone in "xml", no action. Its schema
# is not here; the ABRASF 2.01 one (the nearest to its 2.00) judges the
# requests, whose password and secret phrase in "Prestador" it has not
# (taken out before judging); the RPS, with the system's own "Producao"
# under its signature, is only verified.
ROTAS["issdigital"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HSabaraMG-SUPERNOVA.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {r: "nfse_v2_01.xsd" for r in (
        "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio",
        "ConsultarNfseServicoPrestadoEnvio", "ConsultarNfseServicoTomadoEnvio", "CancelarNfseEnvio")},
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "issdigital"),
    "sem_elementos": ["Senha", "FraseSecreta"],
}

# ISSDigital's own API: its own description, written from its unit (the
# DPS as CDATA in "xml" of "RecepcionarDps", the situation and batch
# queries escaped in "xml" of "ConsultarStatusDps" and "ConsultarDps", no
# action); the DPS judged by the national schema of its layout, the DPS and
# the two queries' signatures by xmlsec1.
_ISSDIGITAL_API = {
    "wsdl": os.path.join("nfse-wsdl", "issdigital_api", "servico.wsdl"),
    "assinados": [("http://www.sped.fazenda.gov.br/nfse", e) for e in (
        "infDPS", "ConsultarStatusDps", "ConsultarDps")],
    "respostas": os.path.join("nfse-wsdl", "issdigital_api"),
}
ROTAS["issdigital_api"] = {
    **_ISSDIGITAL_API,
    "xsd": os.path.join("xsd-nfse", "akretion+nfelib", "nfelib", "nfse", "schemas", "v1_0"),
    "esquemas": {"DPS": "DPS_v1.00.xsd"},
}
ROTAS["issdigital_api101"] = {
    **_ISSDIGITAL_API,
    "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2"),
    "esquemas": {"DPS": "DPS_v1.01.xsd"},
}

# Betha's own API: its own description, written from its unit (no
# published one is here): the DPS's content under Betha's own "dps:DPS",
# the status query's five elements, the event document in the operation
# of its kind; the answers the system's documents in the body. The DPS
# arrives rebound to Betha's namespace, so its signature (made over the
# national one) is verified on the signed DPS by the tests; here its
# content is judged by the national schema, the namespace put back. The
# event's own row verifies its signature ("id" attribute).
_BETHA_API = {
    "wsdl": os.path.join("nfse-wsdl", "betha_api", "servico.wsdl"),
    "respostas": os.path.join("nfse-wsdl", "betha_api"),
    "resposta_nua": True,
}
ROTAS["betha_api"] = {
    **_BETHA_API,
    "xsd": os.path.join("xsd-nfse", "PATCHED-for-libxml2"),
    "esquemas": {"DPS": "DPS_v1.01.xsd"},
    "raizes": {"DPS": ("http://www.betha.com.br/e-nota-dps", "DPS")},
    "trocas_esquema": [("http://www.betha.com.br/e-nota-dps", "http://www.sped.fazenda.gov.br/nfse"),
                       ("<DPS xmlns=", '<DPS versao="1.01" xmlns=')],
    "sem_conferir_assinaturas": True,
}
ROTAS["betha_api_evento"] = {
    **_BETHA_API,
    "filho_como_enviado": True,
    "assinados": [("http://www.betha.com.br/e-nota-dps", "infEvento")],
    "atributo_id": "id",
}

# IPM 2.04: its own description, written from its unit (no published one
# of this service is here): each message's root content straight in the
# "net" element named after the root, judged inside that root in the
# ABRASF namespace (IPM's own nfse_rt.xsd is not here; the ABRASF 2.04
# schema, which declares no namespace, judges it), the homologation
# marker taken out first; the answers escaped in "return".
_IPM204_RAIZES = ("EnviarLoteRpsEnvio", "EnviarLoteRpsSincronoEnvio", "GerarNfseEnvio", "ConsultarLoteRpsEnvio",
                  "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio", "ConsultarNfseServicoPrestadoEnvio",
                  "CancelarNfseEnvio", "SubstituirNfseEnvio")
ROTAS["ipm204"] = {
    "wsdl": os.path.join("nfse-wsdl", "ipm204", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_04.xsd"),
    "raiz_por_operacao": {r: ("http://www.abrasf.org.br/nfse.xsd", r) for r in _IPM204_RAIZES},
    "trocas": [("<EnvioTeste>1</EnvioTeste>", "")],
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "ipm204"),
}

# iiBrasil (Limeira): the standard wrapper. Its messages end with the
# "Integridade" digest, which no ABRASF schema has, and the 2.04 one here
# declares no namespace: the messages are only verified.
ROTAS["iibrasil"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HLimeiraSP-IIBrasil.wsdl"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "iibrasil"),
    "provedores": {"iiBrasil": "2.04"},
}

# ---- ABRASF 2.0x systems from ISSGoiania to ModernizacaoPublica ----
# ISSGoiania: its own description (written from its unit): the message
# escaped in a qualified "ArquivoXML". The city's schema is not in
# testdata/ (its test judges the message with the ABRASF one): only the
# signature, over the whole message, is checked here.
ROTAS["issgoiania"] = {
    "wsdl": os.path.join("nfse-wsdl", "issgoiania", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "issgoiania"),
    "provedores": {"ISSGoiania": "2.00"},
}

# ISSJoinville, one row per environment (its own descriptions): the
# message is the SOAP body, in the environment's namespace, which the
# city's schema (without a target namespace) judges once taken off; the
# body is judged as sent.
for _rota, _amb, _ns in (("issjoinville", "hom", "https://nfemwshomologacao.joinville.sc.gov.br"),
                         ("issjoinville_pro", "pro", "https://nfemws.joinville.sc.gov.br")):
    ROTAS[_rota] = {
        "wsdl": os.path.join("nfse-wsdl", "issjoinville", "servico-%s.wsdl" % _amb),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "PROPRIOJOINVILLESC", "nfse_v2_04.xsd"),
        "trocas_esquema": [(' xmlns="%s"' % _ns, "")],
        "assinados": [(_ns, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "issjoinville"),
        "corpo_e_mensagem": True,
        "corpo_como_enviado": True,
        "resposta_nua": True,
    }

# ISSLegal (2.03, an Authorization header) and ISSPortoVelho (2.00): the
# standard wrapper of the ABRASF 2.02 description; their messages judged
# by the ABRASF 2.02 schema (no 2.00 or 2.03 one in testdata/).
for _rota, _assinados in (("isslegal", ()),
                          ("issportovelho", ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento"))):
    ROTAS[_rota] = {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HSaoJoaoDelReiMG.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in _assinados],
        "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    }

# ISSVitoria (Vitória's description): the message alone, escaped in
# "mensagemXML", judged by the city's 2.01 schema.
ROTAS["issvitoria"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HVitoriaES-VITORIA_ES.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "VITORIA_ES", "nfse v2 01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
}

# Libre: its own description (written from its unit), the namespace the
# city's (the test's INI gives "urn:vero:libre"), the message escaped in
# "xml" without action. No schema of its own here.
ROTAS["libre"] = {
    "wsdl": os.path.join("nfse-wsdl", "libre", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "libre"),
}

# Link3: its own description (written from its unit): lower-camel
# operations whose element holds the escaped message itself, the bare name
# as action; the answer comes as XML in "return"/"outputXML". Its RPS
# declaration has no Id, so an RPS signature refers to the whole document
# it was made in and does not verify inside the batch: the signatures are
# left to its test.
ROTAS["link3"] = {
    "wsdl": os.path.join("nfse-wsdl", "link3", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "assinados": [],
    "sem_conferir_assinaturas": True,
    "respostas": os.path.join("nfse-wsdl", "link3"),
    "resposta_xml": "inteira",
    "provedores": {"Link3": "2.00"},
}

# MegaSoft (Cromínia's description): the unit emission as CDATA and the
# query by RPS escaped, judged by the MegaSoft schema.
ROTAS["megasoft"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HCrominiaGO-MEGASOFT.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "MEGASOFT", "nfse_v01.xsd"),
    "assinados": [("http://megasoftarrecadanet.com.br/xsd/nfse_v01.xsd", "InfDeclaracaoPrestacaoServico")],
    "respostas": os.path.join("nfse-wsdl", "megasoft"),
    # The shipped schema predates the exigibility and NBS code the RPS
    # carries.
    "sem_elementos_esquema": ["Exigibilidade", "NumeroNbs"],
}

# Mitra: its own description (written from its unit): the standard pair
# in ns2 elements, no action; the answer as XML in "return"/"outputXML".
# Its schema is not in testdata/: unjudged here (its test judges the
# message with the ABRASF one).
ROTAS["mitra"] = {
    "wsdl": os.path.join("nfse-wsdl", "mitra", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "mitra"),
    "resposta_xml": "inteira",
    "provedores": {"Mitra": "2.00"},
}

# ModernizacaoPublica (Magé's description): the pair "Nfsecabecmsg" and
# "Nfsedadosmsg" of "def" elements without action, judged by the system's
# 2.02 schema.
ROTAS["modernizacaopublica"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HMageRJ-MODERNIZACAO_PUBLICA.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "MODERNIZACAO_PUBLICA", "nfse v2 02.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
}


# ---- ABRASF 2.0x systems from Siam to SiapSistemas and Sudoeste to SysISS ----
# SiapNet: Guara's description (homologation) and Lorena's (production),
# the standard wrapper; the batch receipt under its own root.
for _rota, _wsdl in (("siapnet", os.path.join("Homologacao", "HGuaraSP.wsdl")),
                     ("siapnet_lorena", os.path.join("Producao", "PLorenaSP.wsdl"))):
    ROTAS[_rota] = {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", _wsdl),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "LoteRps")],
        "respostas": os.path.join("nfse-wsdl", "siapnet"),
        "provedores": {"SiapNet": "2.00"},
    }

# Siam: its own description (written from its unit): the escaped message
# alone in "param" of tempuri operations; its messages in the system's
# namespace, judged by the ABRASF 2.01 schema once in the ABRASF one.
ROTAS["siam"] = {
    "wsdl": os.path.join("nfse-wsdl", "siam", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "trocas_esquema": [("http:///siam/nfse.xsd", "http://www.abrasf.org.br/nfse.xsd")],
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "siam"),
    "resposta_xml": "inteira",
    "provedores": {"Siam": "2.00"},
}
# SiapSistemas for a city whose alias is "CidadeTeste": header and message
# as elements of ".Execute" operations in the alias's namespace, each
# judged inside the ABRASF root of its lower-case one (the cancellation
# keeps the family's root, the description's element of the ABRASF
# namespace): the batch query and
# the cancellation by the ABRASF 2.02 schema; its emissions and header
# have elements of their own that no schema of testdata/ declares.
ROTAS["siapsistemas"] = {
    "wsdl": os.path.join("nfse-wsdl", "siapsistemas", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {r: "nfse_v2_02.xsd" for r in ("ConsultarLoteRpsEnvio", "CancelarNfseEnvio")},
    "raizes": {f: ("http://www.abrasf.org.br/nfse.xsd", r) for f, r in (
        ("Cabecalho", "cabecalho"), ("Enviarloterpsenvio", "EnviarLoteRpsEnvio"),
        ("Enviarloterpssincronoenvio", "EnviarLoteRpsSincronoEnvio"), ("Gerarnfseenvio", "GerarNfseEnvio"),
        ("Consultarloterpsenvio", "ConsultarLoteRpsEnvio"), ("CancelarNfseEnvio", "CancelarNfseEnvio"))},
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "siapsistemas"),
    "resposta_xml": "filhos",
    "cidade": [("Params", "AliasCidade:CidadeTeste")],
    "provedores": {"SiapSistemas": "2.03"},
}

# Sudoeste: its own description (written from its unit): header and
# message escaped in the unqualified "Nfsecabecmsg" and "Nfsedadosmsg" of
# def elements, no action. No Sudoeste schema is in testdata/: 2.02 is
# judged by the ABRASF 2.02 schema that ships with ModernizacaoPublica
# (the cancellation's reason in it); 3.02 unjudged.
ROTAS["sudoeste"] = {
    "wsdl": os.path.join("nfse-wsdl", "sudoeste", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "MODERNIZACAO_PUBLICA", "nfse v2 02.xsd"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "sudoeste"),
    "provedores": {"Sudoeste": "2.02"},
}
ROTAS["sudoeste302"] = {
    "wsdl": os.path.join("nfse-wsdl", "sudoeste", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "sudoeste"),
    "provedores": {"Sudoeste": "3.02"},
}
# SystemPro (Erechim's homologation description, whose types are imported
# from the live service): the pair in ns2 elements, CDATA in the
# emissions, escaped in the range query and the cancellation, no action.
ROTAS["systempro"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HErechimRS-SystemPro.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "systempro"),
    "filhos": [("", "nfseCabecMsg"), ("", "nfseDadosMsg")],
    "filhos_resposta": [("", "return")],
}
# SysISS: its own description (written from its unit): capital operation
# elements in the bare namespace "ws", the escaped message alone in their
# input element, the actions "wsaction/AWS." and the name.
ROTAS["sysiss"] = {
    "wsdl": os.path.join("nfse-wsdl", "sysiss", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", "LoteRps")],
    "respostas": os.path.join("nfse-wsdl", "sysiss"),
    "provedores": {"SysISS": "2.02"},
}

# RLZ: its own layout (Jales's rpc description: the escaped message alone
# in "params", the answer escaped in "return"; no schema of that layout is
# published, so the messages pass unjudged) and ABRASF 2.03 (Tangara da
# Serra's: the standard wrapper, judged by the system's 2.03 schema).
ROTAS["rlz"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HJalesSP-RLZ_INFORMATICA.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "rlz"),
}
ROTAS["rlz203"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HTangaraDaSerraMT-RLZ_INFORMATICA.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "RLZ_INFORMATICA_02", "XSDRLZ_Informatica_02.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps")],
    "respostas": os.path.join("nfse-wsdl", "rlz203"),
}

# EL in its own layout (Colatina's description): every request the EL
# element itself in the Body, no action. nfse_el.py serves it, with its
# sessions; this row judges the envelope and the lot.
ROTAS["el"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PColatinaES-EL.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "EL", "el-nfse.xsd"),
    "caminho": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "assinados": [],
    "respostas": "",
    "sem_acao": True,
}

# EL on ABRASF 2.04: no published description here, the stand-in's own
# written from its client (the Request element inside the operation
# element, header and message in CDATA), judged by the ABRASF 2.04 schema.
ROTAS["el204"] = {
    "wsdl": os.path.join("nfse-wsdl", "el204", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_04.xsd"),
    # (that schema declares no namespace)
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    "aninhado": True,
    "provedores": {"EL": "2.04"},
}

# ---- ABRASF 2.0x systems Isaneto, NEAInformatica, NotaInteligente,
# Prodata and Virtual ----
# Isaneto: its own description (written from its unit): each message's
# root content straight in the operation element, no header, no action,
# the ABRASF answer as the body. Each message is judged inside its root
# as the system writes it (the signature prefix ns2 declared beside the
# ABRASF namespace, which its signatures were made under) by the ABRASF
# 2.02 schema (no 2.03 one in testdata/).
_ISANETO_NS = 'http://www.abrasf.org.br/nfse.xsd" xmlns:ns2="http://www.w3.org/2000/09/xmldsig#'
ROTAS["isaneto"] = {
    "wsdl": os.path.join("nfse-wsdl", "isaneto", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "raiz_por_operacao": {o: (_ISANETO_NS, r) for o, r in (
        ("RecepcionarLoteRps", "EnviarLoteRpsEnvio"), ("RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoEnvio"),
        ("GerarNfse", "GerarNfseEnvio"), ("ConsultarLoteRps", "ConsultarLoteRpsEnvio"),
        ("ConsultarNfsePorFaixa", "ConsultarNfseFaixaEnvio"), ("ConsultarNfsePorRps", "ConsultarNfseRpsEnvio"),
        ("ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoEnvio"),
        ("ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoEnvio"), ("CancelarNfse", "CancelarNfseEnvio"),
        ("SubstituirNfse", "SubstituirNfseEnvio"))},
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "LoteRps", "InfPedidoCancelamento", "InfDeclaracaoPrestacaoServico", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "isaneto"),
    "resposta_nua": True,
    "provedores": {"Isaneto": "2.03"},
}

# NEAInformatica: its own description (written from its unit): the message
# as CDATA in an element named after its request message, no header, no
# action; the answer as XML in "outputXML", its root named after the
# operation ("RecepcionarLoteRpsResponse"). Judged by the ABRASF 2.01
# schema (no 2.00 one in testdata/).
ROTAS["neainformatica"] = {
    "wsdl": os.path.join("nfse-wsdl", "neainformatica", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "neainformatica"),
    "resposta_xml": "inteira",
    "provedores": {"NEAInformatica": "2.00"},
}

# NotaInteligente, one row per environment (its own descriptions, in the
# namespace the test city gives each): unprefixed operation elements with
# the escaped message in "Body", the bare name as action, the ABRASF
# answer as the body. Judged by the ABRASF 2.01 schema with the RPS taker
# under the system's name "TomadorServico" (its copy beside the
# descriptions).
for _rota, _amb in (("notainteligente", "pro"), ("notainteligente_hom", "hom")):
    ROTAS[_rota] = {
        "wsdl": os.path.join("nfse-wsdl", "notainteligente", "servico-%s.wsdl" % _amb),
        "xsd": os.path.join("nfse-wsdl", "notainteligente", "nfse.xsd"),
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
        "respostas": os.path.join("nfse-wsdl", "notainteligente"),
        "resposta_nua": True,
    }
ROTAS["notainteligente"]["provedores"] = {"NotaInteligente": "2.00"}
ROTAS["notainteligente"]["cidade"] = [("ProNameSpace", "urn:vero:notainteligente"),
                                      ("HomNameSpace", "urn:vero:notainteligente")]

# Prodata: its own description (written from its unit): the standard
# wrapper in the system's own service namespace under the prefix ser; the
# range query answered in "ConsultarNfsePorFaixaResposta". Judged by the
# ABRASF 2.01 schema.
ROTAS["prodata"] = {
    "wsdl": os.path.join("nfse-wsdl", "prodata", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "prodata"),
    "provedores": {"Prodata": "2.01"},
}

# Virtual: its own description (written from its unit): the standard
# wrapper, actions of the system's own form (the service namespace, then
# "action/awsnfsebarradogarcas." and the operation in capitals), the answer
# as XML in "return"/"outputXML". Judged by the ABRASF 2.02 schema; it signs
# nothing.
ROTAS["virtual"] = {
    "wsdl": os.path.join("nfse-wsdl", "virtual", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "virtual"),
    "resposta_xml": "inteira",
    "provedores": {"Virtual": "2.02"},
}

# SigCorp: its descriptions written from its unit, one per request form
# (the message alone in a CDATA "xml"; with the city's "SubVersao" 1 the
# standard wrapper under "Request" elements), actions the namespace + "#"
# + the operation. No SigCorp schema is here: its queries (and the 2.03
# cancellation) are judged by ABRASF 2.04 read without the ABRASF
# namespace; its RPS (the 2.04 one with its IBS/CBS group) and the 2.04
# cancellation with its reason pass unjudged.
_SIGCORP_NS = "urn:sigcorp:teste:ws"
_SIGCORP_JULGADOS = ("cabecalho", "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio")
for _rota, _wsdl, _versao, _cidade, _julgados in (
        ("sigcorp", "sigcorp.wsdl", "2.03", [], _SIGCORP_JULGADOS + ("CancelarNfseEnvio",)),
        ("sigcorp_request", "sigcorp-request.wsdl", "2.04", [("Params", "SubVersao:1")], _SIGCORP_JULGADOS)):
    ROTAS[_rota] = {
        "wsdl": os.path.join("nfse-wsdl", _rota, _wsdl),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
        "esquemas": {r: "nfse_v2_04.xsd" for r in _julgados},
        "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
        "sem_elementos_esquema": ["Signature"],
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
        "respostas": os.path.join("nfse-wsdl", _rota),
        "provedores": {"SigCorp": _versao},
        "cidade": [("ProNameSpace", _SIGCORP_NS), ("HomNameSpace", _SIGCORP_NS)] + _cidade,
    }

# Sintese: its description written from its unit, the standard wrapping
# under the request roots ("...Envio") in the ABRASF service namespace,
# actions the city's SoapAction with "/" and the operation. Its messages
# are judged by ABRASF 2.04 read without the ABRASF namespace, but for its
# range query, which leaves out the final number that schema requires.
ROTAS["sintese"] = {
    "wsdl": os.path.join("nfse-wsdl", "sintese", "sintese.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {r: "nfse_v2_04.xsd" for r in (
        "cabecalho", "EnviarLoteRpsEnvio", "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio", "CancelarNfseEnvio")},
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "sem_elementos_esquema": ["Signature"],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "sintese"),
    "provedores": {"Sintese": "2.04"},
    "cidade": [("ProSoapAction", "urn:vero:sintese/"), ("HomSoapAction", "urn:vero:sintese")],
}

# Sigep: its description written from its unit, the escaped message inside
# a copy of its root under lower-camel operations, no action. Each message
# carries the issuer's credentials first in its root, which no ABRASF
# schema has: the batch query is judged by ABRASF 2.02 without them; the
# RPS (its own type and status codes, no series), the query by RPS without
# its series and the cancellation with its own reason element pass
# unjudged. Its signatures refer to the
# whole message they were made in, which the credentials put in after
# signing change: they are left to its test.
ROTAS["sigep"] = {
    "wsdl": os.path.join("nfse-wsdl", "sigep", "sigep.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {"ConsultarLoteRpsEnvio": "nfse_v2_02.xsd"},
    "sem_elementos_esquema": ["credenciais", "Signature"],
    "sem_conferir_assinaturas": True,
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "sigep"),
    "provedores": {"Sigep": "2.00"},
}

# ---- ABRASF 2.0x systems TcheInfo and Tecnos ----
# TcheInfo: its own description (written from its unit): header and
# message escaped in "Nfsecabecmsg" and "Nfsedadosmsg" of the operation
# elements "NfseWebService.<OPERATION>" in the ABRASF schema namespace.
# The messages are read by the ABRASF 2.04 schema (no namespace of its
# own); its header, the system's own, passes unjudged. With no Id, a
# signature refers to the whole document it was made in: the RPS's holds
# only over the RPS taken out alone, so the test checks the signatures.
ROTAS["tcheinfo"] = {
    "wsdl": os.path.join("nfse-wsdl", "tcheinfo", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {r: "nfse_v2_04.xsd" for r in ("GerarNfseEnvio", "ConsultarNfseRpsEnvio", "CancelarNfseEnvio")},
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "assinados": [],
    "sem_conferir_assinaturas": True,
    "respostas": os.path.join("nfse-wsdl", "tcheinfo"),
    "provedores": {"TcheInfo": "2.04"},
}

# Tecnos: a description per service. The emissions, whose operations the
# cities' descriptions lack ("mEnvioLoteRPSSincrono" is all they have), by
# the stand-in's own, written from the unit; the others by Dois Irmaos's.
# No Tecnos schema is here: the queries and the cancellation are read by
# the ABRASF 2.01 one without the company name and the cancellation reason
# the system adds (the test reads the reason); the batch, its RPS wrapped
# in "tcDeclaracaoPrestacaoServico", passes unjudged.
for _rota, _wsdl in (("tecnos_envio", os.path.join("nfse-wsdl", "tecnos", "envio.wsdl")),
                     ("tecnos_lote", os.path.join(MUNICIPAL, "WSDL", "Producao", "PDoisIrmaos-ConsultaLoteRPS.wsdl")),
                     ("tecnos_faixa",
                      os.path.join(MUNICIPAL, "WSDL", "Producao", "PDoisIrmaos-ConsultaNFSePorFaixa.wsdl")),
                     ("tecnos_rps", os.path.join(MUNICIPAL, "WSDL", "Producao", "PDoisIrmaos-ConsultaNFSePorRPS.wsdl")),
                     ("tecnos_cancelamento",
                      os.path.join(MUNICIPAL, "WSDL", "Producao", "PDoisIrmaos-CancelamentoNFSe.wsdl"))):
    ROTAS[_rota] = {
        "wsdl": _wsdl,
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
        "esquemas": {r: "nfse_v2_01.xsd" for r in ("ConsultarLoteRpsEnvio", "ConsultarNfseFaixaEnvio",
                                                   "ConsultarNfseRpsEnvio", "CancelarNfseEnvio")},
        "sem_elementos_esquema": ["RazaoSocial", "MotivoCancelamento"],
        "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
            "InfDeclaracaoPrestacaoServico", "InfPedidoCancelamento")],
        "respostas": os.path.join("nfse-wsdl", "tecnos"),
    }

# PRODAUB (ABRASF 2.04): the standard wrapper (São João del-Rei's
# description); the messages judged by ABRASF 2.04, read without their
# namespace (that schema declares none); the signatures checked as sent.
ROTAS["prodaub"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HSaoJoaoDelReiMG.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_04.xsd"),
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    "provedores": {"PRODAUB": "2.04"},
}
# Tributus (ABRASF 2.04): its description written from the unit (the
# standard wrapper in its own namespace, the actions that namespace and
# the operation's name), header and message as CDATA; judged as PRODAUB's,
# its "id" attributes read as the schema's "Id".
ROTAS["tributus"] = {
    "wsdl": os.path.join("nfse-wsdl", "tributus", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_04.xsd"),
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', ""), (' id="', ' Id="')],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e, "id") for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    # Its answer element comes as XML in "outputXML" (the client's reply
    # path; it keeps the base clean-up, which reads no escaped answer).
    "resposta_xml": "inteira",
    "provedores": {"Tributus": "2.04"},
}
# VersaTecnologia 2.04 and 2.02: descriptions written from the unit for a
# city whose base address is "versatec.teste/ws" (the namespace and the
# actions come from it and the version). The messages reach the service
# with their root declared in the city's service namespace, taken out with
# the ABRASF one before the ABRASF 2.04 schema (which declares none) reads
# them. That new root leaves the batch's signature over another namespace
# than it was made in: signatures are not checked.
# 2.02's messages are judged by ABRASF 2.02, in its namespace. Their
# header's version attribute ("204", "202") is no version those schemas
# take: the header goes unjudged.
for _rota, _versao, _xsd, _ns in (("versatecnologia204", "204", "nfse_v2_04.xsd", ""),
                                  ("versatecnologia202", "202", "nfse_v2_02.xsd",
                                   ' xmlns="http://www.abrasf.org.br/nfse.xsd"')):
    ROTAS[_rota] = {
        "wsdl": os.path.join("nfse-wsdl", "versatecnologia", f"servico{_versao}.wsdl"),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
        "esquemas": {r: _xsd for r in _RAIZES_FISCO},
        "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', _ns),
                           (' xmlns="http://versatec.teste/ws/webservice/nfse"', _ns)],
        "assinados": [],
        "sem_conferir_assinaturas": True,
        "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    }
# ---- Saatri to SSInformatica ----
_ASSINADOS_ABRASF2 = [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
    "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")]
# Saatri: the standard wrapper with "/Infse/" actions (its own description,
# as the city's imports its operations from its host), the caller known by
# a UsernameToken of user and password; judged by the ADM_SISTEMAS 2.01
# schema.
ROTAS["saatri"] = {
    "wsdl": os.path.join("nfse-wsdl", "saatri", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ADM_SISTEMAS", "nfse v2 01.xsd"),
    "assinados": _ASSINADOS_ABRASF2,
    "respostas": os.path.join("nfse-wsdl", "saatri"),
    "wsse": "texto",
}
# SafeWeb: its own description (written from its unit), unprefixed
# operations in the city's namespace (the test's INI gives
# "http://safeweb.teste/") holding "cabecalho" and the lower-camel request,
# escaped; the messages judged by the ABRASF 2.02 schema, its own header
# unjudged.
ROTAS["safeweb"] = {
    "wsdl": os.path.join("nfse-wsdl", "safeweb", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "esquemas": {r: "nfse_v2_02.xsd" for r in (
        "EnviarLoteRpsEnvio", "ConsultarLoteRpsEnvio", "ConsultarNfseFaixaEnvio", "ConsultarNfseRpsEnvio",
        "CancelarNfseEnvio", "SubstituirNfseEnvio")},
    # Its RPS signature refers to the Id of the inner "Rps".
    "assinados": _ASSINADOS_ABRASF2 + [("http://www.abrasf.org.br/nfse.xsd", "Rps")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    # Its writer gives the emission date and the competence a time, which
    # the ABRASF date refuses (no schema of its own here): the schema reads
    # the dates of the tests' RPS without their times.
    "trocas_esquema": [("T00:00:00</Competencia>", "</Competencia>"),
                       ("T10:20:30</DataEmissao>", "</DataEmissao>")],
}
# SH3 (Barroso's description): the standard wrapper, the answer as CDATA
# in "outputXML"; judged by its 2.02 schema, whose xmldsig import is found
# in the ABRASF folder.
ROTAS["sh3"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HBarrosoMG-SH3.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "SH3", "nfse_v202.xsd"),
    "caminho": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF"),
    "assinados": _ASSINADOS_ABRASF2,
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    "resposta_cdata": True,
}
# SisPMJP (João Pessoa's description): the standard wrapper, judged by its
# 2.02 schema.
ROTAS["sispmjp"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HJoaoPessoaPB_SISPMJP.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "SISPMJP", "nfse v2 02.xsd"),
    "assinados": _ASSINADOS_ABRASF2,
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
}
# SSInformatica: the standard wrapper (Barroso's description speaks it),
# a UsernameToken whose Id is the digest of nonce, time and password; no
# schema of its own here: the ABRASF 2.02 one judges its 2.03 messages.
# Its unit emission answers one level deeper ("nfseDadosMsg").
ROTAS["ssinformatica"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HBarrosoMG-SH3.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "assinados": _ASSINADOS_ABRASF2,
    "respostas": os.path.join("nfse-wsdl", "ssinformatica"),
    "wsse": "resumo",
}
# Sistemas4R: one description per service and environment (Andradina's),
# the batch query's written from its unit; "Entrada" judged by the
# ISSONLINE4R 2.00 schema.
for _servico in ("recepcionarloterpssincrono", "consultarnfseporrps", "cancelarnfse", "consultarloterps"):
    for _ambiente in ("H", "P"):
        ROTAS[f"sistemas4r_{_servico}_{_ambiente}"] = {
            "wsdl": (os.path.join("nfse-wsdl", "sistemas4r", _servico, "servico.wsdl") if _servico == "consultarloterps"
                     else os.path.join(MUNICIPAL, "WSDL", "Homologacao" if _ambiente == "H" else "Producao",
                                       f"{_ambiente}AndradinaSP-{_servico}.wsdl")),
            "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ISSONLINE4R", "nfsev20.xsd"),
            "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in ("Rps", "LoteRps", "InfPedidoCancelamento")],
            "respostas": os.path.join("nfse-wsdl", "sistemas4r", _servico),
        }
# ISSSaoPaulo: no city description in testdata, so the stand-in's own
# (document style, the schema version and the message escaped, the answer
# escaped in "RetornoXML"). Version "1" messages are judged by the
# PAULISTANA v01 schemas as they are written; every message is signed over
# the whole document. Version "2" has no schema here.
_PAULISTANA = os.path.join(MUNICIPAL, "schemas", "NFSe", "PAULISTANA")
ROTAS["isssaopaulo"] = {
    "wsdl": os.path.join("nfse-wsdl", "isssaopaulo", "lotenfe.wsdl"),
    "xsd": _PAULISTANA,
    "esquemas": {r: r + "_v01.xsd" for r in (
        "PedidoEnvioLoteRPS", "PedidoEnvioRPS", "PedidoInformacoesLote", "PedidoConsultaLote", "PedidoConsultaNFe",
        "PedidoConsultaNFePeriodo", "PedidoCancelamentoNFe")},
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "isssaopaulo"),
}
# The same service answering with São Paulo's recorded answers
# (nfse-gravadas/, SOURCES.md there); an operation without one takes the
# row's own.
_SP_GRAVADAS = "abstra-app+notas/abstra_notas/nfse/sp/sao_paulo/exemplos/"
ROTAS["isssaopaulo_gravado"] = {
    **ROTAS["isssaopaulo"],
    "respostas": "nfse-gravadas",
    "arquivos_resposta": {
        "EnvioLoteRPS": _SP_GRAVADAS + "RetornoEnvioLoteRPS", "ConsultaLote": _SP_GRAVADAS + "RetornoConsulta",
        "ConsultaNFe": _SP_GRAVADAS + "RetornoConsulta",
        "ConsultaNFeEmitidas": "iugu+nfe-paulistana/nfe_emitidas-RetornoXML"},
    "respostas_reserva": os.path.join("nfse-wsdl", "isssaopaulo"),
}
ROTAS["isssaopaulo2"] = {
    "wsdl": os.path.join("nfse-wsdl", "isssaopaulo", "lotenfe.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "isssaopaulo"),
}

# ---- Betha, Abaco and ISSNet (ABRASF generations) ----
# Betha 1.00: its published descriptions, one per service (copied into
# nfse-wsdl/betha/); the message is the SOAP body itself, sent without
# action. The prefixed form ("betha_*") is judged by the per-message
# schemas; sub-version 1 ("betha1_*", unprefixed in the default namespace)
# by none of testdata/ (its one schema does not compile), its three
# queries answered under "return".
_BETHA_NS = "http://www.betha.com.br/e-nota-contribuinte-ws"
for _servico, _wsdl in (("recepcionar", "PBethaRecepcionarLoteRPS.wsdl"),
                        ("situacao", "PBethaConsultarSituacaoLoteRPS.wsdl"),
                        ("lote", "PBethaConsultarLoteRPS.wsdl"), ("rps", "PBethaConsultarNFSePorRPS.wsdl"),
                        ("nfse", "PBethaConsultarNFSe.wsdl"), ("cancelar", "PBethaCancelarNFSe.wsdl")):
    for _forma, _respostas in (("betha", "betha"), ("betha1", "betha1")):
        ROTAS[f"{_forma}_{_servico}"] = {
            "wsdl": os.path.join("nfse-wsdl", "betha", _wsdl),
            "assinados": [("", "InfRps"), ("", "LoteRps"), ("", "InfPedidoCancelamento")] if _forma == "betha" else
            [(_BETHA_NS, e) for e in ("InfRps", "LoteRps", "InfPedidoCancelamento")],
            "respostas": os.path.join("nfse-wsdl", _respostas),
            "corpo_e_mensagem": True,
            "corpo_como_enviado": True,
            "resposta_nua": True,
            # Sub-version 1 qualifies the root's children, which the
            # descriptions declare unqualified.
            "filhos_por_nome": _forma == "betha1",
        }
        if _forma == "betha":
            ROTAS[f"{_forma}_{_servico}"].update({
                "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "BETHA"),
                "esquemas": {"EnviarLoteRpsEnvio": "servico_enviar_lote_rps_envio_v01.xsd",
                             "ConsultarSituacaoLoteRpsEnvio": "servico_consultar_situacao_lote_rps_envio_v01.xsd",
                             "ConsultarLoteRpsEnvio": "servico_consultar_lote_rps_envio_v01.xsd",
                             "ConsultarNfsePorRpsEnvio": "servico_consultar_nfse_rps_envio_v01.xsd",
                             "ConsultarNfseEnvio": "servico_consultar_nfse_envio_v01.xsd",
                             "CancelarNfseEnvio": "servico_cancelar_nfse_envio_v01.xsd"},
            })
# Abaco 1.00 and 1.01: Varzea Grande's descriptions, one per service (each
# operation "Execute"), header and message escaped; the messages judged by
# the Abaco schema, which declares them in the ABRASF 1.00 namespace where
# the system writes its own (1.01: none, unjudged), the header (no element
# of that schema) not judged.
for _servico in ("recepcionarloterps", "consultarsituacaoloterps", "consultarloterps", "consultarnfseporrps",
                 "consultarnfse", "cancelarnfse"):
    for _forma in ("abaco", "abaco101"):
        ROTAS[f"{_forma}_{_servico}"] = {
            "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", f"PVarzeaGrandeMT-{_servico}.wsdl"),
            "assinados": [("http://www.e-nfs.com.br" if _forma == "abaco" else "", "LoteRps", "id")],
            "respostas": os.path.join("nfse-wsdl", "abaco", _servico),
            "pedacos": ["Nfsecabecmsg"],
        }
        if _forma == "abaco":
            ROTAS[f"{_forma}_{_servico}"].update({
                "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABACO", "nfse_v2010.xsd"),
                "trocas_esquema": [('xmlns="http://www.e-nfs.com.br"',
                                    'xmlns="http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"')],
            })
# Abaco 2.04: Nova Lima's descriptions under the unit's names (written from
# the unit: the published ones spell A24_RecepcionarLoteRps and
# A24_ConsultarNfseFaixa), judged by the ABRASF 2.04 schema (which has no
# target namespace); the header, version "201001", is no version that
# schema takes, and is not judged.
ROTAS["abaco204"] = {
    "wsdl": os.path.join("nfse-wsdl", "abaco204", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_04.xsd"),
    "trocas_esquema": [(' xmlns="http://www.abrasf.org.br/nfse.xsd"', "")],
    "pedacos": ["Nfsecabecmsg"],
    "assinados": [("http://www.abrasf.org.br/nfse.xsd", e) for e in (
        "InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "abaco204"),
    "provedores": {"Abaco": "2.04"},
}
# ISSNet 1.00: its shared homologation description; the whole message,
# declaration included, escaped in "xml", judged by ISSNet's per-message
# schemas (tipos_simples.xsd with the one pattern libxml2 refuses
# rewritten). Its batch is signed before the provider's Cnpj is wrapped in
# CpfCnpj, and its cancellation before its declarations move to the
# wrapper, neither with an Id to refer to: those signatures cannot hold in
# the message as sent, and are not checked.
_ISSNET_VSD = "http://www.issnetonline.com.br/webserviceabrasf/vsd/"
ROTAS["issnet"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HISSNet.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ISSNET"),
    "esquemas": {"EnviarLoteRpsEnvio": "servico_enviar_lote_rps_envio.xsd",
                 "ConsultarSituacaoLoteRpsEnvio": "servico_consultar_situacao_lote_rps_envio.xsd",
                 "ConsultarLoteRpsEnvio": "servico_consultar_lote_rps_envio.xsd",
                 "ConsultarNfseRpsEnvio": "servico_consultar_nfse_rps_envio.xsd",
                 "ConsultarNfseEnvio": "servico_consultar_nfse_envio.xsd",
                 "CancelarNfseEnvio": "servico_cancelar_nfse_envio.xsd"},
    "assinados": [],
    "sem_conferir_assinaturas": True,
    "respostas": os.path.join("nfse-wsdl", "issnet"),
}
# ISSNet 2.04: its description written from the unit (header and message
# as XML in the nfse: elements), the messages judged by ISSNet's 2.04
# schema, which has no "Pedido" around the queries' content: the copy the
# schema reads goes without it. The link query, which that schema lacks,
# has its unjudged row.
_ISSNET204_NS = "http://www.abrasf.org.br/nfse.xsd"
_ISSNET204_PEDIDOS = []
for _raiz in ("ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio", "ConsultarNfseServicoPrestadoEnvio",
              "ConsultarNfseServicoTomadoEnvio"):
    _ISSNET204_PEDIDOS += [(f'<{_raiz} xmlns="{_ISSNET204_NS}"><Pedido>', f'<{_raiz} xmlns="{_ISSNET204_NS}">'),
                           (f"</Pedido></{_raiz}>", f"</{_raiz}>")]
# (a signed query's signature follows its Pedido)
_ISSNET204_PEDIDOS.append(("</Pedido><Signature", "<Signature"))
for _rota, _xsd in (("issnet204", os.path.join(MUNICIPAL, "schemas", "NFSe", "ISSNET", "nfse_v2-04.xsd")),
                    ("issnet204_url", "")):
    ROTAS[_rota] = {
        "wsdl": os.path.join("nfse-wsdl", "issnet204", "servico.wsdl"),
        "xsd": _xsd,
        "trocas_esquema": _ISSNET204_PEDIDOS if _xsd else [],
        # Nor does it take the queries' signatures (checked as sent).
        "sem_elementos_esquema": ["Signature"] if _xsd else [],
        "assinados": [(_ISSNET204_NS, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento",
                                                   "SubstituicaoNfse")],
        "respostas": os.path.join("nfse-wsdl", "issnet204"),
        "resposta_xml": "inteira",
        # Each part as sent, so its signature is checked on its own text.
        "mensagem_xml": True,
    }
ROTAS["issnet204"]["provedores"] = {"ISSNet": "2.04"}
# Betha 2.02: its description written from the unit (none is published
# here); the messages judged by the Betha 2.02 schema.
ROTAS["betha202"] = {
    "wsdl": os.path.join("nfse-wsdl", "betha202", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "BETHA", "nfse_v202.xsd"),
    "assinados": [(_BETHA_NS, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "betha202"),
    "provedores": {"Betha": "2.02"},
}
# ---- the DSF own layout (ISSDSF, Siat) ----
# ISSDSF: Teresina's rpc description (the message as CDATA in
# "mensagemXml", the answer escaped in "<operation>Return"), each request
# judged by its own DSF schema; the batch and the queries signed over
# their "Lote".
_DSF_ESQUEMAS = {r: r + ".xsd" for r in (
    "ReqEnvioLoteRPS", "ReqConsultaLote", "ReqConsultaNFSeRPS", "ReqConsultaNotas", "ReqCancelamentoNFSe",
    "ConsultaSeqRps")}
ROTAS["issdsf"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HTeresinaPI-DSFLoteRps.WSDL"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "DSF"),
    "esquemas": _DSF_ESQUEMAS,
    "assinados": [("", "Lote")],
    "respostas": os.path.join("nfse-wsdl", "issdsf"),
}
# Siat: Belém's description, the message escaped in "mensagemXml"; the
# same requests and answers.
ROTAS["siat"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HBelemPA-DSFLoteRps.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "DSF"),
    "esquemas": _DSF_ESQUEMAS,
    "assinados": [("", "Lote")],
    "respostas": os.path.join("nfse-wsdl", "issdsf"),
}
# ISSCampinas: Campinas's description of the same service (the message as
# CDATA in "mensagemXml"), the DSF requests judged by their schemas, the
# batch and the queries signed over their "Lote"; the row names the
# provider for the WSDL row check, with the namespace the city's
# operations are bound to.
_NS_RPC_CAMPINAS = "http://proces.wsnfe2.dsfnet.com.br"
ROTAS["isscampinas"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Homologacao", "HCampinasSP-DFSLoteRps.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "DSF"),
    "esquemas": _DSF_ESQUEMAS,
    "assinados": [("", "Lote")],
    "respostas": os.path.join("nfse-wsdl", "isscampinas"),
    "cidade": [("ProNameSpace", _NS_RPC_CAMPINAS), ("HomNameSpace", _NS_RPC_CAMPINAS)],
    "provedores": {"ISSCampinas": "1.00"},
}
# ISSCambe: its description written from its unit (none is published
# here): the message is the request element of the schema namespace
# itself, no action, the credentials in a SOAP header of the system's own;
# the answers are the note of the system's list form, in the Body as they
# stand. No schema of the system is here.
ROTAS["isscambe"] = {
    "wsdl": os.path.join("nfse-wsdl", "isscambe", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "isscambe"),
    "corpo_e_mensagem": True,
    "corpo_como_enviado": True,
    "resposta_nua": True,
    "provedores": {"ISSCambe": ""},
}
# ---- Pronim, SilTecnologia, SimplISS, Tiplan and WebISS ----
# Pronim: Montes Claros's description (the tempuri operations, the message
# in "xmlEnvio", the header in the SOAP header). The message leaves
# without the ABRASF default namespace it was signed and checked in: the
# route puts it back on the root before judging, so the signatures are
# verified over the text they were made on.
_NS_ABRASF1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"
_NS_ABRASF2 = "http://www.abrasf.org.br/nfse.xsd"
_RAIZES_PRONIM202 = ("EnviarLoteRpsEnvio", "EnviarLoteRpsSincronoEnvio", "GerarNfseEnvio", "ConsultarLoteRpsEnvio",
                     "ConsultarNfseRpsEnvio", "ConsultarNfseFaixaEnvio", "CancelarNfseEnvio", "SubstituirNfseEnvio")
ROTAS["pronim"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PMontesClarosMG-PRONIM.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "PRONIN", "nfse.xsd"),
    "trocas": [(f"<{r}>", f'<{r} xmlns="{_NS_ABRASF1}">') for r in ABRASF1_RAIZES],
    "assinados": [(_NS_ABRASF1, "LoteRps", "id")],
    "respostas": os.path.join("nfse-wsdl", "abrasf100"),
}
# Its 2.02 answers come in CDATA.
ROTAS["pronim202"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PMontesClarosMG-PRONIM.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "trocas": [(f"<{r}>", f'<{r} xmlns="{_NS_ABRASF2}">') for r in _RAIZES_PRONIM202],
    "assinados": [(_NS_ABRASF2, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    "resposta_cdata": True,
}

# WebISS 1.00: its .NET service (the cities' descriptions import their
# types from the host; this one is written from the unit: the operations
# in the tempuri namespace with "cabec" and "msg", the answers in
# "<operation>Result"), the messages judged by the system's schemas.
_WEBISS_ESQUEMAS = {
    "EnviarLoteRpsEnvio": "servico_enviar_lote_rps_envio.xsd",
    "ConsultarSituacaoLoteRpsEnvio": "servico_consultar_situacao_lote_rps_envio.xsd",
    "ConsultarLoteRpsEnvio": "servico_consultar_lote_rps_envio.xsd",
    "ConsultarNfseRpsEnvio": "servico_consultar_nfse_rps_envio.xsd",
    "ConsultarNfseEnvio": "servico_consultar_nfse_envio.xsd",
    "CancelarNfseEnvio": "servico_cancelar_nfse_envio.xsd",
}
ROTAS["webiss"] = {
    "wsdl": os.path.join("nfse-wsdl", "webiss", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "WEBISS"),
    "esquemas": _WEBISS_ESQUEMAS,
    "assinados": [("http://www.abrasf.org.br/nfse", "LoteRps")],
    "respostas": os.path.join("nfse-wsdl", "abrasf100"),
    "provedores": {"WebISS": "1.00"},
}
# WebISS 2.02: Campina Grande's description, the standard wrapper; the
# sending operations in CDATA.
ROTAS["webiss202"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PCampinaGrandePB-WebISS_202.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "assinados": [(_NS_ABRASF2, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento",
                                            "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
}

# Tiplan 1.00: Macae's description (the message escaped in "inputXML",
# the answer in "outputXML"), judged by the ABRASF 1.00 schema; the batch
# signed over its "ID"; the system publishes no schema of its 1.00
# messages: the plain ABRASF 1.00 one (Pronim's copy) judges them. Tiplan
# 2.03: Niteroi's (the standard wrapper in the namespace with its final
# "/"), judged by the system's schema.
ROTAS["tiplan"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PMacaeRJ-TIPLAN.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "PRONIN", "nfse.xsd"),
    # Its own types name the Id attribute "Id" where ABRASF 1.00's say "id".
    "trocas_esquema": [(' Id="', ' id="')],
    "assinados": [(_NS_ABRASF1, "LoteRps", "ID")],
    "respostas": os.path.join("nfse-wsdl", "abrasf100"),
    # Its client drops no declaration from the answer: the system sends none.
    "sem_declaracao": True,
}
ROTAS["tiplan203"] = {
    "wsdl": os.path.join(MUNICIPAL, "WSDL", "Producao", "PNiteroiRJ-TIPLAN.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "TIPLAN", "nfse_v2-03.xsd"),
    "assinados": [(_NS_ABRASF2, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento")],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
}

# SimplISS 1.00: its service as the unit speaks it (the cities'
# descriptions import their types from the host): each message re-rooted
# under "sis:" in the operation element, the credentials in "pParam"
# after it, judged inside its root in the SimplISS schema's namespace; the
# answers as XML in "<operation>Result". SimplISS 2.03: the standard
# wrapper under "/INfseService/" (the RPS and range queries by their
# short names), judged by the ABRASF 2.02 schema (no 2.03 one is here).
_NS_SIMPLISS = "http://www.sistema.com.br/Nfse/arquivos/nfse_3.xsd"
ROTAS["simpliss"] = {
    "wsdl": os.path.join("nfse-wsdl", "simpliss", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "SIMPLISS", "nfse_3.xsd"),
    "raizes": {r: (_NS_SIMPLISS, r) for r in ABRASF1_RAIZES},
    "pedacos": ["pParam"],
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "abrasf100"),
    "resposta_xml": "filhos",
    "provedores": {"SimplISS": "1.00"},
}
ROTAS["simpliss203"] = {
    "wsdl": os.path.join("nfse-wsdl", "simpliss", "servico203.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    # The 2.02 schema knows neither the 2.03 version nor its tax total.
    "trocas_esquema": [('versao="2.03"', 'versao="2.02"')],
    "sem_elementos_esquema": ["ValTotTributos"],
    "assinados": [(_NS_ABRASF2, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps")],
    "respostas": os.path.join("nfse-wsdl", "simpliss203"),
    "provedores": {"SimplISS": "2.03"},
}

# SilTecnologia: its services as the units speak them (no description
# of theirs is here): the message in CDATA in "xml" of the lower-camel
# operation element, no action, the answer in "return". No schema of
# theirs either: the plain ABRASF 1.00 one (Pronim's copy) and the ABRASF
# 2.02 one judge. Signed with "ID", which the messages have not, a
# signature refers to the whole document it was made in.
ROTAS["siltecnologia"] = {
    "wsdl": os.path.join("nfse-wsdl", "siltecnologia", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "PRONIN", "nfse.xsd"),
    "trocas_esquema": [(' Id="', ' id="')],
    "assinados": [(_NS_ABRASF1, "LoteRps", "ID")],
    "respostas": os.path.join("nfse-wsdl", "siltecnologia"),
    "sem_declaracao": True,
    "provedores": {"SilTecnologia": "1.00"},
}
ROTAS["siltecnologia203"] = {
    "wsdl": os.path.join("nfse-wsdl", "siltecnologia", "servico203.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    "trocas_esquema": [('versao="2.03"', 'versao="2.02"')],
    # Nor the signatures of the queries it signs.
    "sem_elementos_esquema": ["ValTotTributos", "Signature"],
    "assinados": [],
    "sem_conferir_assinaturas": True,
    "respostas": os.path.join("nfse-wsdl", "siltecnologia203"),
    "provedores": {"SilTecnologia": "2.03"},
}

# SilTecnologia's own API: its service as the unit speaks it (no
# description of it is here): the note and the events in CDATA in "xml"
# of its operations, the answers XML in "return"; no schema judges its
# "NFSe" document or its "evento"; their signatures are verified.
ROTAS["siltecnologia_api"] = {
    "wsdl": os.path.join("nfse-wsdl", "siltecnologia_api", "servico.wsdl"),
    "assinados": [("http://www.sped.fazenda.gov.br/nfse", e) for e in ("infNFSe", "infEvento")],
    "respostas": os.path.join("nfse-wsdl", "siltecnologia_api"),
}
# WebFisco: its own description (written from its unit), rpc without a
# namespace, one per environment as only the emission's action differs;
# the answers are records in "return", as XML.
for _linha, _arquivo in (("webfisco", "webfisco.wsdl"), ("webfiscohom", "webfisco-hom.wsdl")):
    ROTAS[_linha] = {
        "wsdl": os.path.join("nfse-wsdl", "webfisco", _arquivo),
        "assinados": [],
        "respostas": os.path.join("nfse-wsdl", "webfisco"),
        "resposta_xml": "inteira",
    }
# Siappa: its own description (written from its unit): "<procedure>.Execute"
# of "issqnwebev3v2", the message its content, no action; the fixture's
# children are the answer element's.
ROTAS["siappa"] = {
    "wsdl": os.path.join("nfse-wsdl", "siappa", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "siappa"),
    "resposta_xml": "filhos",
    "filho_como_enviado": True,
}
# Simple: its own description (written from its unit): "tem" operations of
# the service namespace holding the message's elements and the three
# authentication elements, no action; the fixture's children go into
# "<operation>Result".
ROTAS["simple"] = {
    "wsdl": os.path.join("nfse-wsdl", "simple", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "simple"),
    "resposta_xml": "filhos",
    "filho_como_enviado": True,
}
# SmarAPD 2.03 (and 2.04 for a city whose "SubVersao" is 1): its service
# as the unit speaks it (written from its unit; no description of it is
# here): the message in CDATA in "xml" of the lower-camel operation element
# of the ABRASF service namespace, no action, the answer escaped in
# "return"; judged by its 2.03 schema. 2.04 otherwise (Sertaozinho's
# description): the standard wrapper, judged by its 2.04 schema.
ROTAS["smarapd203"] = {
    "wsdl": os.path.join("nfse-wsdl", "smarapd203", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "SMARAPD", "nfse_v2-03.xsd"),
    "assinados": [(_NS_ABRASF2, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento",
                                             "SubstituicaoNfse")],
    "respostas": os.path.join("nfse-wsdl", "smarapd203"),
    "provedores": {"SmarAPD": "2.03"},
}
for _linha, _wsdl in (("smarapd204", os.path.join("Homologacao", "HSertaozinhoSP.wsdl")),
                      ("smarapd204_producao", os.path.join("Producao", "PSertaozinhoSP.wsdl"))):
    ROTAS[_linha] = {
        "wsdl": os.path.join(MUNICIPAL, "WSDL", _wsdl),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "SMARAPD", "nfse_v2-04.xsd"),
        "assinados": [(_NS_ABRASF2, e) for e in ("InfDeclaracaoPrestacaoServico", "LoteRps",
                                                 "InfPedidoCancelamento", "SubstituicaoNfse")],
        "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
        # The system signs the batch and RPS queries, whose elements the
        # 2.04 schema gives no signature (xmlsec1 still checks them).
        "sem_elementos_esquema": ["Signature"],
    }
ROTAS["smarapd204"]["provedores"] = {"SmarAPD": "2.04"}
# 2.04 of a city whose "SubVersao" is 1: the 2.03 service, the 2.04 schema.
ROTAS["smarapd204_cdata"] = dict(ROTAS["smarapd203"], xsd=os.path.join(MUNICIPAL, "schemas", "NFSe", "SMARAPD",
                                                                        "nfse_v2-04.xsd"),
                                 sem_elementos_esquema=["Signature"])
del ROTAS["smarapd204_cdata"]["provedores"]
# ---- Equiplano, GeisWeb and Governa ----
# Equiplano: its own description (written from its unit): each "ser"
# operation holds the layout version and the message escaped; no schema
# of the "es" messages is in testdata/, the signatures
# (no Id: the whole message) checked.
ROTAS["equiplano"] = {
    "wsdl": os.path.join("nfse-wsdl", "equiplano", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "equiplano"),
    "provedores": {"Equiplano": "1.00"},
}
# Governa: its own description (written from its unit): "tem" operations
# with the message escaped in "pArquivoXML"; nothing signed, no
# schema of the "tc" messages in testdata/.
ROTAS["governa"] = {
    "wsdl": os.path.join("nfse-wsdl", "governa", "servico.wsdl"),
    "assinados": [],
    "respostas": os.path.join("nfse-wsdl", "governa"),
    "provedores": {"Governa": "1.00"},
}
# GeisWeb: its own descriptions (written from its unit; the published
# one is of an older generation), one per service address: homologation,
# production under the alias "cidadeteste", the reform layout's
# homologation. The batch judged by its schema (its signature schema
# imported from the web, mapped by a catalog to the copy beside it), the
# queries and the cancellation by theirs; each RPS is signed over the
# whole RPS it was (no Id), which xmlsec1 checks on the note's RPS, not
# inside the batch.
_GEISWEB_ESQUEMAS = {"EnviaLoteRps": "envio_lote_rps.xsd", "ConsultaLoteRps": "consulta_lote_rps.xsd",
                     "ConsultaNfse": "consulta_nfse.xsd", "CancelaNfse": "cancela_nfse.xsd"}
for _linha, _arquivo, _esquemas in (
        ("geisweb", "servico-homologacao.wsdl", _GEISWEB_ESQUEMAS),
        ("geiswebprod", "servico-producao.wsdl", _GEISWEB_ESQUEMAS),
        # No reform batch schema is in testdata/.
        ("geiswebreforma", "servico-reforma.wsdl",
         {k: v for k, v in _GEISWEB_ESQUEMAS.items() if k != "EnviaLoteRps"})):
    ROTAS[_linha] = {
        "wsdl": os.path.join("nfse-wsdl", "geisweb", _arquivo),
        "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "GEISWEB"),
        "esquemas": _esquemas,
        "catalogo": os.path.join("nfse-wsdl", "geisweb", "catalogo.xml"),
        "assinados": [],
        "sem_conferir_assinaturas": True,
        "respostas": os.path.join("nfse-wsdl", "geisweb"),
    }

# ---- Infisc, its own layout ----
# Its own description (written from its client: the city's published one
# is an rpc service with the message escaped in "xml"): each message as
# XML in its request element, in the service namespace the envelope
# declares as its default one, judged as sent (no namespace of its own, as
# the layout's schemas declare none) by the published schema of its
# version, less the elements the layout writes that the schema predates.
# The answer is the reply element itself.
_INFISC = {
    "wsdl": os.path.join("nfse-wsdl", "infisc", "servico.wsdl"),
    "respostas": os.path.join("nfse-wsdl", "infisc"),
    "filho_como_enviado": True,
    "resposta_nua": True,
    "assinados": [("", e, "ID") for e in (
        "envioLote", "pedidoStatusLote", "pedidoLoteNFSe", "pedidoNFSe", "pedCancelaNFSe")],
}
ROTAS["infisc"] = {
    **_INFISC,
    # (that schema has no cancellation by key: the later one's judges it)
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "GIF"),
    "esquemas": {**{r: "NFSe-Infisc-v1.xsd" for r in ("envioLote", "pedidoStatusLote", "pedidoLoteNFSe", "pedidoNFSe")},
                 "pedCancelaNFSe": "NFSe-Infisc-SapucaiaDoSul_RS_v1.xsd"},
    "sem_elementos_esquema": ["fone", "regimeTrib"],
    "provedores": {"Infisc": "1.00"},
}
ROTAS["infisc101"] = {
    **_INFISC,
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "GIF", "NFSe-Infisc-SapucaiaDoSul_RS_v1.xsd"),
    # (its unit values take two decimals; the layout writes four)
    "trocas_esquema": [("0000</vUnit>", "00</vUnit>")],
    "sem_elementos_esquema": ["ambienteEmi", "formaEmi", "empreitadaGlobal", "codRPS", "rps", "serierps",
                              "dataEmissaoRpsPapel", "enviarEmail", "cLocPrestacao", "cPaisPrestacao", "infAdicAT"],
    "provedores": {"Infisc": "1.01"},
}

# ---- Infisc, ABRASF 2.01 and 2.03 ----
# Its own description (written from its client): header and message as
# XML in the operation element, judged as sent. 2.01's carry no namespace
# and 2.03's the service one, so the schema's copy takes the ABRASF 2
# namespace; 2.03 is judged by the 2.02 schema its writer follows.
_RAIZES_ABRASF2 = ("EnviarLoteRpsEnvio", "EnviarLoteRpsSincronoEnvio", "GerarNfseEnvio", "ConsultarLoteRpsEnvio",
                   "ConsultarNfseFaixaEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfseServicoPrestadoEnvio",
                   "ConsultarNfseServicoTomadoEnvio", "CancelarNfseEnvio", "SubstituirNfseEnvio", "cabecalho")
_ASSINADOS_ABRASF2 = ("InfDeclaracaoPrestacaoServico", "LoteRps", "InfPedidoCancelamento", "SubstituicaoNfse")
ROTAS["infisc201"] = {
    "wsdl": os.path.join("nfse-wsdl", "infisc201", "servico.wsdl"),
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_01.xsd"),
    "mensagem_xml": True,
    "trocas_esquema": [("<" + r + " ", "<" + r + ' xmlns="http://www.abrasf.org.br/nfse.xsd" ')
                       for r in _RAIZES_ABRASF2] + [("<" + r + ">", "<" + r + ' xmlns="http://www.abrasf.org.br/nfse.xsd">')
                                                    for r in _RAIZES_ABRASF2],
    # The queries are signed too, where the schema has no signature: the
    # schema reads each part without its signatures (xmlsec1 checks them).
    "sem_elementos_esquema": ["Signature"],
    "assinados": [("", e) for e in _ASSINADOS_ABRASF2],
    "respostas": os.path.join("nfse-wsdl", "abrasf2-padrao"),
    "resposta_nua": True,
    "provedores": {"Infisc": "2.01"},
}
ROTAS["infisc203"] = {
    **ROTAS["infisc201"],
    "xsd": os.path.join(MUNICIPAL, "schemas", "NFSe", "ABRASF", "nfse_v2_02.xsd"),
    # (the cancellation names the NFS-e's series, "A1" in the tests, which
    # no ABRASF 2 schema has in the note's identification)
    "trocas_esquema": [(' xmlns="http://nfse.abrasf.org.br"', ' xmlns="http://www.abrasf.org.br/nfse.xsd"'),
                       ("<Serie>A1</Serie><CpfCnpj>", "<CpfCnpj>")],
    "assinados": [("http://nfse.abrasf.org.br", e) for e in _ASSINADOS_ABRASF2],
    "provedores": {"Infisc": "2.03"},
}

PASTA = ""
TRAVA = threading.Lock()
SERVICOS = {}  # row -> parsed WSDL, read on first use

NS_WSDL = "http://schemas.xmlsoap.org/wsdl/"
NS_XSD = "http://www.w3.org/2001/XMLSchema"
# SOAP version -> (WSDL binding namespace, envelope namespace, content type)
VERSOES = {
    "1.1": ("http://schemas.xmlsoap.org/wsdl/soap/", "http://schemas.xmlsoap.org/soap/envelope/", "text/xml"),
    "1.2": ("http://schemas.xmlsoap.org/wsdl/soap12/", "http://www.w3.org/2003/05/soap-envelope",
            "application/soap+xml"),
}


def iniciar(pasta, pasta_xsd):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


def namespace(tag):
    return tag[1:].split("}", 1)[0] if tag.startswith("{") else ""


def dados(caminho):
    return os.path.join(RAIZ, "testdata", caminho)


# ---- the WSDL ----

def ler_wsdl(caminho):
    """{"versoes": set, "operacoes": {name: operation}} of a WSDL 1.1 file."""
    prefixos = {}
    # Some published files open with a blank line before the declaration.
    with open(caminho, "rb") as f:
        conteudo = f.read().lstrip()
    for evento, (prefixo, uri) in ET.iterparse(io.BytesIO(conteudo), events=["start-ns"]):
        prefixos.setdefault(prefixo, uri)
    raiz = ET.fromstring(conteudo)
    tns = raiz.get("targetNamespace", "")

    def qname(valor):
        if not valor:
            return ("", "")
        prefixo, _, nome = valor.rpartition(":")
        return (prefixos.get(prefixo, tns if not prefixo else ""), nome)

    elementos, tipos = {}, {}
    for esquema in raiz.iter(f"{{{NS_XSD}}}schema"):
        ns = esquema.get("targetNamespace", "")
        qualificados = esquema.get("elementFormDefault", "unqualified") == "qualified"
        for filho in esquema:
            if filho.tag == f"{{{NS_XSD}}}element":
                elementos[(ns, filho.get("name"))] = (filho, ns, qualificados)
            elif filho.tag == f"{{{NS_XSD}}}complexType":
                tipos[(ns, filho.get("name"))] = (filho, ns, qualificados)

    def filhos_de(chave):
        """The wrapper children of a top-level element: [(namespace, name)],
        and those of them that may be left out."""
        if chave not in elementos:
            return [], []
        no, ns, qualificados = elementos[chave]
        complexo = no.find(f"{{{NS_XSD}}}complexType")
        if complexo is None and no.get("type") and qname(no.get("type")) in tipos:
            complexo, ns, qualificados = tipos[qname(no.get("type"))]
        if complexo is None:
            return [], []
        r, opcionais = [], []
        for e in complexo.iter(f"{{{NS_XSD}}}element"):
            if e.get("ref"):
                r.append(qname(e.get("ref")))
            else:
                forma = e.get("form")
                q = forma == "qualified" if forma else qualificados
                r.append((ns if q else "", e.get("name")))
            if e.get("minOccurs") == "0":
                opcionais.append(r[-1])
        return r, opcionais

    mensagens = {}
    for m in raiz.findall(f"{{{NS_WSDL}}}message"):
        mensagens[m.get("name")] = [(p.get("name"), qname(p.get("element"))) for p in m.findall(f"{{{NS_WSDL}}}part")]
    portas = {}
    for pt in raiz.findall(f"{{{NS_WSDL}}}portType"):
        for op in pt.findall(f"{{{NS_WSDL}}}operation"):
            entrada, saida = op.find(f"{{{NS_WSDL}}}input"), op.find(f"{{{NS_WSDL}}}output")
            portas[op.get("name")] = (qname(entrada.get("message"))[1] if entrada is not None else "",
                                      qname(saida.get("message"))[1] if saida is not None else "")

    operacoes, versoes = {}, set()
    for binding in raiz.findall(f"{{{NS_WSDL}}}binding"):
        versao = next((v for v, (ns, _, _) in VERSOES.items() if binding.find(f"{{{ns}}}binding") is not None), "")
        if not versao:
            continue  # an HTTP binding
        ns_soap = VERSOES[versao][0]
        versoes.add(versao)
        estilo_padrao = binding.find(f"{{{ns_soap}}}binding").get("style", "document")
        for op in binding.findall(f"{{{NS_WSDL}}}operation"):
            nome = op.get("name")
            soap_op = op.find(f"{{{ns_soap}}}operation")
            estilo = (soap_op.get("style") if soap_op is not None else None) or estilo_padrao
            corpo = op.find(f"{{{NS_WSDL}}}input/{{{ns_soap}}}body")
            entrada, saida = portas.get(nome, ("", ""))
            partes_e, partes_s = mensagens.get(entrada, []), mensagens.get(saida, [])
            if estilo == "rpc":
                ns_rpc = corpo.get("namespace", tns) if corpo is not None else tns
                elemento, filhos, opcionais = (ns_rpc, nome), [("", p[0]) for p in partes_e], []
                resposta, filhos_resp = (ns_rpc, nome + "Response"), [("", p[0]) for p in partes_s]
            else:
                elemento = partes_e[0][1] if partes_e else ("", nome)
                filhos, opcionais = filhos_de(elemento)
                resposta = partes_s[0][1] if partes_s else ("", nome + "Response")
                filhos_resp = filhos_de(resposta)[0]
            o = operacoes.setdefault(nome, {"nome": nome, "acoes": {}, "elemento": elemento, "filhos": filhos,
                                            "opcionais": opcionais, "resposta": resposta,
                                            "filhos_resposta": filhos_resp})
            o["acoes"][versao] = soap_op.get("soapAction", "") if soap_op is not None else ""
    return {"versoes": versoes, "operacoes": operacoes}


def servico(rota):
    with TRAVA:
        if rota not in SERVICOS:
            srv = ler_wsdl(dados(ROTAS[rota]["wsdl"]))
            for o in srv["operacoes"].values():
                if "filhos" in ROTAS[rota]:
                    o["filhos"], o["opcionais"] = list(ROTAS[rota]["filhos"]), []
                if "filhos_resposta" in ROTAS[rota]:
                    o["filhos_resposta"] = list(ROTAS[rota]["filhos_resposta"])
            SERVICOS[rota] = srv
        return SERVICOS[rota]


# ---- the answers ----

def envelope(versao, conteudo):
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{VERSOES[versao][1]}">'
            f'<soap:Body>{conteudo}</soap:Body></soap:Envelope>').encode("utf-8")


def falha_soap(versao, codigo, texto):
    """A SOAP fault of that version; codigo: VersionMismatch, Client or
    Server (1.2: Sender, Receiver)."""
    if versao == "1.2":
        codigo = {"Client": "Sender", "Server": "Receiver"}.get(codigo, codigo)
        conteudo = (f"<soap:Fault><soap:Code><soap:Value>soap:{codigo}</soap:Value></soap:Code>"
                    f'<soap:Reason><soap:Text xml:lang="pt-BR">{escape(texto)}</soap:Text></soap:Reason></soap:Fault>')
    else:
        conteudo = (f"<soap:Fault><faultcode>soap:{codigo}</faultcode>"
                    f"<faultstring>{escape(texto)}</faultstring></soap:Fault>")
    return 500, envelope(versao, conteudo), VERSOES[versao][2] + "; charset=utf-8"


PAGINA_HTML = (b"<!DOCTYPE html>\n<html><head><title>503 Service Unavailable</title></head><body>"
               b"<h1>Service Unavailable</h1><p>The server is temporarily unable to service your request."
               b"</p></body></html>\n")
TEXTO_ERRO = b"Erro ao processar a requisicao: servico fora do ar"
PAGINA_ERRO = (b'<!DOCTYPE html>\n<html><head><title>Erro</title></head><body><h2>Falha</h2>'
               b'<div class="error">Lote recusado: CNPJ &amp; IM &lt;invalidos&gt;</div></body></html>\n')
PAGINA_CENTRO = (b"<html><head><title>500 Internal Server Error</title></head><body bgcolor=\"white\">"
                 b"<center><h1>Erro interno &amp; servico parado</h1></center><hr><center>servidor</center>"
                 b"</body></html>\n")


def resposta_fixa(rota, op):
    linha = ROTAS[rota]
    nome = linha.get("arquivos_resposta", {}).get(op)
    caminho = dados(os.path.join(linha["respostas"], (nome or op) + ".xml"))
    if nome is None and linha.get("respostas_reserva"):
        caminho = dados(os.path.join(linha["respostas_reserva"], op + ".xml"))
    with open(caminho, encoding="utf-8") as f:
        return f.read().strip()


def com_alerta(xml):
    alerta = ("<ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>L000</Codigo><Mensagem>Aviso do municipio"
              "</Mensagem><Correcao>Nenhuma</Correcao></MensagemRetorno></ListaMensagemAlertaRetorno>")
    fim = xml.rstrip().rfind("</")
    return xml[:fim] + alerta + xml[fim:]


def conteudo_xml(conteudo, so_filhos):
    """The fixture as XML in the reply: whole, or its root's children (a
    reply element typed as the answer itself)."""
    conteudo = re.sub(r"^<\?xml[^>]*\?>\s*", "", conteudo)
    if not so_filhos:
        return conteudo
    ini, fim = conteudo.find(">") + 1, conteudo.rfind("</")
    return conteudo[ini:fim]


def responder(versao, operacao, conteudo, linha=None):
    """The reply element around the fixture, escaped into its first child
    (when the WSDL declares none, the row's "resposta_envoltorio", if it
    names one); a row with "resposta_xml" puts it in as XML ("filhos": the
    fixture root's children), one with "resposta_cdata" as a CDATA section;
    "sem_declaracao" drops its XML declaration."""
    linha = linha or {}
    ns, nome = operacao["resposta"]
    filho = operacao["filhos_resposta"][0] if operacao["filhos_resposta"] else None
    forma = linha.get("resposta_xml")
    if linha.get("sem_declaracao"):
        conteudo = re.sub(r"^<\?xml[^>]*\?>\s*", "", conteudo)
    if linha.get("resposta_cdata"):
        interno = f"<![CDATA[{conteudo}]]>"
    else:
        interno = conteudo_xml(conteudo, forma == "filhos") if forma else escape(conteudo)
    if not filho and linha.get("resposta_envoltorio"):
        filho = ("", linha["resposta_envoltorio"])
    if filho:
        f_ns, f_nome = filho
        abre = f'<{f_nome} xmlns="{f_ns}">' if f_ns and f_ns != ns else f"<{f_nome}>"
        interno = f"{abre}{interno}</{f_nome}>"
    corpo = f'<r:{nome} xmlns:r="{ns}">{interno}</r:{nome}>' if ns else f"<{nome}>{interno}</{nome}>"
    return 200, envelope(versao, corpo), VERSOES[versao][2] + "; charset=utf-8"


# ---- the judges ----

def esquema_de(rota, raiz):
    xsd = dados(ROTAS[rota]["xsd"]) if ROTAS[rota].get("xsd") else ""
    if os.path.isdir(xsd):
        arquivo = ROTAS[rota].get("esquemas", {}).get(local(raiz.tag))
        return os.path.join(xsd, arquivo) if arquivo else ""
    return xsd


def validar(rota, texto, raiz):
    """(True/False/None, text): None when the row has no schema for it."""
    xsd = esquema_de(rota, raiz)
    if not xsd:
        return None, ""
    # "caminho": a folder where xmllint also looks for what the schema
    # imports and does not ship beside it.
    caminho = ["--path", dados(ROTAS[rota]["caminho"])] if ROTAS[rota].get("caminho") else []
    # "catalogo": an XML catalog (a file of testdata/) that maps what the
    # schema imports from the web to a copy here; xmllint then runs offline.
    ambiente = None
    if ROTAS[rota].get("catalogo"):
        ambiente = dict(os.environ, XML_CATALOG_FILES=dados(ROTAS[rota]["catalogo"]))
        caminho = ["--nonet"] + caminho
    r = subprocess.run(["xmllint", "--noout"] + caminho + ["--schema", xsd, "-"], input=texto.encode("utf-8"),
                       capture_output=True, env=ambiente)
    return r.returncode == 0, r.stderr.decode("utf-8", "replace")


def desembrulhar(filho):
    """The XML a wrapper child carries (escaped text, CDATA or elements), or
    None when it holds plain text."""
    if len(filho):
        return "".join(ET.tostring(e, encoding="unicode") for e in filho)
    texto = (filho.text or "").strip()
    return texto if texto.startswith("<") else None


def interior_da_operacao(texto):
    """The text inside the body's operation element, as sent."""
    fim_body = texto.rfind("</", 0, texto.rfind("Body>") + 1)
    fecha = texto.rfind("</", 0, fim_body)
    m = re.search(r"<(?:[\w.-]+:)?Body[\s>]", texto)
    inicio = texto.index(">", texto.index("<", texto.index(">", m.start()) + 1)) + 1
    return texto[inicio:fecha].strip()


def corpo_como_enviado(texto):
    """The Body's content, as sent (a body that is the message keeps the
    text its signatures were made over)."""
    m = re.search(r"<(?:[\w.-]+:)?Body[\s>]", texto)
    inicio = texto.index(">", m.start()) + 1
    fim = texto.rfind("</", 0, texto.rfind("Body>") + 1)
    return texto[inicio:fim].strip()


def interior_do_filho(texto, nome):
    """The text inside the first element of that local name, as sent (a
    message given as XML keeps the form its signatures were made over)."""
    m = re.search(r"<(?:([\w.-]+):)?%s(?:\s[^>]*)?>" % re.escape(nome), texto)
    prefixo = m.group(1) + ":" if m.group(1) else ""
    fim = texto.rfind("</%s%s>" % (prefixo, nome))
    return texto[m.end():fim].strip()


def elemento_como_enviado(texto, nome):
    """The first element of that local name, its own tags with it, as sent
    (a message that declares its namespaces itself, signed over its text)."""
    m = re.search(r"<(?:([\w.-]+):)?%s[\s/>]" % re.escape(nome), texto)
    prefixo = m.group(1) + ":" if m.group(1) else ""
    fecha = "</%s%s>" % (prefixo, nome)
    return texto[m.start():texto.rfind(fecha) + len(fecha)]


def versao_do(envelope_ns):
    return next((v for v, (_, ns, _) in VERSOES.items() if ns == envelope_ns), "")


def acao_do_pedido(tratador, versao):
    if versao == "1.2":
        m = re.search(r'action\s*=\s*"?([^";]*)"?', tratador.headers.get("Content-Type", ""))
        return m.group(1) if m else None
    acao = tratador.headers.get("SOAPAction")
    return acao.strip('"') if acao is not None else None


def recusa(tratador, srv, versao, envelope_):
    """((reason, fault code, operation), version of the answer): reason
    empty when the request is to be served."""
    resposta_v = versao if versao in srv["versoes"] else sorted(srv["versoes"])[0]
    if versao not in srv["versoes"]:
        return (f"Versao SOAP nao suportada: {namespace(envelope_.tag)}", "VersionMismatch", None), resposta_v
    tipo = tratador.headers.get("Content-Type", "").split(";")[0].strip().lower()
    if tipo != VERSOES[versao][2]:
        return (f"Content-Type {tipo} invalido para SOAP {versao}", "Client", None), resposta_v
    body = next((e for e in envelope_ if local(e.tag) == "Body"), None)
    pedido = list(body)[0] if body is not None and len(body) else None
    if pedido is None:
        return ("Body vazio", "Client", None), resposta_v
    chave = (namespace(pedido.tag), local(pedido.tag))
    # Operations may share a body element; the action tells them apart.
    # "elemento_por_nome": a service whose namespace is built from the
    # address it is called at, which here is not its city's.
    por_nome = ROTAS[rota_do(tratador)].get("elemento_por_nome")
    candidatas = [o for o in srv["operacoes"].values()
                  if (o["elemento"][1] == chave[1] if por_nome else o["elemento"] == chave) and versao in o["acoes"]]
    if not candidatas:
        return (f"Elemento {{{chave[0]}}}{chave[1]} nao corresponde a nenhuma operacao", "Client", None), resposta_v
    acao = acao_do_pedido(tratador, versao) or ""
    operacao = next((o for o in candidatas if o["acoes"][versao] == acao), None)
    # A service that dispatches by the body element alone ("sem_acao"): an
    # empty action is its element's operation.
    if operacao is None and not acao and len(candidatas) == 1 and ROTAS[rota_do(tratador)].get("sem_acao"):
        operacao = candidatas[0]
    if operacao is None:
        esperadas = ", ".join(f"{o['nome']} ({o['acoes'][versao]})" for o in candidatas)
        return (f"SOAPAction '{acao}' nao corresponde a operacao {esperadas}", "Client", candidatas[0]), resposta_v
    recebidos = [(namespace(f.tag), local(f.tag)) for f in pedido]
    if operacao["filhos"] and not filhos_conferem(recebidos, operacao, ROTAS[rota_do(tratador)].get("filhos_por_nome")):
        return (f"Elementos {recebidos} em {operacao['nome']}: esperados {operacao['filhos']}", "Client",
                operacao), resposta_v
    return ("", "", operacao), resposta_v


def filhos_conferem(recebidos, operacao, por_nome=False):
    """The declared children in their order, each once, none missing but
    those that may be left out; por_nome: by local name alone (a service
    whose description declares in its own namespace the message that
    travels in its schema's)."""
    if por_nome:
        recebidos = [("", n) for _, n in recebidos]
        declarados = [("", n) for _, n in operacao["filhos"]]
        opcionais = [("", n) for _, n in operacao["opcionais"]]
    else:
        declarados, opcionais = operacao["filhos"], operacao["opcionais"]
    esperados = [f for f in declarados if f in recebidos or f not in opcionais]
    return recebidos == esperados


def rota_do(tratador):
    return tratador.path[len(PREFIXO):].split("/", 1)[0].split("?", 1)[0]


def pedido_de_falha(op):
    try:
        with open(os.path.join(PASTA, "nfse_wsdl_falhas.json"), encoding="utf-8") as f:
            return json.load(f).get(op, {})
    except (OSError, ValueError):
        return {}


def falha_pedida(op):
    return pedido_de_falha(op).get("modo", "")


NS_WSSE = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"
NS_WSU = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"
TIPO_SENHA_TEXTO = ("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0"
                    "#PasswordText")
CODIFICACAO_BASE64 = ("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0"
                      "#Base64Binary")


def conferir_wsse(envelope_, modo):
    """(reason, token): reason empty when the header holds the token the
    row's mode wants."""
    import base64
    import hashlib
    header = next((e for e in envelope_ if local(e.tag) == "Header"), None)
    seguranca = header.find(f"{{{NS_WSSE}}}Security") if header is not None else None
    if seguranca is None:
        return "Cabecalho WS-Security ausente", {}
    if seguranca.get(f"{{{namespace(envelope_.tag)}}}mustUnderstand") != "1":
        return "wsse:Security sem mustUnderstand=1", {}
    token = seguranca.find(f"{{{NS_WSSE}}}UsernameToken")
    if token is None:
        return "UsernameToken ausente", {}
    usuario, senha = token.find(f"{{{NS_WSSE}}}Username"), token.find(f"{{{NS_WSSE}}}Password")
    if usuario is None or senha is None:
        return "UsernameToken sem Username ou Password", {}
    dados_ = {"usuario": usuario.text or "", "senha": senha.text or "", "id": token.get(f"{{{NS_WSU}}}Id", "")}
    if senha.get("Type") != TIPO_SENHA_TEXTO:
        return f"Password com Type {senha.get('Type')}", dados_
    if modo == "texto":
        return "", dados_
    nonce, criado = token.find(f"{{{NS_WSSE}}}Nonce"), token.find(f"{{{NS_WSU}}}Created")
    if nonce is None or criado is None:
        return "UsernameToken sem Nonce ou Created", dados_
    dados_["nonce"], dados_["criado"] = nonce.text or "", criado.text or ""
    if nonce.get("EncodingType") != CODIFICACAO_BASE64:
        return f"Nonce com EncodingType {nonce.get('EncodingType')}", dados_
    try:
        numero = base64.b64decode(dados_["nonce"], validate=True).decode("ascii")
    except (ValueError, UnicodeDecodeError):
        return "Nonce fora de Base64", dados_
    if not numero.isdigit() or int(numero) > 99999998:
        return f"Nonce {numero} fora da faixa", dados_
    if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", dados_["criado"]):
        return f"Created {dados_['criado']} fora do formato", dados_
    resumo = base64.b64encode(hashlib.sha1(
        (dados_["nonce"] + dados_["criado"] + dados_["senha"]).encode("utf-8")).digest()).decode("ascii")
    if dados_["id"] != "UsernameToken-" + resumo:
        return f"wsu:Id {dados_['id']} nao confere com UsernameToken-{resumo}", dados_
    return "", dados_


def tratar(tratador, metodo, corpo):
    rota = tratador.path[len(PREFIXO):].split("/", 1)[0].split("?", 1)[0]
    if rota not in ROTAS:
        return 404, f"rota {rota} desconhecida".encode("utf-8"), "text/plain"
    srv = servico(rota)
    texto_corpo = corpo.decode("utf-8", "replace")
    registro = {"caminho": tratador.path, "rota": rota, "metodo": metodo, "corpo": texto_corpo,
                "tipo": tratador.headers.get("Content-Type", ""),
                "soapaction": tratador.headers.get("SOAPAction"),
                "autorizacao": tratador.headers.get("Authorization"), "operacao": "", "partes": [], "recusa": ""}
    try:
        envelope_ = ET.fromstring(texto_corpo)
        versao = versao_do(namespace(envelope_.tag)) if local(envelope_.tag) == "Envelope" else ""
        (motivo, codigo, operacao), versao_resposta = recusa(tratador, srv, versao, envelope_)
    except ET.ParseError as e:
        versao_resposta, motivo, codigo, operacao = sorted(srv["versoes"])[0], f"XML mal formado: {e}", "Client", None
    registro["versao"] = versao_resposta
    if operacao:
        registro["operacao"] = operacao["nome"]
    if not motivo and ROTAS[rota].get("wsse"):
        motivo, registro["token"] = conferir_wsse(envelope_, ROTAS[rota]["wsse"])
        codigo = "Client"
    if not motivo:
        pedido = list(next(e for e in envelope_ if local(e.tag) == "Body"))[0]
        registro["elemento"] = pedido.tag
        filhos = [pedido] if ROTAS[rota].get("corpo_e_mensagem") else (list(pedido) or [pedido])
        if ROTAS[rota].get("aninhado") and len(pedido) == 1 and len(pedido[0]):
            filhos = list(pedido[0])
        direta = ROTAS[rota].get("mensagem_direta")
        raiz_op = ROTAS[rota].get("raiz_por_operacao", {}).get(operacao["nome"])
        if raiz_op:
            filhos = [pedido]
        for filho in filhos:
            # Children that are pieces of a message, not one: no part.
            if local(filho.tag) in ROTAS[rota].get("pedacos", ()):
                continue
            # A message straight in the operation element is that element,
            # as it was sent (its signatures hold over its own text); a body
            # that is the message itself is that element whole.
            if raiz_op:
                xml = f'<{raiz_op[1]} xmlns="{raiz_op[0]}">{interior_da_operacao(texto_corpo)}</{raiz_op[1]}>'
            elif filho is pedido and ROTAS[rota].get("corpo_como_enviado"):
                xml = corpo_como_enviado(texto_corpo)
            elif filho is pedido and ROTAS[rota].get("corpo_e_mensagem"):
                xml = ET.tostring(filho, encoding="unicode")
            else:
                xml = interior_da_operacao(texto_corpo) if direta else desembrulhar(filho)
            if xml is not None and len(filho) and ROTAS[rota].get("mensagem_xml"):
                xml = interior_do_filho(texto_corpo, local(filho.tag))
            if xml is not None and len(filho) and ROTAS[rota].get("filho_como_enviado"):
                xml = elemento_como_enviado(texto_corpo, local(filho.tag))
            if xml is None:
                continue
            # A message sent without its root is judged inside it.
            raiz_dada = ROTAS[rota].get("raizes", {}).get(local(filho.tag))
            if raiz_dada:
                xml = f'<{raiz_dada[1]} xmlns="{raiz_dada[0]}">{xml}</{raiz_dada[1]}>'
            for de, para in ROTAS[rota].get("trocas", []):
                xml = xml.replace(de, para)
            for nome in ROTAS[rota].get("sem_elementos", []):
                xml = re.sub(r"<((?:\w+:)?)%s[ >].*?</\1%s>" % (nome, nome), "", xml, flags=re.S)

            parte = {"nome": local(filho.tag), "xml": xml}
            # What the schema alone reads otherwise (signatures hold over
            # the text as sent).
            xml_esquema = xml
            for de, para in ROTAS[rota].get("trocas_esquema", []):
                xml_esquema = xml_esquema.replace(de, para)
            for nome in ROTAS[rota].get("sem_elementos_esquema", []):
                xml_esquema = re.sub(r"<((?:\w+:)?)%s[ >].*?</\1%s>" % (nome, nome), "", xml_esquema, flags=re.S)
            try:
                raiz = ET.fromstring(xml_esquema)
            except ET.ParseError as e:
                parte["valido"], parte["erro_xsd"] = False, str(e)
            else:
                parte["valido"], parte["erro_xsd"] = validar(rota, xml_esquema, raiz)
            if ROTAS[rota].get("sem_conferir_assinaturas"):
                parte["assinado"], parte["erro_assinatura"] = None, ""
            else:
                parte["assinado"], parte["erro_assinatura"] = comum_dfe.conferir_assinaturas(
                    xml, os.path.join(PASTA, "clientes.pem"), ROTAS[rota]["assinados"],
                    ROTAS[rota].get("atributo_id", "Id"))
            registro["partes"].append(parte)
            if parte["valido"] is False and not motivo:
                motivo, codigo = f"{parte['nome']} fora do esquema: {parte['erro_xsd']}", "Client"
            elif parte["assinado"] is False and not motivo:
                motivo, codigo = f"Assinatura invalida em {parte['nome']}: {parte['erro_assinatura']}", "Client"
    registro["recusa"] = motivo
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_wsdl.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    if motivo:
        return falha_soap(versao_resposta, codigo, motivo)
    modo = falha_pedida(operacao["nome"])
    if modo == "gravada":
        # A server's answer as it was recorded: the file is the HTTP body,
        # byte for byte.
        with open(dados(pedido_de_falha(operacao["nome"])["arquivo"]), "rb") as f:
            return 200, f.read(), VERSOES[versao_resposta][2] + "; charset=utf-8"
    if modo == "http500":
        return 500, b"erro interno", "text/plain"
    if modo == "vazio":
        return 200, b"", VERSOES[versao_resposta][2] + "; charset=utf-8"
    if modo == "fault":
        return falha_soap(versao_resposta, "Server", "Servico indisponivel")
    if modo == "html":
        return 503, PAGINA_HTML, "text/html; charset=utf-8"
    if modo == "texto":
        return 500, TEXTO_ERRO, "text/plain; charset=utf-8"
    if modo == "html_erro":
        return 500, PAGINA_ERRO, "text/html; charset=utf-8"
    if modo == "html_center":
        return 500, PAGINA_CENTRO, "text/html; charset=utf-8"
    conteudo = resposta_fixa(rota, operacao["nome"])
    if modo == "alerta":
        conteudo = com_alerta(conteudo)
    if ROTAS[rota].get("resposta_nua"):
        return 200, envelope(versao_resposta, conteudo), VERSOES[versao_resposta][2] + "; charset=utf-8"
    return responder(versao_resposta, operacao, conteudo, ROTAS[rota])
