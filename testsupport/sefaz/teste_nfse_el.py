"""Check of the EL stand-in (nfse_el.py): a lot is served only in a session
that was opened and not yet closed; an unknown or closed session, or a
lot outside the EL schema, is answered with a message and no protocol; a
closing of a closed session is a message too. Exits 1 naming every case
that went otherwise."""

import email.message
import os
import re
import sys
import tempfile
from xml.sax.saxutils import escape, unescape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nfse_el as el  # noqa: E402

NS = el.NS
LOTE = ('<LoteRps xmlns="http://www.el.com.br/nfse/xsd/el-nfse.xsd"><Id>0000000000001</Id><NumeroLote>1</NumeroLote>'
        '<QuantidadeRps>0</QuantidadeRps><IdentificacaoPrestador><CpfCnpj>11222333000181</CpfCnpj>'
        '<IndicacaoCpfCnpj>2</IndicacaoCpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>'
        '</IdentificacaoPrestador><ListaRps></ListaRps></LoteRps>')


class Pedido:
    def __init__(self):
        self.path = el.PREFIXO + "cidade"
        self.headers = email.message.Message()
        self.headers["Content-Type"] = "text/xml; charset=utf-8"
        self.headers["SOAPAction"] = ""


def chamar(elemento, conteudo):
    corpo = (f'<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Header/>'
             f'<soapenv:Body><el:{elemento} xmlns:el="{NS}">{conteudo}</el:{elemento}></soapenv:Body>'
             f'</soapenv:Envelope>').encode("utf-8")
    codigo, resposta, _ = el.tratar(Pedido(), "POST", corpo)
    texto = resposta.decode("utf-8")
    m = re.search(r"<return>(.*)</return>", texto, re.S)
    return codigo, unescape(m.group(1)) if m else texto


def abrir():
    return chamar("autenticarContribuinte", "<identificacaoPrestador>11222333000181</identificacaoPrestador>"
                                            "<senha>s&amp;1</senha>")[1]


def lote(sessao, documento=LOTE):
    return chamar("EnviarLoteRpsEnvio", f"<identificacaoPrestador>11222333000181</identificacaoPrestador>"
                                        f"<hashIdentificador>{escape(sessao)}</hashIdentificador>"
                                        f"<arquivo><![CDATA[{documento}]]></arquivo>")[1]


def fechar(sessao):
    return chamar("finalizarSessao", f"<hashIdentificador>{escape(sessao)}</hashIdentificador>")[1]


def main():
    falhas = []
    pasta = tempfile.TemporaryDirectory(prefix="nfse-el-")
    el.iniciar(pasta.name)

    def conferir(nome, condicao, detalhe):
        if not condicao:
            falhas.append(f"{nome}: {detalhe}")

    # The lot below holds no RPS, which the schema wants: the sessions are
    # judged apart from it, the schema at the end.
    validar = el.nfse_wsdl.validar
    el.nfse_wsdl.validar = lambda *_: (True, "")
    sessao = abrir()
    conferir("opening", re.fullmatch(r"[0-9a-f]{32}", sessao), sessao)
    r = lote(sessao)
    conferir("lot in an open session", "<numeroProtocolo>" in r, r)
    r = lote("desconhecida")
    conferir("lot of an unknown session", "E050" in r and "numeroProtocolo" not in r, r)
    r = fechar(sessao)
    conferir("closing", r == "true", r)
    r = lote(sessao)
    conferir("lot of a closed session", "E050" in r and "numeroProtocolo" not in r, r)
    r = fechar(sessao)
    conferir("closing twice", "E051" in r, r)
    r = chamar("autenticarContribuinte", "<identificacaoPrestador>1</identificacaoPrestador>")[1]
    conferir("opening without password", "E001" in r and "<mensagens>" in r, r)
    el.nfse_wsdl.validar = validar
    outra = abrir()
    r = lote(outra)
    conferir("lot outside the schema", "E160" in r and "numeroProtocolo" not in r, r)
    codigo, r = chamar("operacaoQueNaoExiste", "")
    conferir("unknown element", codigo == 500 and "Fault" in r, r)
    for f in falhas:
        print(f)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
