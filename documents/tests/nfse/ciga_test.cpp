// The CIGA provider through the factory against the stand-in's CIGA row
// (the ABRASF service interface, every message judged by the schema of
// the short ABRASF namespace, signatures by xmlsec1): its operations, its
// error pages read as a message whatever the HTTP status, and the reading
// of its cancellation reply.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/CIGA/CIGAProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Checks the CIGA provider in full calls to the test server and, for cancellation replies, by
// handing XML straight to the handler through TCIGAAberto. The full run chains its operations: the
// protocol that emission returns feeds the two batch queries, and the recorded requests are then
// matched by position. Two further tests replace the server's normal answer, with an error page or
// with a SOAP reply under an HTTP error status. This constant is the namespace expected in the
// SOAP actions, the request elements and the scripted reply.
const std::string kNameSpace = "http://nfse.abrasf.org.br";

class ProvedorCIGA : public TRotaWsdlTeste {
 protected:
  // Fills in what is fixed for this provider. The HTTP 500 test calls the base version instead,
  // because it also needs an address of its own.
  void Preparar(const std::string& rota = "ciga") {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "CIGA", .Rota = rota, .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BHISS"});
  }
};

TEST_F(ProvedorCIGA, OperationsPassTheRouteAndTheCancellationIsRead) {
  Preparar();
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderCIGA*>(provedor), nullptr);
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "31";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "CG202612290001");

  // Taken from the emission, so these queries only make sense after it; the ASSERT above stops the
  // test when there is no protocol to carry on.
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4") << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "5001") << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "5001";
  provedor->ConsultaNFSe();
  EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 2) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);

  // The request is filled before the call; the same response object then holds what was read from
  // the reply.
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "5001";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  TRetCancelamento& ret = ws.CancelaNFSe.RetCancelamento();
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ret.DataHora), "2026-12-29 11:00");
  // After "Canc_" come the CNPJ 11222333000181, the registration 12345 and the note number 5001,
  // run together without separators.
  EXPECT_EQ(ret.Pedido().InfID.ID, "Canc_11222333000181123455001");
  EXPECT_EQ(ret.Pedido().CodCancel, "2");
  EXPECT_EQ(ret.Pedido().IdentificacaoNfse.NumeroNFSe, "5001");
  EXPECT_EQ(ret.Pedido().IdentificacaoNfse.CodigoMunicipio, "3000001");

  const auto pedidos = Pedidos();
  // One request per call above, in the same order. The ASSERT also protects the loop, which
  // indexes the table of expected values by request.
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char* operacao;
    // Kept apart from the operation, because one cannot always be derived from the other:
    // ConsultarNfsePorRps sends ConsultarNfseRpsRequest.
    const char* elemento;
    // False throughout: none of these messages is expected to be signed, not even the
    // cancellation.
    bool assinado;
  } esperados[] = {
      {"RecepcionarLoteRps", "RecepcionarLoteRpsRequest", false},
      {"ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsRequest", false},
      {"ConsultarLoteRps", "ConsultarLoteRpsRequest", false},
      {"ConsultarNfsePorRps", "ConsultarNfseRpsRequest", false},
      {"ConsultarNfse", "ConsultarNfseRequest", false},
      {"CancelarNfse", "CancelarNfseRequest", false},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
    // The namespace, a slash and the operation name, not the name of the request element.
    EXPECT_EQ(pedidos[i]["soapaction"], kNameSpace + "/" + esperados[i].operacao);
    // The element is recorded as its namespace in braces followed by its local name.
    EXPECT_EQ(pedidos[i]["elemento"], "{" + kNameSpace + "}" + esperados[i].elemento);
    const std::string corpo = pedidos[i]["corpo"];
    // The header must be the first child of the request and travel as CDATA, that is, as text and
    // not as nested elements.
    EXPECT_NE(corpo.find("<nfse:" + std::string(esperados[i].elemento) + "><nfseCabecMsg><![CDATA[<cabecalho "),
              std::string::npos)
        << corpo.substr(0, 600);
  }
  ConferirSegredosMascarados();
}

TEST_F(ProvedorCIGA, AnErrorPageIsOneMessageWithItsTextAndNoCode) {
  Preparar();
  // Makes the server answer this one operation with the named failure in place of its usual reply.
  Falhar("RecepcionarLoteRps", "html_erro");
  Notas({"101"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "32";
  provedor->Emite();
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "");
  // The page's escapes come out as text.
  EXPECT_EQ(e.Erros()[0]->Descricao, "Lote recusado: CNPJ & IM <invalidos>");
  EXPECT_FALSE(e.Sucesso);
  // A page without the marker is no message: the run says what came.
  Falhar("RecepcionarLoteRps", "html_center");
  // The same response object is used again: a count of 1 afterwards shows that the message of the
  // first run was dropped and not added to.
  provedor->Emite();
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
}

TEST_F(ProvedorCIGA, AnErrorStatusWithASoapReplyIsReadAsTheReply) {
  // The echo route: the reply chosen here, under HTTP 500.
  TRotaWsdlTeste::Preparar({.Provedor = "CIGA",
                            .Rota = "ciga",
                            .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BHISS",
                            .Endereco = servidor.URLNFSe("ciga-eco")});
  // Must be set before Emite. The inner reply is escaped text inside outputXML, so it has to be
  // taken out of the envelope and parsed a second time, and its namespace differs from that of the
  // wrapper.
  servidor.DefinirRespostaNFSe(
      500,
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<s:Body><RecepcionarLoteRpsResponse xmlns=\"" + kNameSpace + "\"><outputXML>"
      "&lt;EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"&gt;&lt;NumeroLote&gt;33&lt;/NumeroLote&gt;"
      "&lt;Protocolo&gt;P500&lt;/Protocolo&gt;&lt;/EnviarLoteRpsResposta&gt;</outputXML>"
      "</RecepcionarLoteRpsResponse></s:Body></s:Envelope>");
  Notas({"101"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "33";
  provedor->Emite();
  // The status 500 alone must not add an error when the body holds a usable reply.
  EXPECT_EQ(ErrosDaRespostaNFSe(e), "");
  // P500 stands only in the scripted reply, so finding it proves that the reply itself was read.
  EXPECT_EQ(e.Protocolo, "P500");
}

// The cancellation reply step, reached directly.
class TCIGAAberto : public TVozuNFSeProviderCIGA {
 public:
  using TVozuNFSeProviderCIGA::TVozuNFSeProviderCIGA;
  using TVozuNFSeProviderCIGA::TratarRetornoCancelaNFSe;
};

TEST(CIGARetorno, CancellationReplyCases) {
  const std::string ns = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
  // Shared by the cases that carry a request; its 7, C9 and 1 are the values checked at the end of
  // the loop.
  const std::string pedido =
      "<Pedido><InfPedidoCancelamento Id=\"C9\"><IdentificacaoNfse><Numero>7</Numero><Cnpj>1</Cnpj>"
      "</IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento></Pedido>";
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
    // Empty when no date is expected. The DataHora of the confirmation wins (10:00 over 08:00);
    // without it DataHoraCancelamento goes before DataHora (08:00 over 09:00), and DataHora serves
    // when it stands alone.
    const char* data;
    // Filled only from the confirmation group, as the text found there; a plain Cancelamento
    // leaves it empty.
    const char* sucesso;
    // Empty for replies without a Pedido, which also skips the checks of its Id and code.
    const char* numero;
  } casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", "", "", ""},
      {"nenhum dos dois", "<CancelarNfseResposta" + ns + "><Outro/></CancelarNfseResposta>",
       "X209 Retorno do Cancelamento não encontrado.\n", "", "", ""},
      {"Cancelamento com a data do cancelamento",
       "<CancelarNfseResposta" + ns + "><Cancelamento>" + pedido +
           "<DataHoraCancelamento>2026-12-01T08:00:00</DataHoraCancelamento><DataHora>2026-12-02T09:00:00</DataHora>"
           "</Cancelamento></CancelarNfseResposta>",
       "", "2026-12-01 08:00", "", "7"},
      {"sem a data do cancelamento, a outra",
       "<CancelarNfseResposta" + ns + "><Cancelamento><DataHora>2026-12-02T09:00:00</DataHora></Cancelamento>"
           "</CancelarNfseResposta>",
       "", "2026-12-02 09:00", "", ""},
      {"RetCancelamento com a confirmação, que prevalece",
       "<CancelarNfseResposta" + ns + "><RetCancelamento><NfseCancelamento>" + pedido +
           "<DataHoraCancelamento>2026-12-01T08:00:00</DataHoraCancelamento><InfConfirmacaoCancelamento>"
           "<Sucesso>true</Sucesso><DataHora>2026-12-03T10:00:00</DataHora></InfConfirmacaoCancelamento>"
           "</NfseCancelamento></RetCancelamento></CancelarNfseResposta>",
       "", "2026-12-03 10:00", "true", "7"},
      {"mensagens e o retorno",
       "<CancelarNfseResposta" + ns + "><ListaMensagemRetorno><MensagemRetorno><Codigo>E5</Codigo>"
           "<Mensagem>Nota ja cancelada</Mensagem></MensagemRetorno></ListaMensagemRetorno><Cancelamento/>"
           "</CancelarNfseResposta>",
       "E5 Nota ja cancelada\n", "", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TCIGAAberto>(&nfse);
    TNFSeCancelaNFSeResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoCancelaNFSe(r);
    // Compared whole. In the last case the message E5 is the only line: an empty Cancelamento
    // still counts as a return, so X209 is not added.
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    TRetCancelamento& ret = r.RetCancelamento();
    // Zero is the date left unset; it is mapped to an empty text here, because formatting it would
    // produce a date.
    EXPECT_EQ(ret.DataHora == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ret.DataHora), c.data);
    EXPECT_EQ(ret.Sucesso, c.sucesso);
    EXPECT_EQ(ret.Pedido().IdentificacaoNfse.NumeroNFSe, c.numero);
    if (*c.numero) {
      EXPECT_EQ(ret.Pedido().InfID.ID, "C9");
      EXPECT_EQ(ret.Pedido().CodCancel, "1");
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
