"""Bloco X routes of the tax authorities' stand-in (servidor_sefaz.py).

One service, ".../wsDfeSiv/BlocoX.asmx?op=<operation>", SOAP 1.2, nine
operations. Each request is checked: the operation of "?op=" is one of the
nine, the media type's action is NS + operation, the envelope has no
header, the body element is the operation in namespace NS, and its one
parameter is "pXmlCompactado" (transmission) or "pXml" (the others). The
transmission's parameter is Base64 of a zip: it is tested with `unzip -t`,
its one entry read and, when signed, its signature verified with xmlsec1
(the signed element "Mensagem"). A request that fails a check is answered
400 with the reason recorded as "falha". Answers are fixed per operation
(RESPOSTAS), their XML escaped inside "<operation>Result".

Record: "operacao", "acao", "cabecalho" (a SOAP header came), "elemento",
"namespace", "parametro", "xml" (the request XML as received: the zip
entry's text, or the pXml content), and for the transmission "entrada"
(the zip entry's name), "unzip" (its exit code), "assinado" (None when
unsigned) and "erro_assinatura". Faults (falhas.json under "blocox"):
"resposta" answers the fault's "texto" (escaped) inside the element named
"elemento" (default "<operation>Result"), written as given, with
"xmlns:<prefix>" = NS when the name carries a prefix; "semResultado"
answers an envelope without the result element.
"""

import base64
import html
import io
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET
import zipfile

NS = "http://127.0.0.1/wsDfeSiv/"
NS_SOAP = "http://www.w3.org/2003/05/soap-envelope"

PASTA = ""


def iniciar(pasta):
    global PASTA
    PASTA = pasta


def local(tag):
    return tag.rsplit("}", 1)[-1]


RESPOSTAS = {
    "TransmitirArquivo": (
        "<Resposta Versao=\"1.0\"><Recibo>ARQ2024000123</Recibo><SituacaoProcessamentoCodigo>0"
        "</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>Aguardando processamento"
        "</SituacaoProcessamentoDescricao><Mensagem>Arquivo recebido &amp; enfileirado</Mensagem></Resposta>"),
    "ConsultarProcessamentoArquivo": (
        "<RespostaManutencao Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
        "<SituacaoOperacaoDescricao>Consulta realizada</SituacaoOperacaoDescricao><Recibo>ARQ2024000123</Recibo>"
        "<SituacaoProcessamentoCodigo>1</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>Processado"
        "</SituacaoProcessamentoDescricao></RespostaManutencao>"),
    "ConsultarHistoricoArquivo": (
        "<RespostaConsultarHistoricoArquivo Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
        "<SituacaoOperacaoDescricao>Historico encontrado</SituacaoOperacaoDescricao><Recibo>ARQ2024000123</Recibo>"
        "<Eventos><Evento><DataHora>2024-03-05T10:11:12</DataHora><Codigo>1</Codigo><Descricao>Recepcao"
        "</Descricao><Motivo></Motivo></Evento><Evento><DataHora>2024-03-05T10:20:00</DataHora><Codigo>3"
        "</Codigo><Descricao>Processamento</Descricao><Motivo>Sem pendencias</Motivo></Evento></Eventos>"
        "</RespostaConsultarHistoricoArquivo>"),
    "ListarArquivos": (
        "<RespostaListarArquivos Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
        "<SituacaoOperacaoDescricao>Arquivos listados</SituacaoOperacaoDescricao><IE>254123456</IE><Arquivos>"
        "<Arquivo><Recibo>ARQ2024000123</Recibo><HashArquivo>ab12cd</HashArquivo><NumeroFabricacaoEcf>"
        "BE0909SC00000012345</NumeroFabricacaoEcf><DataReferencia>2024-03-04</DataReferencia><DataHoraRecepcao>"
        "2024-03-05T10:11:12</DataHoraRecepcao><DataHoraProcessamento>2024-03-05T10:20:00</DataHoraProcessamento>"
        "<TipoRecepcaoCodigo>1</TipoRecepcaoCodigo><TipoRecepcaoDescricao>Web service</TipoRecepcaoDescricao>"
        "<SituacaoProcessamentoCodigo>1</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>Processado"
        "</SituacaoProcessamentoDescricao></Arquivo></Arquivos></RespostaListarArquivos>"),
    "DownloadArquivo": (
        "<RespostaDownloadArquivo Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
        "<SituacaoOperacaoDescricao>Download realizado</SituacaoOperacaoDescricao><Recibo>ARQ2024000123</Recibo>"
        "<Arquivo>UEsDBBQAAAAIAA==</Arquivo></RespostaDownloadArquivo>"),
    "CancelarArquivo": (
        "<RespostaManutencao Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
        "<SituacaoOperacaoDescricao>Cancelamento realizado</SituacaoOperacaoDescricao><Recibo>ARQ2024000123"
        "</Recibo><SituacaoProcessamentoCodigo>4</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>"
        "Cancelado</SituacaoProcessamentoDescricao></RespostaManutencao>"),
    "ReprocessarArquivo": (
        "<RespostaManutencao Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
        "<SituacaoOperacaoDescricao>Reprocessamento solicitado</SituacaoOperacaoDescricao><Recibo>ARQ2024000123"
        "</Recibo><SituacaoProcessamentoCodigo>0</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>"
        "Aguardando reprocessamento</SituacaoProcessamentoDescricao></RespostaManutencao>"),
    "ConsultarPendenciasContribuinte": (
        "<RespostaConsultarPendenciasContribuinte Versao=\"1.0\"><IE>254123456</IE><SituacaoOperacaoCodigo>1"
        "</SituacaoOperacaoCodigo><SituacaoOperacaoDescricao>Pendencias consultadas</SituacaoOperacaoDescricao>"
        "<DataInicioObrigacao>2023-01-01</DataInicioObrigacao><TransmiteEstoque>false</TransmiteEstoque>"
        "<ReducoesZ><Ecf><NumeroFabricacaoEcf>BE0909SC00000012345</NumeroFabricacaoEcf><SituacaoPafEcfCodigo>2"
        "</SituacaoPafEcfCodigo><SituacaoPafEcfDescricao>Autorizado</SituacaoPafEcfDescricao>"
        "<QuantidadePendencias>1</QuantidadePendencias><QuantidadeAvisos>0</QuantidadeAvisos></Ecf></ReducoesZ>"
        "</RespostaConsultarPendenciasContribuinte>"),
    "ConsultarPendenciasDesenvolvedorPafEcf": (
        "<RespostaConsultarPendenciasDesenvolvedorPafEcf Versao=\"1.0\"><SituacaoOperacaoCodigo>1"
        "</SituacaoOperacaoCodigo><SituacaoOperacaoDescricao>Pendencias do desenvolvedor</SituacaoOperacaoDescricao>"
        "<Estabelecimentos><Estabelecimento><IE>254123456</IE><NomeEmpresarial>LOJA TESTE LTDA</NomeEmpresarial>"
        "<DatainicioObrigacao>2023-02-01</DatainicioObrigacao><TransmiteEstoque>1</TransmiteEstoque>"
        "<QuantidadePendencias>2</QuantidadePendencias><QuantidadeAvisos>1</QuantidadeAvisos></Estabelecimento>"
        "</Estabelecimentos></RespostaConsultarPendenciasDesenvolvedorPafEcf>"),
}

# Claimed by servidor_sefaz.py: the last part of the path, query left out.
SERVICOS = {"blocox": None}


def verificar_assinatura(texto_xml):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(texto_xml)
        nome = f.name
    try:
        r = subprocess.run(["xmlsec1", "--verify", "--trusted-pem", os.path.join(PASTA, "clientes.pem"), nome],
                           capture_output=True)
        return r.returncode == 0, r.stderr.decode("utf-8", "replace")
    finally:
        os.unlink(nome)


def transmissao(parametro, registro):
    dados = base64.b64decode(parametro.text or "", validate=True)
    with tempfile.NamedTemporaryFile(suffix=".zip", delete=False) as f:
        f.write(dados)
        nome = f.name
    try:
        r = subprocess.run(["unzip", "-t", nome], capture_output=True)
        registro["unzip"] = r.returncode
    finally:
        os.unlink(nome)
    with zipfile.ZipFile(io.BytesIO(dados)) as z:
        entradas = z.namelist()
        if len(entradas) != 1:
            raise ValueError("o zip deve ter uma entrada, tem %d" % len(entradas))
        registro["entrada"] = entradas[0]
        texto = z.read(entradas[0]).decode("utf-8")
    registro["xml"] = texto
    if "<Signature" in texto:
        registro["assinado"], registro["erro_assinatura"] = verificar_assinatura(texto)
    else:
        registro["assinado"], registro["erro_assinatura"] = None, ""


def resposta_soap(operacao, conteudo_resultado):
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{NS_SOAP}"><soap:Body>'
            f'<{operacao}Response xmlns="{NS}">{conteudo_resultado}</{operacao}Response></soap:Body>'
            "</soap:Envelope>").encode("utf-8")


def tratar(nome, corpo, registro, falha):
    """The answer envelope (bytes) of a Bloco X request; ValueError names a failed check."""
    achado = re.search(r"\?op=([A-Za-z]+)$", registro["caminho"])
    operacao = achado.group(1) if achado else ""
    registro["operacao"] = operacao
    if operacao not in RESPOSTAS:
        raise ValueError("operacao desconhecida: " + operacao)
    tipo = next((h.split(":", 1)[1] for h in registro["cabecalhos"] if h.lower().startswith("content-type:")), "")
    acao = re.search(r'action="([^"]*)"', tipo)
    registro["acao"] = acao.group(1) if acao else ""
    if registro["acao"] != NS + operacao:
        raise ValueError("acao SOAP errada: " + registro["acao"])
    if "application/soap+xml" not in tipo:
        raise ValueError("tipo de midia de SOAP 1.2 esperado: " + tipo)
    env = ET.fromstring(corpo)
    if env.tag != "{%s}Envelope" % NS_SOAP:
        raise ValueError("envelope SOAP 1.2 esperado: " + env.tag)
    registro["cabecalho"] = any(local(no.tag) == "Header" for no in env)
    corpo_soap = next(no for no in env if local(no.tag) == "Body")
    elemento = list(corpo_soap)[0]
    registro["elemento"] = local(elemento.tag)
    registro["namespace"] = elemento.tag[1:].split("}", 1)[0] if elemento.tag.startswith("{") else ""
    if registro["elemento"] != operacao or registro["namespace"] != NS:
        raise ValueError("elemento do corpo errado: " + elemento.tag)
    if registro["cabecalho"]:
        raise ValueError("cabecalho SOAP inesperado")
    parametros = list(elemento)
    esperado = "pXmlCompactado" if operacao == "TransmitirArquivo" else "pXml"
    if len(parametros) != 1 or local(parametros[0].tag) != esperado:
        raise ValueError("parametro esperado: " + esperado)
    registro["parametro"] = esperado
    if operacao == "TransmitirArquivo":
        transmissao(parametros[0], registro)
    else:
        # The request XML travels unescaped inside pXml (or in CDATA).
        texto = corpo.decode("utf-8")
        registro["xml"] = texto[texto.index("<pXml>") + 6:texto.rindex("</pXml>")]

    modo = falha.get("modo", "")
    if modo == "semResultado":
        return resposta_soap(operacao, "")
    nome_resultado, texto, extra = operacao + "Result", RESPOSTAS[operacao], ""
    if modo == "resposta":
        texto = falha.get("texto", "")
        nome_resultado = falha.get("elemento", nome_resultado)
        if ":" in nome_resultado:
            extra = f' xmlns:{nome_resultado.split(":", 1)[0]}="{NS}"'
    return resposta_soap(operacao, f"<{nome_resultado}{extra}>{html.escape(texto, quote=False)}"
                                   f"</{nome_resultado}>")
