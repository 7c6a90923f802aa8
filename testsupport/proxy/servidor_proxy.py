#!/usr/bin/env python3
"""Forwarding HTTP proxy of the tests: servidor_proxy.py <pasta>.

Listens on 127.0.0.1 and prints "PORT <n>". Every request is appended to
<pasta>/pedidos.jsonl as {"metodo", "alvo", "autorizacao"} (the
Proxy-Authorization header, empty without one) before it is answered.

A request for a host ending in ".invalid", or for 127.0.0.1, is forwarded to
127.0.0.1 on the URL's port and the answer is relayed unchanged. Nothing is
ever forwarded off the machine: any other host gets 502, and CONNECT (a
tunnel) gets 403.
"""

import http.client
import json
import os
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PASTA = sys.argv[1]
TRAVA = threading.Lock()
SALTAR = {"proxy-authorization", "proxy-connection", "connection", "keep-alive", "transfer-encoding"}


def registrar(handler):
    pedido = {
        "metodo": handler.command,
        "alvo": handler.path,
        "autorizacao": handler.headers.get("Proxy-Authorization", ""),
    }
    with TRAVA, open(os.path.join(PASTA, "pedidos.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(pedido) + "\n")


class Proxy(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body leave in two writes: without this the body waits for
    # the client's delayed ACK on a kept-alive connection.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def responder(self, status, texto):
        corpo = texto.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def do_CONNECT(self):
        registrar(self)
        self.responder(403, "sem tuneis")
        self.close_connection = True

    def encaminhar(self):
        tamanho = int(self.headers.get("Content-Length") or 0)
        corpo = self.rfile.read(tamanho) if tamanho else None
        registrar(self)
        url = urllib.parse.urlsplit(self.path)
        if url.hostname is None or not (url.hostname == "127.0.0.1" or url.hostname.endswith(".invalid")):
            self.responder(502, "fora da maquina")
            return
        caminho = (url.path or "/") + ("?" + url.query if url.query else "")
        destino = http.client.HTTPConnection("127.0.0.1", url.port or 80, timeout=30)
        cabecalhos = {k: v for k, v in self.headers.items() if k.lower() not in SALTAR}
        try:
            destino.request(self.command, caminho, body=corpo, headers=cabecalhos)
            resposta = destino.getresponse()
            dados = resposta.read()
        except OSError as e:
            self.responder(502, str(e))
            return
        finally:
            destino.close()
        self.send_response(resposta.status, resposta.reason)
        for k, v in resposta.getheaders():
            if k.lower() not in SALTAR and k.lower() != "content-length":
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(dados)))
        self.end_headers()
        self.wfile.write(dados)

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = encaminhar


srv = ThreadingHTTPServer(("127.0.0.1", 0), Proxy)
srv.daemon_threads = True
print("PORT", srv.server_address[1], flush=True)
srv.serve_forever()
