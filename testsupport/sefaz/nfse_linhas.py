"""The NFS-e providers' operation rows against the WSDLs of their cities.

Two parts, both over the WSDL reading of nfse_wsdl.py:

- the plan (run as a script: nfse_linhas.py plano <provider>...): for each
  provider named, the cities the built-in services INI gives it whose
  entry in Webservice.xml names WSDLs that testdata/ holds, per
  environment, with the city's and the provider's INI sections (their
  service addresses left out: the test points each service at this route
  with the WSDL of that service); cities alike in everything but their
  name and whose WSDLs declare the same operations are one case. A stand-in row of nfse_wsdl.ROTAS that names the
  providers it serves ("provedores": {name: version}) is one more case,
  for a made-up city (with the row's "cidade" lines: key, value). Providers with no case are listed with the reason.
  Printed as JSON.

- the route /nfse/linhas/<WSDL path under testdata/>[anything]: never
  refuses. It reads the request as the WSDL-driven route does (SOAP
  version of the envelope, action, body element and its wrapper
  children), takes the operation
  whose body element it is (the action tells apart operations sharing
  one; failing the element, the operation of the action), answers with
  that operation's reply element around MARCA escaped in its first child,
  and appends to PASTA/nfse_linhas.jsonl what was sent beside what the
  WSDL declares for it.
"""

import configparser
import json
import os
import runpy
import sys
import threading
import types
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nfse_wsdl  # noqa: E402

PREFIXO = "/nfse/linhas/"

RAIZ = nfse_wsdl.RAIZ
INI = os.path.join(RAIZ, "documents", "nfse", "recursos", "VozuNFSeXServicos.ini")
PASTA_WSDL = os.path.join(nfse_wsdl.MUNICIPAL, "WSDL")

# The answer's content: an element no operation row names, so that the
# reply walk of a row ends on the WSDL's own element around it.
MARCA = "<MarcaLinhasWSDL>1</MarcaLinhasWSDL>"

PASTA = ""
TRAVA = threading.Lock()
SERVICOS = {}  # WSDL path -> parsed WSDL


def iniciar(pasta, _pasta_xsd=""):
    global PASTA
    PASTA = pasta


def gerador():
    """scripts/gera-servicos-nfse.py as a module: its service keys and its
    index of the WSDL files."""
    caminho = os.path.join(RAIZ, "scripts", "gera-servicos-nfse.py")
    return types.SimpleNamespace(**runpy.run_path(caminho, run_name="gera_servicos_nfse"))


# ---- the route ----

def servico(arquivo):
    with TRAVA:
        if arquivo not in SERVICOS:
            SERVICOS[arquivo] = nfse_wsdl.ler_wsdl(nfse_wsdl.dados(arquivo))
        return SERVICOS[arquivo]


def qualificado(par):
    ns, nome = par
    return f"{{{ns}}}{nome}" if ns else nome


def operacao_do_pedido(srv, versao, elemento, acao):
    ops = [o for o in srv["operacoes"].values() if not versao or versao in o["acoes"]] or list(
        srv["operacoes"].values())
    candidatas = [o for o in ops if o["elemento"] == elemento]
    if candidatas:
        return next((o for o in candidatas if o["acoes"].get(versao) == acao), candidatas[0])
    return next((o for o in ops if acao and acao in o["acoes"].values()), None)


def tratar(tratador, metodo, corpo):
    resto = tratador.path[len(PREFIXO):].split("?", 1)[0]
    fim = resto.lower().find(".wsdl")
    arquivo = resto[:fim + 5] if fim >= 0 else ""
    if not arquivo or not os.path.isfile(nfse_wsdl.dados(arquivo)):
        return 404, f"WSDL {resto} desconhecido".encode("utf-8"), "text/plain"
    srv = servico(arquivo)
    registro = {"caminho": tratador.path, "wsdl": arquivo, "metodo": metodo,
                "tipo": tratador.headers.get("Content-Type", ""), "versao": "", "versoes": sorted(srv["versoes"]),
                "acao": None, "elemento": "", "filhos": [], "operacao": "", "acao_esperada": None,
                "elemento_esperado": "", "filhos_esperados": [], "filhos_conferem": True, "resposta_esperada": ""}
    versao, pedido = "", None
    try:
        envelope = ET.fromstring(corpo.decode("utf-8", "replace"))
    except ET.ParseError as e:
        registro["erro"] = f"XML mal formado: {e}"
        envelope = None
    if envelope is not None and nfse_wsdl.local(envelope.tag) == "Envelope":
        versao = nfse_wsdl.versao_do(nfse_wsdl.namespace(envelope.tag))
        body = next((e for e in envelope if nfse_wsdl.local(e.tag) == "Body"), None)
        pedido = list(body)[0] if body is not None and len(body) else None
    registro["versao"] = versao
    if versao:
        registro["acao"] = nfse_wsdl.acao_do_pedido(tratador, versao)
    operacao = None
    if pedido is not None:
        elemento = (nfse_wsdl.namespace(pedido.tag), nfse_wsdl.local(pedido.tag))
        registro["elemento"] = qualificado(elemento)
        recebidos = [(nfse_wsdl.namespace(f.tag), nfse_wsdl.local(f.tag)) for f in pedido]
        registro["filhos"] = [qualificado(f) for f in recebidos]
        operacao = operacao_do_pedido(srv, versao, elemento, registro["acao"] or "")
    if operacao is None:
        registro["operacoes_wsdl"] = [f"{o['nome']} {qualificado(o['elemento'])}" for o in srv["operacoes"].values()]
    else:
        registro["operacao"] = operacao["nome"]
        registro["elemento_esperado"] = qualificado(operacao["elemento"])
        # The action of the version sent, else of the one the WSDL speaks.
        acoes = operacao["acoes"]
        registro["acao_esperada"] = acoes.get(versao, acoes[sorted(acoes)[0]] if acoes else "")
        registro["filhos_esperados"] = [qualificado(f) for f in operacao["filhos"]]
        registro["filhos_conferem"] = not operacao["filhos"] or nfse_wsdl.filhos_conferem(recebidos, operacao)
        filhos = operacao["filhos_resposta"]
        registro["resposta_esperada"] = (filhos[0] if filhos else operacao["resposta"])[1]
    with TRAVA:
        with open(os.path.join(PASTA, "nfse_linhas.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    versao_resposta = versao or (sorted(srv["versoes"]) or ["1.1"])[0]
    if operacao is None:
        return 200, nfse_wsdl.envelope(versao_resposta, ""), nfse_wsdl.VERSOES[versao_resposta][2]
    return nfse_wsdl.responder(versao_resposta, operacao, MARCA)


# ---- the plan ----

def ler_ini():
    ini = configparser.ConfigParser(interpolation=None, strict=False)
    ini.optionxform = str
    with open(INI, encoding="utf-8") as f:
        ini.read_file(f)
    return ini


def sem_enderecos(itens, chaves_servico):
    """The section's keys in order, service addresses left out."""
    return [[k, v] for k, v in itens if not (k[:3] in ("Pro", "Hom") and k[3:] in chaves_servico)]


def wsdls_da_cidade(estado, local, servicos_xml, indice):
    """{service key: WSDL path under testdata/} of one environment; a
    reference to a file testdata/ lacks is left out."""
    r = {}
    grupo = estado.find(local)
    if grupo is None:
        return r
    for el in grupo:
        chave = servicos_xml.get(el.tag)
        ref = (el.text or "").strip()
        if not chave or not ref or chave in r:
            continue
        arquivo = indice.get(ref.replace("\\", "/").lower())
        if arquivo:
            r[chave] = os.path.relpath(arquivo, os.path.join(RAIZ, "testdata")).replace(os.sep, "/")
    return r


def declarado(arquivo, memoria={}):
    """What the route compares of a WSDL, as text (its addresses aside)."""
    if arquivo not in memoria:
        w = nfse_wsdl.ler_wsdl(nfse_wsdl.dados(arquivo))
        memoria[arquivo] = json.dumps(w, sort_keys=True, default=sorted)
    return memoria[arquivo]


def plano(provedores):
    g = gerador()
    ini = ler_ini()
    indice = g.indice_wsdl()
    chaves_servico = set(g.ORDEM_SERVICOS)
    raiz = ET.parse(nfse_wsdl.dados(os.path.join(PASTA_WSDL, "Webservice.xml"))).getroot()
    estados = {}
    for e in raiz.iter("Estado"):
        if e.get("ID", "").isdigit():
            estados.setdefault(int(e.get("ID")), e)

    casos, vistos, sem = [], {}, {}
    cidades_de = {p: [] for p in provedores}
    for secao in ini.sections():
        if secao.isdigit() and ini.get(secao, "Provedor", fallback="") in cidades_de:
            cidades_de[ini.get(secao, "Provedor")].append(int(secao))
    for p in provedores:
        secao_provedor = sem_enderecos(ini.items(p), chaves_servico) if ini.has_section(p) else []
        com_wsdl = 0
        for codigo in sorted(cidades_de[p]):
            estado = estados.get(codigo)
            if estado is None:
                continue
            cidade = [[k, v] for k, v in sem_enderecos(ini.items(str(codigo)), chaves_servico)
                      if k not in ("Nome", "UF")]
            for ambiente, local in (("Pro", "LocalProducao"), ("Hom", "LocalHomologacao")):
                wsdls = wsdls_da_cidade(estado, local, g.servicos_da_familia(estado.get("Padrao", "")), indice)
                if not wsdls:
                    continue
                com_wsdl += 1
                # Cities whose WSDLs declare the same operations are one case.
                chave = json.dumps([p, ambiente, secao_provedor, cidade,
                                    {s: declarado(a) for s, a in wsdls.items()}], sort_keys=True)
                if chave in vistos:
                    vistos[chave]["cidades"].append(codigo)
                    continue
                caso = {"provedor": p, "origem": "cidade", "cidades": [codigo], "ambiente": ambiente,
                        "nome": ini.get(str(codigo), "Nome", fallback=""), "uf": ini.get(str(codigo), "UF", fallback=""),
                        "secao_provedor": secao_provedor, "secao_cidade": cidade, "servicos": wsdls}
                vistos[chave] = caso
                casos.append(caso)
        for nome, linha in nfse_wsdl.ROTAS.items():
            if p not in linha.get("provedores", {}):
                continue
            wsdl = linha["wsdl"].replace(os.sep, "/")
            pasta = wsdl.split("/")[-2].lower()
            ambientes = ["Pro"] if pasta == "producao" else ["Hom"] if pasta == "homologacao" else ["Pro", "Hom"]
            versao = linha["provedores"][p]
            for ambiente in ambientes:
                casos.append({"provedor": p, "origem": f"rota {nome}", "cidades": [3000001], "ambiente": ambiente,
                              "nome": "Cidade Teste", "uf": "PR",
                              "secao_provedor": secao_provedor,
                              "secao_cidade": [["Provedor", p]] + ([["Versao", versao]] if versao else [])
                              + [list(kv) for kv in linha.get("cidade", [])],
                              "servicos": {"Recepcionar": wsdl}})
                com_wsdl += 1
        if not com_wsdl:
            n = len(cidades_de[p])
            sem[p] = (f"{n} cidade(s) no INI de servicos, nenhuma com WSDL em testdata/" if n
                      else "nenhuma cidade no INI de servicos nem rota do substituto")
    return {"casos": casos, "sem_wsdl": sem}


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] != "plano":
        sys.exit("uso: nfse_linhas.py plano <provedor>...")
    json.dump(plano(sys.argv[2:]), sys.stdout, ensure_ascii=False)
