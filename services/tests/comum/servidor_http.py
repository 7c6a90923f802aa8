"""Stand-in for the outside HTTP services of the look-up tests.

Serves the answers listed in <pasta>/respostas.json, read again on every
request: a list of {"metodo", "caminho" (path with query, exact), "status",
"corpo" (text), "tipo" (content type), "gzip", "gzip_cru", "repetir" (the
packed body is the text this many times over)}. Every request is appended to
<pasta>/pedidos.jsonl. Prints "PORT <n>" once it listens on 127.0.0.1.

With three more arguments (certificate, key, trusted client certificates,
all PEM) it speaks TLS and asks for a client certificate; each request then
records the subject of the one presented ("" for none).
"""
import gzip
import json
import zlib
import os
import ssl
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

pasta = sys.argv[1]


class Tratador(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body leave in two writes; with Nagle the body waits for the
    # client's delayed ACK of the headers, 40 ms on every kept-alive request.
    disable_nagle_algorithm = True

    def log_message(self, *a):
        pass

    def atender(self):
        n = int(self.headers.get("Content-Length") or 0)
        corpo = self.rfile.read(n).decode("latin-1") if n else ""
        pedido = {"metodo": self.command, "caminho": self.path,
                  "cabecalhos": {k.lower(): v for k, v in self.headers.items()}, "corpo": corpo}
        if tls:
            cert = self.connection.getpeercert()
            pedido["certificado_cliente"] = ", ".join(
                "%s=%s" % par for rdn in (cert or {}).get("subject", ()) for par in rdn)
        with open(os.path.join(pasta, "pedidos.jsonl"), "a") as f:
            f.write(json.dumps(pedido) + "\n")
        try:
            with open(os.path.join(pasta, "respostas.json")) as f:
                respostas = json.load(f)
        except FileNotFoundError:
            respostas = []
        r = next((x for x in respostas if x.get("metodo", "GET") == self.command and x["caminho"] == self.path), None)
        if r is None:
            r = {"status": 404, "corpo": "nao encontrado", "tipo": "text/plain"}
        dados = r.get("corpo", "").encode(r.get("codificacao", "utf-8"))
        self.send_response(r.get("status", 200))
        self.send_header("Content-Type", r.get("tipo", "text/plain; charset=utf-8"))
        if r.get("gzip"):
            dados = gzip.compress(dados)
            self.send_header("Content-Encoding", "gzip")
        elif r.get("gzip_cru"):
            # Packed bytes the client is not told about; a repeated body is
            # packed as it goes, so a bomb never sits unpacked here.
            c = zlib.compressobj(6, zlib.DEFLATED, 31)
            dados = b"".join(c.compress(dados) for _ in range(r.get("repetir", 1))) + c.flush()
        self.send_header("Content-Length", str(len(dados)))
        self.end_headers()
        self.wfile.write(dados)

    do_GET = atender
    do_POST = atender


tls = len(sys.argv) > 4
srv = ThreadingHTTPServer(("127.0.0.1", 0), Tratador)
if tls:
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(sys.argv[2], sys.argv[3])
    contexto.load_verify_locations(sys.argv[4])
    # Optional, so a request without one is recorded rather than cut off.
    contexto.verify_mode = ssl.CERT_OPTIONAL
    srv.socket = contexto.wrap_socket(srv.socket, server_side=True)
print("PORT", srv.server_address[1], flush=True)
srv.serve_forever()
