"""Local SMTP server for the mail tests (aiosmtpd).

Prints "PORT <n>" once it listens on 127.0.0.1, then stores every message
as <out>/<n>.eml with its envelope in <out>/<n>.json. With --sem-fim it is
a bare server whose answer to EHLO never ends.
"""
import argparse
import asyncio
import json
import os
import ssl
import sys
import time

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

ap = argparse.ArgumentParser()
ap.add_argument("--out", required=True)
ap.add_argument("--modo", choices=["plano", "starttls", "ssl"], default="plano")
ap.add_argument("--cert")
ap.add_argument("--key")
ap.add_argument("--auth", choices=["nenhum", "PLAIN", "LOGIN"], default="nenhum")
ap.add_argument("--usuario", default="vero")
ap.add_argument("--senha", default="segredo")
ap.add_argument("--falhas-auth", type=int, default=0)
ap.add_argument("--dsn", action="store_true")
ap.add_argument("--recusar", action="append", default=[])
ap.add_argument("--descartar", action="store_true", help="accept messages without storing them")
ap.add_argument("--sem-fim", choices=["linha", "linhas"],
                help="answer EHLO without end: one line that never ends, or continuation lines for ever")
args = ap.parse_args()

contagem = {"msg": 0, "auth": 0}


class Registro:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if args.dsn:
            responses.insert(len(responses) - 1, "250-DSN")
        return responses

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in args.recusar:
            return "550 5.1.1 Destinatario recusado"
        envelope.rcpt_tos.append(address)
        envelope.rcpt_options.append(rcpt_options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        contagem["msg"] += 1
        if args.descartar:
            return "250 Message accepted"
        n = contagem["msg"]
        base = os.path.join(args.out, str(n))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        login = session.auth_data
        if isinstance(login, LoginPassword):
            login = login.login.decode()
        tls = server.transport.get_extra_info("ssl_object") is not None
        with open(base + ".json.tmp", "w") as f:
            json.dump({"mail_from": envelope.mail_from, "mail_options": envelope.mail_options,
                       "rcpt_tos": envelope.rcpt_tos, "rcpt_options": envelope.rcpt_options,
                       "login": login, "tls": tls}, f)
        os.rename(base + ".json.tmp", base + ".json")
        return "250 Message accepted"


def autenticar(server, session, envelope, mechanism, auth_data):
    contagem["auth"] += 1
    # Every login tried, so a test can tell which secrets reached this server.
    if isinstance(auth_data, LoginPassword):
        with open(os.path.join(args.out, "logins.txt"), "a") as f:
            f.write(auth_data.login.decode(errors="replace") + "\t" + auth_data.password.decode(errors="replace") + "\n")
    if contagem["auth"] <= args.falhas_auth:
        return AuthResult(success=False, handled=False)
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == args.usuario
          and auth_data.password.decode() == args.senha)
    return AuthResult(success=ok, handled=False, auth_data=auth_data)


class Servidor(SMTP):
    # The notification parameters are taken and kept, not acted on.
    def _getparams(self, params):
        r = super()._getparams(params)
        if r is not None and args.dsn:
            for k in ("RET", "ENVID", "NOTIFY", "ORCPT"):
                r.pop(k, None)
        return r


def contexto():
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(args.cert, args.key)
    return ctx


def fabrica():
    kw = {}
    if args.modo == "starttls":
        kw["tls_context"] = contexto()
    if args.auth != "nenhum":
        kw["authenticator"] = autenticar
        kw["auth_require_tls"] = False
        kw["auth_exclude_mechanism"] = ["LOGIN"] if args.auth == "PLAIN" else ["PLAIN"]
    return Servidor(Registro(), hostname="vero-teste", **kw)


# Stops by itself: at most this many bytes per client, then silence with
# the connection open until the time is up, as a server that hangs.
MAX_SEM_FIM_BYTES = 64 << 20
MAX_SEM_FIM_SEGUNDOS = 60


async def sem_fim(reader, writer):
    try:
        writer.write(b"220 vero-teste ESMTP\r\n")
        await writer.drain()
        await reader.readline()
        if args.sem_fim == "linha":
            bloco = b"250-vero-teste " + b"x" * 65521
        else:
            bloco = b"250-PIPELINING\r\n" * 4096
        enviado = 0
        fim = time.monotonic() + MAX_SEM_FIM_SEGUNDOS
        while enviado < MAX_SEM_FIM_BYTES and time.monotonic() < fim:
            writer.write(bloco)
            await writer.drain()
            enviado += len(bloco)
            bloco = bloco if args.sem_fim == "linhas" else b"x" * 65536
        while time.monotonic() < fim and not reader.at_eof():
            try:
                await asyncio.wait_for(reader.read(4096), timeout=fim - time.monotonic())
            except asyncio.TimeoutError:
                break
    except (ConnectionError, OSError):
        pass
    finally:
        writer.close()


async def principal():
    loop = asyncio.get_running_loop()
    if args.sem_fim:
        srv = await asyncio.start_server(sem_fim, "127.0.0.1", 0,
                                         ssl=contexto() if args.modo == "ssl" else None)
    else:
        srv = await loop.create_server(fabrica, "127.0.0.1", 0,
                                       ssl=contexto() if args.modo == "ssl" else None)
    print("PORT", srv.sockets[0].getsockname()[1], flush=True)
    async with srv:
        await srv.serve_forever()


asyncio.run(principal())
