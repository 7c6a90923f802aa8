// The Fisco provider through the factory against the stand-in's "fisco"
// (homologation) and "fisco_pro" rows: SOAP 1.2, the message alone as
// CDATA in "xml", namespace and action from the environment's service
// address, the ABRASF 2.02 schema on the message the judge gets back with
// its declaration; day-first dates in the answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/Fisco/FiscoProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kDeclaracaoABRASF = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";

class ProvedorFisco : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao) {
    TRotaWsdlTeste::Preparar({.Provedor = "Fisco",
                              .Versao = "2.03",
                              .Rota = "fisco",
                              .Endereco = servidor.URLNFSe("wsdl/fisco_pro"),
                              .EsquemaABRASF = "nfse_v2_02.xsd"},
                             homologacao);
  }
  void Ambiente(bool homologacao) {
    nfse.Configuracoes().WebServices().SetAmbiente(homologacao ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                                               : VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  }
};

TEST_F(ProvedorFisco, FactoryMakesItWithItsSettings) {
  Preparar(true);
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderFisco203*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.03");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "2.03");
  EXPECT_TRUE(provedor->GetConfigGeral().FaixaComNumeroFinal);
  EXPECT_TRUE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteSincrono);
  const TConfigAssinar& as = provedor->GetConfigAssinar();
  EXPECT_FALSE(as.Rps || as.LoteRps || as.CancelarNFSe || as.RpsGerarNFSe || as.SubstituirNFSe);
  EXPECT_EQ(provedor->FormatoDataEmissao, TFormatoCampo::fcDataBr);
  EXPECT_EQ(provedor->FormatoDataRecebimento, TFormatoCampo::fcDataBr);
  EXPECT_EQ(provedor->FormatoDataHora, TFormatoCampo::fcDataBr);
}

// Homologation first, then production on the same provider: each call
// takes the environment's address as namespace and action root.
TEST_F(ProvedorFisco, EachCallTakesTheEnvironmentsServiceAndSendsTheMessageAlone) {
  const std::string pro = "https://www.fisco.net.br/wsnfseabrasf/ServicosNFSEAbrasf.asmx";
  Preparar(true);
  TWebServices& ws = nfse.WebService();
  Notas({"701", "702"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois> ]]>";
  ws.Emite.Lote = "12";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290203");
  // The receipt's date, day first.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", ws.Emite.Data), "2026-12-29");

  // Production now, the same provider: its action and namespace (the
  // address is still the one the provider was made with, whose
  // homologation description refuses them).
  Ambiente(false);
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  auto p = Pedidos().back();
  EXPECT_EQ(p["tipo"], "application/soap+xml;action=\"" + pro + "/consultarNfsePorRps\"");
  EXPECT_NE(std::string(p["corpo"]).find("xmlns:nfse=\"" + pro + "\""), std::string::npos) << p["corpo"];

  Ambiente(true);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", ws.CancelaNFSe.DataCanc), "2024-05-07");

  // Made for production: its own description serves it.
  Preparar(false);
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  // Day first: 5 March, not 3 May.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", ws.ConsultaNFSeporRps.Resumos()[0]->Data), "2024-03-05");

  // Preparar forgot the earlier requests: the first two are gone.
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirPedido(pedidos[0], "consultarNfsePorRps", false);
  EXPECT_EQ(pedidos[0]["rota"], "fisco_pro");
  EXPECT_EQ(pedidos[0]["versao"], "1.2");
  EXPECT_EQ(pedidos[0]["elemento"], "{" + pro + "}consultarNfsePorRps");
  ConferirSegredosMascarados();
}

// Every request: SOAP 1.2 with the action in its content type, the message
// alone as CDATA, no header, no ABRASF declaration; the caller's text as
// text.
TEST_F(ProvedorFisco, RequestsCarryTheMessageAloneAsCdata) {
  const std::string hom = "https://www.fisco.net.br/wsnfseabrasf/ServicosNFSEAbrasfHomologacao.asmx";
  Preparar(true);
  TWebServices& ws = nfse.WebService();
  Notas({"701", "702"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois> ]]>";
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ws.ConsultaLoteRps.Protocolo = "202612290204";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 1);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const char* operacoes[] = {"recepcionarLoteRpsSincrono", "consultarLoteRps", "cancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const auto& p = pedidos[i];
    SCOPED_TRACE(operacoes[i]);
    ConferirPedido(p, operacoes[i], false);
    EXPECT_EQ(p["rota"], "fisco");
    EXPECT_EQ(p["versao"], "1.2");
    EXPECT_EQ(p["tipo"], "application/soap+xml;action=\"" + hom + "/" + operacoes[i] + "\"");
    EXPECT_EQ(p["elemento"], "{" + hom + "}" + operacoes[i]);
    ASSERT_EQ(p["partes"].size(), 1u);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<nfse:xml><![CDATA[<"), std::string::npos) << corpo;
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
    EXPECT_EQ(corpo.find(kDeclaracaoABRASF), std::string::npos) << corpo;
  }
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt; ]]&gt;"), std::string::npos) << lote;
}

// The declaration goes from every element that had it (the cancellation's
// request and its root), and only after the schema judged the message
// with it: a message without it would fail the ABRASF schema.
TEST_F(ProvedorFisco, DeclarationLeavesOnlyAfterValidation) {
  Preparar(true);
  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  EXPECT_EQ(canc.XmlEnvio().find(kDeclaracaoABRASF), std::string::npos) << canc.XmlEnvio();
  EXPECT_NE(canc.XmlEnvio().find("<CancelarNfseEnvio><Pedido>"), std::string::npos) << canc.XmlEnvio();

  // The stripped text against the schema is refused: the strip comes after.
  TNFSeCancelaNFSeResponse r;
  r.SetXmlEnvio(canc.XmlEnvio());
  provedor->TVozuNFSeXProvider::ValidarSchema(r, TMetodo::tmCancelarNFSe);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X800");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
