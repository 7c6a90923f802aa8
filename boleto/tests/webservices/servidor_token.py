#!/usr/bin/env python3
"""A small HTTP stand-in for the web-service bases' tests, on 127.0.0.1.

Tells its port as "PORT <n>" on its first line. Routes:
  POST /token/ok       200, {"access_token": "TK<n>", "expires_in": 3600}, n counting requests
  POST /token/401      401 with "error_title" and an empty "error_description"
  POST /token/html     200 with an HTML page
  POST /token/jwt      checks the form's assertion against the public key in argv[1]
                       (PyJWT, RS256): 200 with a token, or 401
  ANY  /eco/<status>   <status> with a JSON echo of method, path, headers (raw order) and body
  ANY  /gzip           200, gzip of {"ok":1}
  ANY  /gzip-ruim      200, the gzip signature followed by garbage
  POST /soap/<status>  <status> with an XML echo of SOAPAction, the headers and the body
"""
import gzip
import json
import sys
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

CHAVE_PUBLICA = open(sys.argv[1]).read() if len(sys.argv) > 1 else None
contagem = {"token": 0}


class Tratador(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def responder(self, status, corpo, tipo="application/json"):
        if isinstance(corpo, str):
            corpo = corpo.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def tratar(self):
        tamanho = int(self.headers.get("Content-Length") or 0)
        corpo = self.rfile.read(tamanho).decode("utf-8", "replace") if tamanho else ""
        url = urllib.parse.urlsplit(self.path)
        partes = url.path.strip("/").split("/")
        if partes[0] == "token":
            self.token(partes[1] if len(partes) > 1 else "", corpo, url.query)
        elif partes[0] == "eco":
            eco = {"method": self.command, "path": self.path, "headers": [[k, v] for k, v in self.headers.items()],
                   "body": corpo}
            self.responder(int(partes[1]), json.dumps(eco))
        elif partes[0] == "gzip":
            self.responder(200, gzip.compress(b'{"ok":1}'))
        elif partes[0] == "gzip-ruim":
            self.responder(200, b"\x1f\x8b\x08" + b"isto nao e gzip")
        elif partes[0] == "soap":
            cab = "".join("<h n=\"%s\">%s</h>" % (k, v) for k, v in self.headers.items())
            xml = "<eco><acao>%s</acao>%s<corpo>%s</corpo></eco>" % (
                self.headers.get("SOAPAction", ""), cab, corpo.replace("<", "&lt;").replace(">", "&gt;"))
            self.responder(int(partes[1]), xml, "text/xml")
        else:
            self.responder(404, "")

    def token(self, cenario, corpo, query):
        if cenario == "ok":
            contagem["token"] += 1
            self.responder(200, json.dumps({"access_token": "TK%d" % contagem["token"], "expires_in": 3600,
                                            "query": query, "body": corpo}))
        elif cenario == "401":
            self.responder(401, json.dumps({"error_title": "Credenciais recusadas", "error_description": ""}))
        elif cenario == "html":
            self.responder(200, "<html><body>Manutencao</body></html>", "text/html")
        elif cenario == "jwt":
            import jwt
            form = urllib.parse.parse_qs(corpo or query)
            try:
                claims = jwt.decode(form["assertion"][0], CHAVE_PUBLICA, algorithms=["RS256"],
                                    options={"verify_aud": False, "verify_exp": False})
                self.responder(200, json.dumps({"access_token": "JWT-" + claims.get("sub", ""), "expires_in": 60}))
            except Exception as erro:  # the assertion did not verify
                self.responder(401, json.dumps({"error_description": "assertion: %s" % erro}))
        else:
            self.responder(404, "")

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = tratar


servidor = ThreadingHTTPServer(("127.0.0.1", 0), Tratador)
print("PORT %d" % servidor.server_address[1], flush=True)
servidor.serve_forever()
