#!/usr/bin/env python3
"""Scripted HTTP/HTTPS server for the HTTP client tests.

Usage: http_test_server.py WORKDIR

WORKDIR holds server.crt, server.key and client-trust.pem (authorities of
accepted client certificates). Three listeners on 127.0.0.1: plain HTTP,
HTTPS, and HTTPS that requires a client certificate. Their ports are printed
as one line "PORTS <plain> <tls> <mtls>".

Each request is appended to WORKDIR/requests.jsonl before it is answered:
listener, method, target, raw header lines, body (latin-1) and the client
certificate's CN. The answer comes from WORKDIR/routes.json, read for every
request (bodies are sent in UTF-8): {"/path": {"status": 302, "reason": "Found", "headers": ["Location:
/x"], "body": "...", "gzip": false, "sleep": 0, "body_is_cn": false}}.
Unknown paths answer 200 "ok". A route with "endless": true sends its
headers without a length and then its body over and over until the client
goes away; "size": n sends a body of n bytes (the body repeated), with its
length announced.
"""

import gzip
import json
import os
import socket
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse

WORKDIR = sys.argv[1]
LOCK = threading.Lock()


def load_routes():
    try:
        with open(os.path.join(WORKDIR, "routes.json"), encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return {}


def record(entry):
    with LOCK:
        with open(os.path.join(WORKDIR, "requests.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")


def peer_cn(conn):
    if not isinstance(conn, ssl.SSLSocket):
        return ""
    cert = conn.getpeercert()
    if not cert:
        return ""
    for rdn in cert.get("subject", ()):
        for key, value in rdn:
            if key == "commonName":
                return value
    return ""


class Handler(socketserver.BaseRequestHandler):
    context = None
    listener = "plain"

    def handle(self):
        conn = self.request
        try:
            if self.context is not None:
                conn = self.context.wrap_socket(conn, server_side=True)
            reader = conn.makefile("rb")
            while self.serve_one(conn, reader):
                pass
        except (OSError, ssl.SSLError, ValueError):
            pass
        finally:
            try:
                conn.close()
            except OSError:
                pass

    def serve_one(self, conn, reader):
        line = reader.readline()
        if not line:
            return False
        method, target, _version = line.decode("latin-1").rstrip("\r\n").split(" ", 2)
        headers = []
        while True:
            h = reader.readline()
            if not h or h in (b"\r\n", b"\n"):
                break
            headers.append(h.decode("latin-1").rstrip("\r\n"))
        length = 0
        for h in headers:
            name, _, value = h.partition(":")
            if name.strip().lower() == "content-length":
                length = int(value.strip())
        body = reader.read(length) if length else b""
        cn = peer_cn(conn)
        record({"listener": self.listener, "method": method, "target": target, "headers": headers,
                "body": body.decode("latin-1"), "cn": cn})

        path = urllib.parse.urlsplit(target).path
        route = load_routes().get(path, {})
        if route.get("sleep"):
            time.sleep(route["sleep"])
        status = route.get("status", 200)
        reason = route.get("reason", "OK")
        payload = (cn if route.get("body_is_cn") else route.get("body", "ok")).encode("utf-8")
        if route.get("endless") or route.get("size"):
            self.send_repeated(conn, status, reason, route, payload or b"x")
            return False
        if route.get("gzip"):
            payload = gzip.compress(payload)
        out = ["HTTP/1.1 %d %s" % (status, reason)]
        out += route.get("headers", ["Content-Type: text/plain"])
        out.append("Content-Length: %d" % len(payload))
        conn.sendall(("\r\n".join(out) + "\r\n\r\n").encode("latin-1") + (payload if method != "HEAD" else b""))
        return True


    def send_repeated(self, conn, status, reason, route, piece):
        out = ["HTTP/1.1 %d %s" % (status, reason)]
        out += route.get("headers", ["Content-Type: text/plain"])
        size = int(route.get("size", 0))
        out.append("Content-Length: %d" % size if size else "Connection: close")
        conn.sendall(("\r\n".join(out) + "\r\n\r\n").encode("latin-1"))
        block = piece * max(1, 65536 // len(piece))
        sent = 0
        try:
            while not size or sent < size:
                chunk = block if not size else block[:size - sent]
                conn.sendall(chunk)
                sent += len(chunk)
        except (OSError, ssl.SSLError):
            pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def listener(name, context):
    handler = type("Handler_" + name, (Handler,), {"context": context, "listener": name})
    server = Server(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def tls_context(require_client):
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(os.path.join(WORKDIR, "server.crt"), os.path.join(WORKDIR, "server.key"))
    if require_client:
        ctx.verify_mode = ssl.CERT_REQUIRED
        ctx.load_verify_locations(os.path.join(WORKDIR, "client-trust.pem"))
    return ctx


def main():
    ports = [listener("plain", None), listener("tls", tls_context(False)), listener("mtls", tls_context(True))]
    print("PORTS %d %d %d" % tuple(ports), flush=True)
    # Ends when the test program closes our standard input.
    sys.stdin.read()


if __name__ == "__main__":
    main()
