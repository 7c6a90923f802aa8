#!/usr/bin/env python3
"""Generates documents/nfse/recursos/VozuNFSeXServicos.ini, the NFS-e services
INI built into the program, from:

- testdata/xsd-nfse-municipal/akretion+nfselib/WSDL/Webservice.xml: for each
  city (attribute ID, the IBGE code) its provider family (attribute Padrao)
  and the WSDL of each service, production and homologation;
- the soap:address of those WSDLs (same folder), the service addresses;
- testdata/tables/kelvins+municipios-brasileiros/csv/municipios.csv: one
  section per city, with its name and State.

A city the XML does not name, or whose family PROVEDORES does not map to a
provider of the component, is written with an empty "Provedor". The XML's
general entries (IDs that are not numbers) become provider sections, and
every other provider of PROVEDORES gets one with its version. A
service address equal to the "Recepcionar" one is left out: the provider
reads every missing service at that address.

Run from the repository root:  python3 scripts/gera-servicos-nfse.py
With --check it only compares the file with what it would write."""

import csv
import html
import os
import re
import sys
import xml.etree.ElementTree as ET

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PASTA_WSDL = "testdata/xsd-nfse-municipal/akretion+nfselib/WSDL"
FONTE_XML = PASTA_WSDL + "/Webservice.xml"
FONTE_CIDADES = "testdata/tables/kelvins+municipios-brasileiros/csv/municipios.csv"
SAIDA = "documents/nfse/recursos/VozuNFSeXServicos.ini"

# Provider family of the XML -> provider name (the enumeration value without
# "pro") and layout version; "" where no provider of the component serves
# the family.
PROVEDORES = {
    "ABACO": ("Abaco", ""), "ABACO_204": ("Abaco", "2.04"), "ABASE": ("ABase", ""),
    "ADM_SISTEMAS": ("Saatri", "2.01"), "AGILI": ("Agili", ""), "AVMB_ASTEN": ("Asten", ""),
    "BAUHAUS": ("Bauhaus", ""), "BETHA": ("Betha", ""), "BHISS": ("BHISS", ""), "BSITBR": ("", ""),
    "CARIOCA": ("ISSRio", ""), "CECAM": ("", ""), "CENTI": ("Centi", ""), "CONAM": ("Conam", ""),
    "CONSIST": ("", ""), "COPLAN": ("Coplan", "2.01"), "DBSELLER": ("DBSeller", ""),
    "DESENVOLVECIDADE": ("Desenvolve", "2.03"), "DIGIFRED": ("Digifred", "2.00"), "DSF": ("DSF", ""),
    "DUETO": ("GovBR", ""), "EGOVERNE": ("ISSCuritiba", ""), "EGOVERNEISS": ("eGoverneISS", ""),
    "EL": ("EL", ""), "ELOTECH": ("EloTech", ""), "EMBRAS": ("", ""), "EQUIPLANO": ("Equiplano", ""),
    "E_RECEITA": ("eReceita", "2.02"), "FINTEL": ("fintelISS", "2.00"), "FIORILLI": ("Fiorilli", ""),
    "GIAP": ("Giap", ""), "GIF": ("Infisc", ""), "GINFES": ("Ginfes", ""), "GOVDIGITAL": ("GovDigital", "2.00"),
    "IIBRASIL": ("iiBrasil", ""), "INDAIATUBA_SP": ("DeISS", "2.03"), "INTERSOL": ("SpeedGov", ""), "IPM": ("IPM", ""),
    "ISSNET": ("ISSNet", ""), "ISSONLINE4R": ("Sistemas4R", ""),
    "ISSONLINE_ASSESSORPUBLICO": ("AssessorPublico", ""), "LEXSOM": ("Lexsom", ""),
    "MANAUS_AM": ("", ""), "MEGASOFT": ("MegaSoft", ""), "MEMORY": ("", ""),
    "METROPOLIS": ("MetropolisWeb", ""), "MGM": ("", ""),
    "MODERNIZACAO_PUBLICA": ("ModernizacaoPublica", ""), "NACIONAL": ("PadraoNacional", ""),
    "NATALENSE": ("ISSNatal", ""), "NOBESISTEMAS": ("", ""), "NOTAINTELIGENTE": ("NotaInteligente", ""),
    "PAULISTANA": ("ISSSaoPaulo", ""), "PORTALFACIL_ACTCON_202": ("Actcon", "2.02"),
    "PRODATA": ("Prodata", ""), "PRODEB": ("ISSCamacari", "2.01"), "PRONIN": ("Pronim", ""),
    "PROPRIOBARUERISP": ("ISSBarueri", ""), "PROPRIOGOIANIA": ("ISSGoiania", ""),
    "PROPRIOJOINVILLESC": ("ISSJoinville", ""), "PUBLICA": ("Publica", ""),
    "PUBLIC_SOFT": ("PublicSoft", "2.03"), "QUASAR": ("", ""), "RLZ_INFORMATICA": ("RLZ", ""),
    "RLZ_INFORMATICA_02": ("RLZ", "2.03"), "SALVADOR_BA": ("ISSSalvador", ""), "SH3": ("SH3", ""),
    "SIGCORP_SIGISS": ("SigCorp", ""), "SIGISSWEB": ("SigISSWeb", ""), "SIMPLISS": ("SimplISS", ""),
    "SISPMJP": ("SisPMJP", ""), "SMARAPD": ("SmarAPD", ""), "SOFTPLAN": ("SoftPlan", ""),
    "SONNER": ("", ""), "SUPERNOVA": ("ISSDigital", "2.00"), "SYSTEMPRO": ("SystemPro", "2.01"),
    "TECNOSISTEMAS": ("Tecnos", ""), "THEMA": ("Thema", ""), "TINUS": ("Tinus", ""),
    "TIPLAN": ("Tiplan", ""), "TIPLAN_203": ("Tiplan", "2.03"), "TRIBUTUS": ("Tributus", "2.04"),
    "VERSATEC": ("VersaTecnologia", ""), "VITORIA_ES": ("ISSVitoria", ""), "VVISS": ("ISSVitoria", ""),
    "WEBFISCO": ("WebFisco", ""), "WEBFISCO_TECNOLOGIA": ("WebFisco", ""), "WEBISS": ("WebISS", ""),
    "WEBISS_202": ("WebISS", "2.02"),
}

# The layout versions of the ABRASF 2.0x families ABase, Asten and Centi.
PROVEDORES.update({"ABASE": ("ABase", "2.01"), "AVMB_ASTEN": ("Asten", "2.02"), "CENTI": ("Centi", "2.02")})

# A city whose system is not its family's provider: IBGE code -> provider.
PROVEDOR_DA_CIDADE = {
    2611606: "ISSRecife",  # Recife: TIPLAN in the XML, its own ABRASF 1.00 system
}
# DSF in the XML, but their WSDLs are the own-layout "LoteRps" service.
PROVEDOR_DA_CIDADE.update({2211001: "ISSDSF", 2111300: "ISSDSF", 3303500: "ISSDSF"})
# Belém's is the Siat variant of that service.
PROVEDOR_DA_CIDADE.update({1501402: "Siat"})
# Campinas: DSF in the XML, which names no service for it; its own-layout
# system (ISSCampinas) on the "LoteRps" service of its WSDL.
PROVEDOR_DA_CIDADE.update({3509502: "ISSCampinas"})
# Cities whose service namespace is the one their rpc WSDL binds the
# operations to (soap:body namespace), by environment.
NAMESPACE_RPC_DA_CIDADE = {2211001, 2111300, 3303500, 1501402}

# Keys of a city that no WSDL of the XML gives (the XML names no service
# for it), written after the generated ones, from the city's documentation.
LINHAS_DA_CIDADE = {
    # Campinas: the address of its WSDL, one for both environments, and
    # the namespace it binds the operations' requests to.
    3509502: [
        "ProRecepcionar=https://issdigital.campinas.sp.gov.br/WsNFe2/LoteRps.jws",
        "HomRecepcionar=https://issdigital.campinas.sp.gov.br/WsNFe2/LoteRps.jws",
        "ProNameSpace=http://proces.wsnfe2.dsfnet.com.br",
        "HomNameSpace=http://proces.wsnfe2.dsfnet.com.br",
    ],
    # São Paulo's batch service, which also takes the test sends (it has
    # no homologation of its own).
    3550308: [
        "ProRecepcionar=https://nfe.prefeitura.sp.gov.br/ws/lotenfe.asmx",
        "HomRecepcionar=https://nfe.prefeitura.sp.gov.br/ws/lotenfe.asmx",
    ],
    # Barueri: its service namespace (the actions are it + "/" +
    # operation), the addresses of both environments and, as LinkURL, the
    # NFS-e download page.
    3505708: [
        "ProRecepcionar=https://www.barueri.sp.gov.br/nfewsxml/wsgeraxml.asmx",
        "HomRecepcionar=https://testeeiss.barueri.sp.gov.br/nfewsxml/wsgeraxml.asmx",
        "ProNameSpace=http://www.barueri.sp.gov.br/nfe",
        "HomNameSpace=http://www.barueri.sp.gov.br/nfe",
        "ProLinkURL=https://www.barueri.sp.gov.br/nfe/xmlNFe.ashx",
        "HomLinkURL=https://testeeiss.barueri.sp.gov.br/nfe/xmlNFe.ashx",
    ],
    # Sertãozinho: SmarAPD on the ABRASF 2.04 standard wrapper, the
    # addresses of its two descriptions (WSDL/*/?SertaozinhoSP.wsdl, which
    # Webservice.xml does not name).
    3551702: [
        "Versao=2.04",
        "ProRecepcionar=https://nfe.sertaozinho.sp.gov.br:8443/tbw/services/nfseSOAP",
        "HomRecepcionar=https://tributacao.smarapd.com.br/tbwhomolog/services/nfseSOAP",
    ],
}

# Keys of a provider's own section that no WSDL of the XML gives, from the
# provider's published descriptions; every city of the provider reads them
# where its own section has none.
LINHAS_DO_PROVEDOR = {
    # The national platform (its API descriptions, xsd-nfse/nfse-nacional+
    # nfse-php/references/api-specs/, and the base addresses listed from
    # gov.br/nfse's "APIs - Produção Restrita e Produção" page): the DPS,
    # NFS-e and event services on Sefin Nacional (the host and base path of
    # its description: sefin.nfse.gov.br, sefin.producaorestrita.nfse.gov.br,
    # /SefinNacional); distribution on ADN Contribuinte (/contribuintes);
    # municipal parameters and the DANFSe on the ADN host, whose paths
    # (/parametrizacao/..., /danfse/...) the provider writes itself.
    "PadraoNacional": [
        "ProRecepcionar=https://sefin.nfse.gov.br/SefinNacional",
        "ProConsultarDFe=https://adn.nfse.gov.br/contribuintes",
        "ProConsultarParam=https://adn.nfse.gov.br",
        "ProObterDANFSE=https://adn.nfse.gov.br",
        "HomRecepcionar=https://sefin.producaorestrita.nfse.gov.br/SefinNacional",
        "HomConsultarDFe=https://adn.producaorestrita.nfse.gov.br/contribuintes",
        "HomConsultarParam=https://adn.producaorestrita.nfse.gov.br",
        "HomObterDANFSE=https://adn.producaorestrita.nfse.gov.br",
    ],
    # Ginfes: one service for all its cities (ServiceGinfesImpl, the
    # soap:address of its published WSDL), production and homologation.
    "Ginfes": [
        "ProRecepcionar=https://producao.ginfes.com.br/ServiceGinfesImpl",
        "HomRecepcionar=https://homologacao.ginfes.com.br/ServiceGinfesImpl",
    ],
    # ISSFortaleza: Fortaleza's service on the Ginfes messages
    # (grpfor-iss/ServiceGinfesImplService), production and homologation, as
    # independent public clients of the city's service name them.
    "ISSFortaleza": [
        "ProRecepcionar=https://iss.fortaleza.ce.gov.br/grpfor-iss/ServiceGinfesImplService",
        "HomRecepcionar=https://isshomo.sefin.fortaleza.ce.gov.br/grpfor-iss/ServiceGinfesImplService",
    ],
}

# Families whose cities take the service namespace and the SOAP action root
# from their own WSDL, by environment: its target namespace, and what all
# its actions share up to their last "/".
NAMESPACE_DO_WSDL = {"INDAIATUBA_SP", "PORTALFACIL_ACTCON_202"}

# Service element of the XML -> service key after "Pro"/"Hom". The XML's
# other services (PDF and PNG copies, voiding, CF-e) have no key.
SERVICOS = {
    "RecepcionarLoteRps": "Recepcionar",
    "ConsultarSituacaoLoteRps": "ConsultarSituacao",
    "ConsultarLoteRps": "ConsultarLote",
    "ConsultarNfsePorRps": "ConsultarNFSeRps",
    "ConsultarNfse": "ConsultarNFSe",
    "ConsultarURLNfse": "ConsultarLinkNFSe",
    "CancelarNfse": "CancelarNFSe",
    "GerarNFSe": "GerarNFSe",
    "SubstituirNfse": "SubstituirNFSe",
    "ConsultaNFSeTomados": "ConsultarNFSeServicoTomado",
    "ConsultaSequenciaLoteNotaRPS": "ConsultarSeqRps",
}
# Written in this order, "Recepcionar" first.
ORDEM_SERVICOS = ["Recepcionar", "ConsultarSituacao", "ConsultarLote", "ConsultarNFSeRps", "ConsultarNFSe",
                  "ConsultarLinkNFSe", "CancelarNFSe", "GerarNFSe", "SubstituirNFSe",
                  "ConsultarNFSeServicoTomado", "ConsultarSeqRps"]

# Families whose XML names a service under another's element: element ->
# the key of the service it really is. Tecnos's range query stands as the
# situation query and its services-rendered query as the NFS-e query.
SERVICOS_DA_FAMILIA = {
    "TECNOSISTEMAS": {"ConsultarSituacaoLoteRps": "ConsultarNFSePorFaixa",
                      "ConsultarNfse": "ConsultarNFSeServicoPrestado"},
}
ORDEM_SERVICOS += ["ConsultarNFSePorFaixa", "ConsultarNFSeServicoPrestado"]
PROVEDORES.update({"TECNOSISTEMAS": ("Tecnos", "2.01")})


def servicos_da_familia(padrao):
    """SERVICOS with the family's own keys."""
    return {**SERVICOS, **SERVICOS_DA_FAMILIA.get(padrao, {})}

UFS = {11: "RO", 12: "AC", 13: "AM", 14: "RR", 15: "PA", 16: "AP", 17: "TO", 21: "MA", 22: "PI", 23: "CE",
       24: "RN", 25: "PB", 26: "PE", 27: "AL", 28: "SE", 29: "BA", 31: "MG", 32: "ES", 33: "RJ", 35: "SP",
       41: "PR", 42: "SC", 43: "RS", 50: "MS", 51: "MT", 52: "GO", 53: "DF"}

NS_SOAP11 = "http://schemas.xmlsoap.org/wsdl/soap/"
NS_SOAP12 = "http://schemas.xmlsoap.org/wsdl/soap12/"

CABECALHO = """\
; Services of the NFS-e providers, one section per city (its IBGE code) and
; one per provider for what all its cities share. Generated by
; scripts/gera-servicos-nfse.py; the build makes it a table in the program.
; A file of this name beside the program is read over that table: a key it
; holds wins, what it leaves out comes from the table.
;
; Keys: Nome, UF, Provedor (the provider's name; empty: the city has none),
; Versao (layout version; "***" in a city keeps the version in force),
; Params, and Pro<service> / Hom<service> for the production and
; homologation address of each service (a service without its own key uses
; the Recepcionar address), ProLinkURL / HomLinkURL, ProNameSpace /
; HomNameSpace, ProXMLNameSpace / HomXMLNameSpace, ProSoapAction /
; HomSoapAction.
;
; Params: entries separated by "|", each a key, ":" and a value; a key with
; an empty value is a switch that is on by its presence; a value may list
; items separated by ",". In a city, a "*" in Params stops the provider
; section's Params from being added to it.
; Example: Params=APIPropria:|ServicosPadraoNacional:ConsultarNFSePorChave,ConsultarEvento
;
; AliasCidade:<text>           the provider's own name for the city
; CodigoCidade:<number>        the provider's own number for the city
; Assinar:<value>              what to sign: AssRps, AssLoteRps,
;                              AssConsultarSituacao, AssConsultarLote,
;                              AssConsultarNFSeRps, AssConsultarNFSe,
;                              AssCancelarNFSe, AssRpsGerarNFSe,
;                              AssLoteGerarNFSe, AssRpsSubstituirNFSe,
;                              AssSubstituirNFSe, AssAbrirSessao,
;                              AssFecharSessao, AssinarTudo, NaoAssinar
; GerarTag:<element>           an optional element to write
; NaoGerarTag:<elements>       elements to leave out
; NomeTagAtividadeEconomica:<name>  element of the economic activity
; VersaoArquivo:<number>       version of the provider's file layout
; VersaoImpressao:<number>     version of the provider's print layout
; DataEmissao:Date|DateTime    whether the emission date carries the time
; FormatoData:<value>          CancDDMMAAAA, CancMMDDAAAA, NFSeDDMMAAAA,
;                              NFSeMMDDAAAA, RpsDDMMAAAA, RpsMMDDAAAA
; Aliquota2Casas: / Aliquota4Casas:  rate written with 2 or 4 decimals
; TagAliquotaObrigSN:          rate element required for Simples Nacional
; TagValorISSObrigSN:          ISS value element required for Simples Nacional
; Dividir100: / NaoDividir100: divide percentages by 100, or not
; SuprimirDecimais: / NaoSuprimirDecimais:  decimal suppression of the writer
; FormatarItemServico: / NaoFormatarItemServico: /
; FormatarItemServicoSemZeroEsquerda: /
; NaoFormatarItemServicoSemZeroEsquerda: /
; FormatarItemServicoNaoSeAplica:  how the service-item code is written
; GerarGrupoRps: / NaoGerarGrupoRps:  write the RPS group, or not
; GerarGrupoIBSCBS:            write the IBS/CBS group
; SolicitarCancelamento:       cancellation is sent as a request
; NaoImprimirLocalPrestServ:   the place of service is not printed
; PMB004:                      that file-layout variant of the provider
; ResponseTag:<element>        element that carries the answer
; URLProducao:<host> / URLHomologacao:<host>  host of the city's addresses
; ParametroExtra:<text>        text appended to the service addresses
; SubVersao:<number>           sub-version of the SOAP envelope
; APIPropria:                  the provider's own API in the national layout
; ServicosPadraoNacional:<services>  services sent to the national API
; ServicosAPIPropria:<services>      services kept on the provider's own API
"""


# Params every city of a provider shares, from its WSDLs: SH3 answers
# inside "outputXML".
PARAMS_PROVEDOR = {"SH3": "ResponseTag:outputXML"}

# Providers of no family of the XML, each with its own section: name ->
# version. Prescon's support address closes its internal-error text; the
# services file of the installation gives it.
PROVEDORES_AVULSOS = {"Prescon": "1.00"}
PARAMS_PROVEDOR["Prescon"] = "EmailSuporte:"
# eISS: no city of the XML; its cities' addresses come from the services file.
PROVEDORES_AVULSOS["eISS"] = "1.00"
# ISSFortaleza: no city of the XML names it (Fortaleza is a Ginfes city
# there); its one service is its own provider section's.
PROVEDORES_AVULSOS["ISSFortaleza"] = "1.00"


def caminho(rel):
    return os.path.join(RAIZ, rel)


def indice_wsdl():
    """WSDL path in lower case -> real path (the XML names them in any case)."""
    indice = {}
    base = caminho(PASTA_WSDL)
    for pasta in sorted(os.listdir(base)):
        if not os.path.isdir(os.path.join(base, pasta)):
            continue
        for nome in sorted(os.listdir(os.path.join(base, pasta))):
            indice[f"wsdl/{pasta}/{nome}".lower()] = os.path.join(base, pasta, nome)
    return indice


def endereco_soap(arquivo, cache={}):
    """The SOAP 1.1 address of the WSDL, else its SOAP 1.2 address."""
    if arquivo in cache:
        return cache[arquivo]
    with open(arquivo, "rb") as f:
        dados = f.read()
    achados = {}
    try:
        for el in ET.fromstring(dados).iter():
            for ns in (NS_SOAP11, NS_SOAP12):
                if el.tag == "{%s}address" % ns and el.get("location"):
                    achados.setdefault(ns, el.get("location").strip())
    except ET.ParseError:
        texto = dados.decode("utf-8", "replace")
        for m in re.finditer(r'<(\w+):address\s+location\s*=\s*"([^"]*)"', texto):
            ns = NS_SOAP12 if m.group(1).lower().endswith("12") else NS_SOAP11
            achados.setdefault(ns, html.unescape(m.group(2)).strip())
    cache[arquivo] = achados.get(NS_SOAP11) or achados.get(NS_SOAP12) or ""
    return cache[arquivo]


def enderecos(estado, local, indice):
    urls = {}
    grupo = estado.find(local)
    if grupo is None:
        return urls
    servicos = servicos_da_familia(estado.get("Padrao", ""))
    for el in grupo:
        servico = servicos.get(el.tag)
        ref = (el.text or "").strip()
        if not servico or not ref or servico in urls:
            continue
        arquivo = indice.get(ref.replace("\\", "/").lower())
        if arquivo is None:
            sys.exit(f"{FONTE_XML}: {estado.get('ID')}: {ref} is not in {PASTA_WSDL}")
        url = endereco_soap(arquivo)
        if url:
            urls[servico] = url
    return urls


def namespace_e_acao(estado, local, indice):
    """(NameSpace, SoapAction) of the environment's batch WSDL: its target
    namespace, and the batch operation's action without the operation's
    name; "" where it has none."""
    grupo = estado.find(local)
    el = grupo.find("RecepcionarLoteRps") if grupo is not None else None
    ref = (el.text or "").strip() if el is not None else ""
    arquivo = indice.get(ref.replace("\\", "/").lower()) if ref else None
    if arquivo is None:
        return "", ""
    # Some descriptions start with a blank line.
    with open(arquivo, "rb") as f:
        raiz = ET.fromstring(f.read().strip())
    acao = ""
    for op in raiz.iter():
        if op.tag in ("{%s}operation" % NS_SOAP11, "{%s}operation" % NS_SOAP12):
            a = op.get("soapAction") or ""
            if a.endswith("RecepcionarLoteRps"):
                acao = a[: -len("RecepcionarLoteRps")]
                break
    return raiz.get("targetNamespace", ""), acao


def namespace_rpc(estado, local, indice):
    """(NameSpace, "") of the environment's batch WSDL: the namespace its
    rpc binding gives the first operation's request; "" where none."""
    grupo = estado.find(local)
    el = grupo.find("RecepcionarLoteRps") if grupo is not None else None
    ref = (el.text or "").strip() if el is not None else ""
    arquivo = indice.get(ref.replace("\\", "/").lower()) if ref else None
    if arquivo is None:
        return "", ""
    with open(arquivo, "rb") as f:
        raiz = ET.fromstring(f.read().strip())
    for entrada in raiz.iter("{http://schemas.xmlsoap.org/wsdl/}input"):
        for corpo in entrada.iter("{%s}body" % NS_SOAP11):
            if corpo.get("namespace"):
                return corpo.get("namespace"), ""
    return "", ""


def linhas_namespace(prefixo, valores):
    namespace, acao = valores
    return ([f"{prefixo}NameSpace={namespace}"] if namespace else []) + \
        ([f"{prefixo}SoapAction={acao}"] if acao else [])


def linhas_urls(prefixo, urls):
    out = []
    recepcionar = urls.get("Recepcionar", "")
    for s in ORDEM_SERVICOS:
        url = urls.get(s, "")
        if not url or (s != "Recepcionar" and url == recepcionar):
            continue
        out.append(f"{prefixo}{s}={url}")
    return out


def ler_xml():
    with open(caminho(FONTE_XML), "rb") as f:
        raiz = ET.fromstring(f.read())
    indice = indice_wsdl()
    cidades, provedores = {}, {}
    for estado in raiz.iter("Estado"):
        ident = estado.get("ID", "")
        padrao = estado.get("Padrao", "")
        if padrao not in PROVEDORES:
            sys.exit(f"{FONTE_XML}: {ident}: family {padrao!r} has no row in PROVEDORES")
        provedor, versao = PROVEDORES[padrao]
        dados = {"Provedor": provedor, "Versao": versao,
                 "Pro": enderecos(estado, "LocalProducao", indice),
                 "Hom": enderecos(estado, "LocalHomologacao", indice)}
        if padrao in NAMESPACE_DO_WSDL:
            dados["NsPro"] = namespace_e_acao(estado, "LocalProducao", indice)
            dados["NsHom"] = namespace_e_acao(estado, "LocalHomologacao", indice)
        if ident.isdigit() and int(ident) in NAMESPACE_RPC_DA_CIDADE:
            dados["NsPro"] = namespace_rpc(estado, "LocalProducao", indice)
            dados["NsHom"] = namespace_rpc(estado, "LocalHomologacao", indice)
        if ident.isdigit():
            if int(ident) in PROVEDOR_DA_CIDADE:
                dados["Provedor"], dados["Versao"] = PROVEDOR_DA_CIDADE[int(ident)], ""
            # A city named twice keeps its first entry.
            cidades.setdefault(int(ident), dados)
        elif provedor:
            provedores.setdefault(provedor, dados)
    return cidades, provedores


def ler_cidades():
    with open(caminho(FONTE_CIDADES), encoding="utf-8", newline="") as f:
        linhas = {}
        for r in csv.DictReader(f):
            linhas[int(r["codigo_ibge"])] = (r["nome"], UFS[int(r["codigo_uf"])])
    return linhas


def gerar():
    cidades_xml, provedores = ler_xml()
    cidades = ler_cidades()
    out = [CABECALHO.rstrip("\n"), ""]
    # The national standard is always present: the national layouts and the
    # own-API providers read it.
    provedores.setdefault("PadraoNacional", {"Provedor": "PadraoNacional", "Versao": "", "Pro": {}, "Hom": {}})
    # Every provider the table serves has its own section: the provider
    # fills what a city leaves out from it, and the version is read there
    # first. Its version is the one all its families share, else "1.00".
    versoes = {}
    for provedor, versao in list(PROVEDORES.values()) + [(p, "") for p in PROVEDOR_DA_CIDADE.values()]:
        if provedor:
            versoes.setdefault(provedor, set()).add(versao)
    for provedor, vs in versoes.items():
        provedores.setdefault(provedor, {"Provedor": provedor, "Versao": vs.pop() if len(vs) == 1 else "",
                                         "Pro": {}, "Hom": {}})
    for provedor, versao in PROVEDORES_AVULSOS.items():
        provedores.setdefault(provedor, {"Provedor": provedor, "Versao": versao, "Pro": {}, "Hom": {}})
    for nome in sorted(provedores, key=str.lower):
        d = provedores[nome]
        out.append(f"[{nome}]")
        out.append(f"Versao={d['Versao'] or '1.00'}")
        if nome in PARAMS_PROVEDOR:
            out.append(f"Params={PARAMS_PROVEDOR[nome]}")
        out += linhas_urls("Pro", d["Pro"]) + linhas_urls("Hom", d["Hom"])
        out += LINHAS_DO_PROVEDOR.get(nome, [])
        out.append("")
    for codigo in sorted(cidades):
        nome, uf = cidades[codigo]
        d = cidades_xml.get(codigo, {"Provedor": "", "Versao": "", "Pro": {}, "Hom": {}})
        out.append(f"[{codigo}]")
        out.append(f"Nome={nome}")
        out.append(f"UF={uf}")
        out.append(f"Provedor={d['Provedor']}")
        if d["Versao"]:
            out.append(f"Versao={d['Versao']}")
        out += linhas_urls("Pro", d["Pro"]) + linhas_urls("Hom", d["Hom"])
        out += linhas_namespace("Pro", d.get("NsPro", ("", ""))) + linhas_namespace("Hom", d.get("NsHom", ("", "")))
        out += LINHAS_DA_CIDADE.get(codigo, [])
        out.append("")
    return "\n".join(out)


def main():
    texto = gerar()
    destino = caminho(SAIDA)
    if "--check" in sys.argv:
        with open(destino, encoding="utf-8", newline="") as f:
            if f.read() != texto:
                sys.exit(f"{SAIDA} is not what {os.path.basename(__file__)} writes")
        return
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino, "w", encoding="utf-8", newline="") as f:
        f.write(texto)


if __name__ == "__main__":
    main()
