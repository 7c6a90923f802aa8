// The SysISS provider through the factory against the stand-in's "sysiss"
// row (its own description: capital operations in the bare namespace
// "ws", the escaped message alone in each input element; the ABRASF 2.02
// schema and xmlsec1 on the messages), and its reply clean-up.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Each test calls Preparar first, which sets up the base fixture for SysISS 2.02 and so the
// provedor used afterwards. A test then fills a request on nfse.WebService(), calls the provider,
// and judges both the response object and the newest entry of Pedidos(), which holds what reached
// the route. The two later tests skip the web service objects and work directly on a client made
// by CriarServiceClient. One sends the same message under two headers, the other gives the client
// a reply to clean without sending anything.
class ProvedorSysISS : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "SysISS", .Versao = "2.02", .Rota = "sysiss", .EsquemaABRASF = "nfse_v2_02.xsd"});
  }
};

TEST_F(ProvedorSysISS, OperacoesEmMaiusculas) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSysISS202*>(provedor), nullptr);
  TWebServices& ws = nfse.WebService();
  const struct {
    TmodoEnvio modo;
    const char* nome;
    const char* entrada;
    bool assinado;  // only the batch message is signed
  } casos[] = {{TmodoEnvio::meLoteAssincrono, "ENVIARLOTERPS", "Enviarloterpsin", true},
               {TmodoEnvio::meLoteSincrono, "ENVIARLOTERPSSINCRONO", "Enviarloterpssincronoin", true},
               {TmodoEnvio::meUnitario, "GERARNFSE", "Gerarnfsein", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    // Quotes, an ampersand and angle brackets are put in the text so that the escaping can be
    // followed into the request.
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    // The three passes share one Emite object, so what the pass before left is cleared before the
    // new mode and batch number are set.
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = c.modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    // Stops the test before back() is asked of an empty list, and shows the provider's own errors
    // instead.
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    ConferirPedido(p, std::string("ws.") + c.nome, c.assinado);
    // The action is the namespace "ws" run straight into "action/AWS." and the operation, as in
    // "wsaction/AWS.GERARNFSE".
    EXPECT_EQ(p["soapaction"], std::string("wsaction/AWS.") + c.nome);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:ws=\"ws\""), std::string::npos) << corpo;
    // The operation's own name begins with "ws.", so with the prefix the unit emission reads
    // "<ws:ws.GERARNFSE><ws:Gerarnfsein>&lt;". The message follows at once as escaped text, not in
    // a CDATA section.
    EXPECT_NE(corpo.find("<ws:ws." + std::string(c.nome) + "><ws:" + c.entrada + ">&lt;"), std::string::npos) << corpo;
    // The header is not sent.
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
    ASSERT_EQ(p["partes"].size(), 1u);
    // In the message itself the quotes stay bare, while "&" and the angle brackets remain escaped
    // as XML text.
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  }
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ConferirPedido(Pedidos().back(), "ws.CONSULTARNFSERPS", false);

  // The query type picks the operation: a range goes out as CONSULTARNFSEFAIXA, apart from the
  // query by RPS above.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "340";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ConferirPedido(Pedidos().back(), "ws.CONSULTARNFSEFAIXA", false);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  ConferirPedido(Pedidos().back(), "ws.CANCELARNFSE", false);
  EXPECT_EQ(Pedidos().back()["soapaction"], "wsaction/AWS.CANCELARNFSE");
  ConferirSegredosMascarados();
}

// The header given to the client changes nothing in the body.
TEST_F(ProvedorSysISS, CabecalhoNaoEnviado) {
  Preparar();
  const std::string msg = "<ConsultarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Prestador><CpfCnpj>"
                          "<Cnpj>11222333000181</Cnpj></CpfCnpj></Prestador><Protocolo>1</Protocolo>"
                          "</ConsultarLoteRpsEnvio>";
  std::string corpos[2];
  const std::string cabecalhos[2] = {"", provedor->GetConfigMsgDados().Cabecalho};
  // With an empty header in both passes the bodies would be equal whatever the client did, so the
  // second one must hold something.
  ASSERT_FALSE(cabecalhos[1].empty());
  for (int i = 0; i < 2; ++i) {
    // Each pass has its own client and the same message, which leaves the header as the only
    // difference between the two bodies.
    auto cliente = provedor->CriarServiceClient(TMetodo::tmConsultarLote);
    cliente->ConsultarLoteRps(cabecalhos[i], msg);
    corpos[i] = Pedidos().back()["corpo"];
  }
  EXPECT_EQ(corpos[0], corpos[1]);
}

// A bare "&" of the decoded answer is written again as "&amp;"; blanks at
// the ends, the declaration and the blanks between elements go.
TEST_F(ProvedorSysISS, LimpezaDaResposta) {
  Preparar();
  auto cliente = provedor->CriarServiceClient(TMetodo::tmConsultarNFSePorRps);
  // The reply carries one case for each step: a line break and a blank before the declaration, a
  // blank between two tags, and an "&amp;" that becomes a bare "&" once the text is decoded.
  const std::string envelope =
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
      "<ws.CONSULTARNFSERPSResponse xmlns=\"ws\"><Consultarnfserpsout>\n &lt;?xml version=\"1.0\"?&gt;"
      "&lt;ConsultarNfseRpsResposta&gt; &lt;Mensagem&gt;Pedra &amp; Cal&lt;/Mensagem&gt;"
      "&lt;/ConsultarNfseRpsResposta&gt;</Consultarnfserpsout></ws.CONSULTARNFSERPSResponse>"
      "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
  const std::string limpo = cliente->TratarXmlRetornado(envelope);
  // The blanks inside "Pedra &amp; Cal" stay, since they belong to the text and do not stand
  // between elements.
  EXPECT_NE(limpo.find("<ConsultarNfseRpsResposta><Mensagem>Pedra &amp; Cal</Mensagem></ConsultarNfseRpsResposta>"),
            std::string::npos)
      << limpo;
  EXPECT_EQ(limpo.find("<?xml"), std::string::npos) << limpo;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
