"""Banks' REST/OAuth and SOAP 1.1 routes of the stand-in (servidor_sefaz.py).

From the C++ tests: testsupport/ServidorBancos.h (addresses, scenario, records).

Every path under /bancos/ comes here, on the three listeners: the good one
(a client certificate required), the wrong-certificate one, and the third
one (a client certificate taken when offered). Route kind by the segment
after /bancos/; the rest of the path is the bank's own and only recorded:
  /bancos/token/...  token endpoint (POST): grants client_credentials
                     (Basic header and/or client_id, client_secret),
                     password (username, password) and
                     urn:ietf:params:oauth:grant-type:jwt-bearer (assertion,
                     RS256, verified with PyJWT against the public key).
                     Parameters from the form body, else the query string.
                     200 {"access_token", "token_type", "expires_in",
                     "scope"}; refused: 401 {"error", "error_description":
                     "", "error_title"}.
  /bancos/api/...    REST with "Authorization: Bearer <token>": a token
                     issued here and not expired, or one of the scenario's
                     "tokens_aceitos"; else 401 {"error": "invalid_token",
                     "error_title"}. Default answer: 200 and a JSON echo.
  /bancos/livre/...  REST without the bearer check.
  /bancos/soap/...   SOAP 1.1: Content-Type text/xml, a SOAPAction header,
                     the envelope in the SOAP 1.1 namespace; the scenario may
                     fix the action and the body element's namespace by path.
                     A failed check: 500 and a SOAP 1.1 fault. Default
                     answer: 200 and an envelope with an empty body.

Scenario: PASTA/bancos.json, written whole by the test (write, then rename);
a key left out is not checked.
  "clientes": [{"client_id", "client_secret"}]   client-credentials grant;
              an empty secret takes any (Basic "id:" too)
  "usuarios": [{"username", "password"}]         password grant
  "chave_publica": PEM text                      jwt-bearer assertion
  "aud": text                                    the assertion's audience
  "expires_in": seconds (3600), "access_token": a fixed token to issue
  "tokens_aceitos": [bearer tokens accepted without a grant]
  "soap": {path without query: {"acao": SOAPAction, "namespace": URI}}
  "respostas": scripted answers, the first that matches wins, after the
      checks above passed: {"metodo", "caminho" (a prefix of the path
      without query), "vezes": n (only the first n matches; counted anew
      when the file changes), "codigo" (200), "corpo" or "corpo_b64" (none:
      empty body), "tipo", "html": true (a built-in HTML page), "gzip":
      true (the body gzipped, no Content-Encoding), "gzip_danificado": true
      (gzip's signature, then a cut and spoilt stream), "cabecalhos":
      ["Name: value"]}.

Record: one line of PASTA/pedidos.jsonl a request, "servico": "bancos",
before its answer is sent: "rota", "metodo", "caminho" (with query),
"linha" (the request line as it came), "cabecalhos" (["Name: value"] in the
order and letter case received), "tipo", "corpo", "corpo_b64",
"formulario" ([[name, value]] of a form body, not percent-decoded),
"consulta" (the same of the query), "json" and "json_membros" (top-level
member names in order), "partes" (multipart: [{"nome", "arquivo", "tipo",
"conteudo", "conteudo_b64"}]), "certificado" (the client certificate's
subject as /C=../CN=.., empty without one), "certificado_cn"; token route:
"grant_type", "origem_parametros" ("corpo" or "consulta"), "basic"
([id, secret]), "jwt" ({"cabecalho_texto", "claims", "assinatura",
"valido", "erro"}); api: "bearer", "bearer_valido"; soap: "acao" (the
header's value, quotes kept), "namespace_envelope", "elemento",
"namespace", "erro"; every route: "conferido" (checks passed),
"resposta_roteiro" (index of the scripted answer or null), "codigo",
"resposta_b64" (the bytes sent).
A request with an "X-Brad-Signature" header also gets "assinatura_valida"
(the signature, RS256 in Base64url, verified with the scenario's
"chave_publica" over the eight lines: method, the path after /bancos/<rota>,
an empty line, the body, the bearer token, X-Brad-Nonce, X-Brad-Timestamp,
X-Brad-Algorithm) and "assinatura_erro" (why not, else empty).
"""

import base64
import email.parser
import email.policy
import gzip
import hashlib
import json
import os
import secrets
import ssl
import threading
import time
import urllib.parse
import xml.etree.ElementTree as ET

PREFIXO = "/bancos/"
NS_SOAP11 = "http://schemas.xmlsoap.org/soap/envelope/"
GRANT_JWT = "urn:ietf:params:oauth:grant-type:jwt-bearer"
PAGINA_HTML = (b"<!DOCTYPE html><html><head><title>503 Service Unavailable</title></head>"
               b"<body><h1>Servico temporariamente indisponivel</h1><p>Tente novamente mais tarde.</p>"
               b"</body></html>")

PASTA = ""
TRAVA = threading.Lock()
# Issued token -> the moment (time.time()) it stops being valid.
EMITIDOS = {}
# Matches counted per scripted answer: (digest of the scenario, index) -> n.
CONTAGEM = {}


def iniciar(pasta, _pasta_xsd=""):
    global PASTA
    PASTA = pasta


def cenario():
    try:
        with open(os.path.join(PASTA, "bancos.json"), "rb") as f:
            bruto = f.read()
    except FileNotFoundError:
        return {}, ""
    return json.loads(bruto.decode("utf-8") or "{}"), hashlib.sha256(bruto).hexdigest()


def ler_corpo(tratador):
    if "chunked" in tratador.headers.get("Transfer-Encoding", "").lower():
        partes = []
        while True:
            tamanho = int(tratador.rfile.readline().split(b";", 1)[0].strip() or b"0", 16)
            if tamanho == 0:
                while tratador.rfile.readline() not in (b"\r\n", b"\n", b""):
                    pass
                return b"".join(partes)
            partes.append(tratador.rfile.read(tamanho))
            tratador.rfile.readline()
    tamanho = int(tratador.headers.get("Content-Length", "0") or "0")
    return tratador.rfile.read(tamanho) if tamanho else b""


def pares(texto):
    # As sent: the clients put values in unencoded, so nothing is decoded.
    return [list(p.split("=", 1)) if "=" in p else [p, ""] for p in texto.split("&") if p]


def sujeito(tratador):
    try:
        cert = tratador.connection.getpeercert()
    except (AttributeError, ValueError, ssl.SSLError):
        cert = None
    if not cert:
        return "", ""
    campos = [(nome, valor) for rdn in cert.get("subject", ()) for nome, valor in rdn]
    cn = next((v for n, v in campos if n == "commonName"), "")
    curtos = {"countryName": "C", "stateOrProvinceName": "ST", "localityName": "L", "organizationName": "O",
              "organizationalUnitName": "OU", "commonName": "CN", "emailAddress": "emailAddress"}
    return "".join(f"/{curtos.get(n, n)}={v}" for n, v in campos), cn


def ler_corpo_registrado(registro, tipo, corpo):
    minusculo = tipo.lower()
    texto = corpo.decode("utf-8", "replace")
    if minusculo.startswith("application/x-www-form-urlencoded"):
        registro["formulario"] = pares(texto)
    elif "json" in minusculo and corpo.strip():
        try:
            membros = []
            registro["json"] = json.loads(texto, object_pairs_hook=lambda ps: membros.append([k for k, _ in ps])
                                          or dict(ps))
            # The hook runs innermost first: the top level comes last.
            registro["json_membros"] = membros[-1] if membros and isinstance(registro["json"], dict) else []
        except ValueError as e:
            registro["json_erro"] = str(e)
    elif minusculo.startswith("multipart/"):
        mensagem = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + tipo.encode("latin-1") + b"\r\n\r\n" + corpo)
        registro["partes"] = [{"nome": p.get_param("name", header="content-disposition") or "",
                               "arquivo": p.get_filename() or "",
                               "tipo": p.get_content_type() if p.get("Content-Type") else "",
                               "conteudo": (p.get_payload(decode=True) or b"").decode("utf-8", "replace"),
                               "conteudo_b64": base64.b64encode(p.get_payload(decode=True) or b"").decode()}
                              for p in mensagem.iter_parts()]


def recusa_token(erro, titulo):
    return 401, json.dumps({"error": erro, "error_description": "", "error_title": titulo}).encode(), \
        "application/json"


def conferir_jwt(assertiva, esc, registro):
    info = {"cabecalho_texto": "", "claims": None, "assinatura": "", "valido": False, "erro": ""}
    registro["jwt"] = info
    pedacos = assertiva.split(".")
    if len(pedacos) != 3:
        info["erro"] = "assertion sem tres partes"
        return False
    try:
        info["cabecalho_texto"] = base64.urlsafe_b64decode(pedacos[0] + "=" * (-len(pedacos[0]) % 4)).decode(
            "utf-8", "replace")
        info["claims"] = json.loads(base64.urlsafe_b64decode(pedacos[1] + "=" * (-len(pedacos[1]) % 4)))
    except ValueError as e:
        info["erro"] = "assertion ilegivel: " + str(e)
        return False
    info["assinatura"] = pedacos[2]
    if "chave_publica" not in esc:
        info["erro"] = "cenario sem chave_publica"
        return False
    try:
        import jwt  # python3-jwt; only this grant needs it
        opcoes = {"verify_aud": "aud" in esc, "require": ["exp"]}
        jwt.decode(assertiva, esc["chave_publica"], algorithms=["RS256"], audience=esc.get("aud"), options=opcoes)
    except Exception as e:  # every refusal of the library is a refused assertion
        info["erro"] = f"{type(e).__name__}: {e}"
        return False
    info["valido"] = True
    return True


def token(tratador, corpo, tipo, esc, registro):
    if tratador.command != "POST":
        return 405, b"", "text/plain"
    consulta = urllib.parse.urlsplit(tratador.path).query
    if corpo and tipo.lower().startswith("application/x-www-form-urlencoded"):
        registro["origem_parametros"], parametros = "corpo", dict(registro["formulario"])
    else:
        registro["origem_parametros"], parametros = "consulta", dict(pares(consulta))
    grant = parametros.get("grant_type", "")
    registro["grant_type"] = grant
    basic = None
    autorizacao = tratador.headers.get("Authorization", "")
    if autorizacao[:6].lower() == "basic ":
        try:
            basic = base64.b64decode(autorizacao[6:].strip(), validate=True).decode("utf-8").split(":", 1)
            basic += [""] * (2 - len(basic))
        except ValueError:
            basic = ["", ""]
        registro["basic"] = basic
    if grant == "client_credentials":
        if "clientes" in esc:
            ident = parametros.get("client_id", basic[0] if basic else "")
            cliente = next((c for c in esc["clientes"] if c.get("client_id") == ident), None)
            segredos = [s for s in (parametros.get("client_secret"), basic[1] if basic else None) if s is not None]
            if cliente is None or (basic and basic[0] != ident):
                return recusa_token("invalid_client", "Cliente nao autorizado")
            esperado = cliente.get("client_secret", "")
            if esperado and (not segredos or any(s != esperado for s in segredos)):
                return recusa_token("invalid_client", "Credenciais invalidas")
    elif grant == "password":
        if "usuarios" in esc and not any(u.get("username") == parametros.get("username") and
                                         u.get("password") == parametros.get("password") for u in esc["usuarios"]):
            return recusa_token("invalid_grant", "Usuario ou senha invalidos")
    elif grant == GRANT_JWT:
        if not conferir_jwt(parametros.get("assertion", ""), esc, registro):
            return recusa_token("invalid_grant", "Assertion invalida")
    else:
        return 400, json.dumps({"error": "unsupported_grant_type", "error_description": "",
                                "error_title": "grant_type nao suportado"}).encode(), "application/json"
    registro["conferido"] = True
    validade = int(esc.get("expires_in", 3600))
    emitido = esc.get("access_token") or "tk-" + secrets.token_hex(16)
    with TRAVA:
        EMITIDOS[emitido] = time.time() + validade
    registro["access_token"] = emitido
    return 200, json.dumps({"access_token": emitido, "token_type": "Bearer", "expires_in": validade,
                            "scope": urllib.parse.unquote(parametros.get("scope", ""))}).encode(), "application/json"


def api(tratador, corpo, tipo, esc, registro, conferir):
    if conferir:
        autorizacao = tratador.headers.get("Authorization", "")
        portador = autorizacao[7:].strip() if autorizacao[:7].lower() == "bearer " else None
        registro["bearer"] = portador
        with TRAVA:
            valido = portador is not None and (EMITIDOS.get(portador, 0) > time.time() or
                                               portador in esc.get("tokens_aceitos", []))
        registro["bearer_valido"] = valido
        if not valido:
            return 401, json.dumps({"error": "invalid_token", "error_title": "Token de acesso invalido"}).encode(), \
                "application/json", ['WWW-Authenticate: Bearer error="invalid_token"']
    registro["conferido"] = True
    eco = {"metodo": tratador.command, "caminho": tratador.path}
    return 200, json.dumps(eco).encode(), "application/json", []


def falha_soap(codigo_falha, texto):
    return (f'<?xml version="1.0" encoding="utf-8"?><soapenv:Envelope xmlns:soapenv="{NS_SOAP11}"><soapenv:Body>'
            f"<soapenv:Fault><faultcode>soapenv:{codigo_falha}</faultcode><faultstring>{texto}</faultstring>"
            f"</soapenv:Fault></soapenv:Body></soapenv:Envelope>").encode("utf-8")


def soap(tratador, corpo, tipo, esc, registro):
    caminho = urllib.parse.urlsplit(tratador.path).path
    regra = esc.get("soap", {}).get(caminho, {})
    acao = tratador.headers.get("SOAPAction")
    registro["acao"] = acao
    erro = ""
    try:
        env = ET.fromstring(corpo)
        registro["namespace_envelope"] = env.tag[1:].split("}", 1)[0] if env.tag.startswith("{") else ""
        corpo_soap = next((no for no in env if no.tag == "{%s}Body" % NS_SOAP11), None)
        elemento = list(corpo_soap)[0] if corpo_soap is not None and len(corpo_soap) else None
        if elemento is not None:
            registro["elemento"] = elemento.tag.split("}", 1)[-1]
            registro["namespace"] = elemento.tag[1:].split("}", 1)[0] if elemento.tag.startswith("{") else ""
    except ET.ParseError as e:
        env, erro, falha = None, "XML invalido: " + str(e), "Client"
    if env is not None:
        falha = "Client"
        if env.tag != "{%s}Envelope" % NS_SOAP11:
            erro, falha = "Envelope fora do namespace SOAP 1.1", "VersionMismatch"
        elif not tipo.lower().startswith("text/xml"):
            erro = "Content-Type nao e text/xml: " + tipo
        elif acao is None:
            erro = "Cabecalho SOAPAction ausente"
        elif "acao" in regra and acao.strip().strip('"') != regra["acao"]:
            erro = "SOAPAction inesperada: " + acao
        elif registro.get("elemento") is None:
            erro = "Body sem elemento"
        elif "namespace" in regra and registro.get("namespace") != regra["namespace"]:
            erro = "Namespace inesperado: " + registro.get("namespace", "")
    if erro:
        registro["erro"] = erro
        return 500, falha_soap(falha, erro), "text/xml; charset=utf-8"
    registro["conferido"] = True
    return 200, (f'<?xml version="1.0" encoding="utf-8"?><soapenv:Envelope xmlns:soapenv="{NS_SOAP11}">'
                 f"<soapenv:Body/></soapenv:Envelope>").encode("utf-8"), "text/xml; charset=utf-8"


def roteiro(tratador, esc, digesto, rota):
    caminho = urllib.parse.urlsplit(tratador.path).path
    for indice, regra in enumerate(esc.get("respostas", [])):
        if regra.get("metodo", tratador.command).upper() != tratador.command:
            continue
        if not caminho.startswith(regra.get("caminho", "")):
            continue
        with TRAVA:
            chave = (digesto, indice)
            if "vezes" in regra and CONTAGEM.get(chave, 0) >= int(regra["vezes"]):
                continue
            CONTAGEM[chave] = CONTAGEM.get(chave, 0) + 1
        if regra.get("html"):
            dados, tipo = PAGINA_HTML, "text/html; charset=utf-8"
        else:
            dados = base64.b64decode(regra["corpo_b64"]) if "corpo_b64" in regra else \
                regra.get("corpo", "").encode("utf-8")
            tipo = regra.get("tipo", "text/xml; charset=utf-8" if rota == "soap" else "application/json")
        if regra.get("gzip") or regra.get("gzip_danificado"):
            dados = gzip.compress(dados)
            if regra.get("gzip_danificado"):
                # The signature stays, so it reads as gzip; the stream does not inflate.
                dados = dados[:10] + bytes(b ^ 0x5A for b in dados[10:len(dados) // 2 + 10])
        return indice, int(regra.get("codigo", 200)), dados, tipo, list(regra.get("cabecalhos", []))
    return None


def tratar(tratador):
    """Reads, checks, records and answers one request under PREFIXO."""
    corpo = ler_corpo(tratador)
    # The server's endless and huge answers ("bancos" in falhas.json).
    if tratador.responder_sem_limite(tratador.falha_do_servico("bancos"), "application/json"):
        return
    tipo = tratador.headers.get("Content-Type", "")
    esc, digesto = cenario()
    rota = tratador.path[len(PREFIXO):].split("/", 1)[0].split("?", 1)[0]
    certificado, cn = sujeito(tratador)
    registro = {"servico": "bancos", "rota": rota, "metodo": tratador.command, "caminho": tratador.path,
                "linha": tratador.requestline, "cabecalhos": [f"{k}: {v}" for k, v in tratador.headers.raw_items()],
                "tipo": tipo, "corpo": corpo.decode("utf-8", "replace"),
                "corpo_b64": base64.b64encode(corpo).decode(), "consulta": pares(urllib.parse.urlsplit(
                    tratador.path).query), "certificado": certificado, "certificado_cn": cn, "conferido": False,
                "resposta_roteiro": None}
    ler_corpo_registrado(registro, tipo, corpo)
    extras = []
    try:
        if rota == "token":
            codigo, dados, tipo_resposta = token(tratador, corpo, tipo, esc, registro)
        elif rota in ("api", "livre"):
            codigo, dados, tipo_resposta, extras = api(tratador, corpo, tipo, esc, registro, rota == "api")
        elif rota == "soap":
            codigo, dados, tipo_resposta = soap(tratador, corpo, tipo, esc, registro)
        else:
            codigo, dados, tipo_resposta = 404, b"rota desconhecida", "text/plain"
        if registro["conferido"]:
            escolhida = roteiro(tratador, esc, digesto, rota)
            if escolhida is not None:
                registro["resposta_roteiro"], codigo, dados, tipo_resposta, extras = escolhida
    except Exception as e:  # a fault of the stand-in answers 500, named in the record
        registro["falha"] = repr(e)
        codigo, dados, tipo_resposta, extras = 500, repr(e).encode("utf-8"), "text/plain", []
    conferir_assinatura_brad(tratador, corpo, esc, registro)
    registro["codigo"] = codigo
    registro["resposta_b64"] = base64.b64encode(dados).decode()
    with TRAVA:
        with open(os.path.join(PASTA, "pedidos.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(registro) + "\n")
    try:
        tratador.send_response(codigo)
        if dados:
            tratador.send_header("Content-Type", tipo_resposta)
        tratador.send_header("Content-Length", str(len(dados)))
        for linha in extras:
            nome, valor = linha.split(":", 1)
            tratador.send_header(nome.strip(), valor.strip())
        tratador.end_headers()
        tratador.wfile.write(dados)
    except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
        pass


def conferir_assinatura_brad(tratador, corpo, esc, registro):
    """Records whether X-Brad-Signature signs this request (nothing refused)."""
    assinatura = tratador.headers.get("X-Brad-Signature")
    if assinatura is None:
        return
    registro["assinatura_valida"], registro["assinatura_erro"] = False, ""
    try:
        from cryptography.exceptions import InvalidSignature
        from cryptography.hazmat.primitives import hashes, serialization
        from cryptography.hazmat.primitives.asymmetric import padding
        caminho = urllib.parse.urlsplit(tratador.path).path[len(PREFIXO):]
        caminho = "/" + caminho.split("/", 1)[1] if "/" in caminho else ""
        autorizacao = tratador.headers.get("Authorization", "")
        portador = autorizacao[7:].strip() if autorizacao[:7].lower() == "bearer " else ""
        texto = "\n".join([tratador.command, caminho, "", corpo.decode("utf-8"), portador,
                           tratador.headers.get("X-Brad-Nonce", ""), tratador.headers.get("X-Brad-Timestamp", ""),
                           tratador.headers.get("X-Brad-Algorithm", "")])
        chave = serialization.load_pem_public_key(esc["chave_publica"].encode())
        chave.verify(base64.urlsafe_b64decode(assinatura + "=" * (-len(assinatura) % 4)), texto.encode("utf-8"),
                     padding.PKCS1v15(), hashes.SHA256())
        registro["assinatura_valida"] = True
    except InvalidSignature:
        registro["assinatura_erro"] = "assinatura nao confere"
    except Exception as e:  # no key, unreadable key or signature
        registro["assinatura_erro"] = f"{type(e).__name__}: {e}"
