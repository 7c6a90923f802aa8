#!/usr/bin/env python3
"""Scripted HTTP and HTTPS server of the security-layer tests.

Usage: servidor_teste.py PASTA

PASTA holds servidor.crt, servidor.key and clientes.pem (the client
certificates trusted). Three listeners on 127.0.0.1: plain, TLS, and TLS
that requires a client certificate; their ports are printed as
"PORTAS <http> <https> <https-cliente>". Answers
come from PASTA/rotas.json, read for every request:
{"/caminho": {"status": 200, "corpo": "...", "arquivo": "/x.pfx", "espera": 0,
"cabecalhos": {"Location": "/outro"}, "reiniciar": false}}
("arquivo" sends a file's bytes instead of "corpo"; "cabecalhos" are added
to the answer; "reiniciar" resets the connection instead of answering). Unknown paths answer
200 "ok". Each request is appended to PASTA/pedidos.jsonl before the answer:
method, path, headers, body (UTF-8) and the client certificate's CN. The server ends when its standard
input closes.
"""

import http.server
import json
import os
import socket
import socketserver
import ssl
import struct
import sys
import threading
import time

PASTA = sys.argv[1]
TRAVA = threading.Lock()


def nome_cliente(conexao):
    if not isinstance(conexao, ssl.SSLSocket):
        return ""
    certificado = conexao.getpeercert() or {}
    for rdn in certificado.get("subject", ()):
        for chave, valor in rdn:
            if chave == "commonName":
                return valor
    return ""


class Tratador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        super().setup()
        # Headers and body leave in two writes: without this the second one
        # waits for the client's delayed acknowledgement (about 40 ms).
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def atender(self):
        tamanho = int(self.headers.get("Content-Length", "0") or "0")
        corpo = self.rfile.read(tamanho) if tamanho else b""
        with TRAVA:
            with open(os.path.join(PASTA, "pedidos.jsonl"), "a", encoding="utf-8") as f:
                f.write(json.dumps({"metodo": self.command, "caminho": self.path,
                                    "cabecalhos": [f"{k}: {v}" for k, v in self.headers.items()],
                                    "corpo": corpo.decode("utf-8", "replace"),
                                    "cliente": nome_cliente(self.connection)}) + "\n")
        try:
            with open(os.path.join(PASTA, "rotas.json"), encoding="utf-8") as f:
                rotas = json.load(f)
        except FileNotFoundError:
            rotas = {}
        rota = rotas.get(self.path, {})
        time.sleep(rota.get("espera", 0))
        if rota.get("reiniciar"):
            # A reset instead of an answer.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.close_connection = True
            self.connection.close()
            return
        if "arquivo" in rota:
            with open(rota["arquivo"], "rb") as f:
                resposta = f.read()
        else:
            resposta = rota.get("corpo", "ok").encode("utf-8")
        try:
            self.send_response(rota.get("status", 200))
            self.send_header("Content-Type", "text/xml")
            for nome, valor in rota.get("cabecalhos", {}).items():
                self.send_header(nome, valor)
            self.send_header("Content-Length", str(len(resposta)))
            self.end_headers()
            self.wfile.write(resposta)
        except (BrokenPipeError, ConnectionResetError):
            pass

    do_GET = atender
    do_POST = atender


class Servidor(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    simples = Servidor(("127.0.0.1", 0), Tratador)
    seguro = Servidor(("127.0.0.1", 0), Tratador)
    mutuo = Servidor(("127.0.0.1", 0), Tratador)
    for servidor, exige in ((seguro, False), (mutuo, True)):
        contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        contexto.load_cert_chain(os.path.join(PASTA, "servidor.crt"), os.path.join(PASTA, "servidor.key"))
        if exige:
            contexto.verify_mode = ssl.CERT_REQUIRED
            contexto.load_verify_locations(os.path.join(PASTA, "clientes.pem"))
        servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    for s in (simples, seguro, mutuo):
        threading.Thread(target=s.serve_forever, daemon=True).start()
    print(f"PORTAS {simples.server_address[1]} {seguro.server_address[1]} {mutuo.server_address[1]}", flush=True)
    sys.stdin.read()


main()
