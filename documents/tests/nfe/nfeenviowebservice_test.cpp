// The generic call: a ready message to a given address and action.

#include <gtest/gtest.h>

#include <string>

#include "ComponenteNFeTeste.h"

namespace vero::documents::nfe::testes {
namespace {

using EnvioGenerico = ComponenteNFe;

constexpr const char* cStatus =
    "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
    "<xServ>STATUS</xServ></consStatServ>";

TEST_F(EnvioGenerico, SendsTheMessageAsItIsAndGivesTheBodyBack) {
  TNFeEnvioWebService& e = nfe.WebServices().EnvioWebService();
  e.XMLEnvio = cStatus;
  e.URLEnvio = servidor.URL("NFeStatusServico4");
  e.SoapAction = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4";
  ASSERT_TRUE(e.Executar());
  EXPECT_EQ(e.VersaoDados, "4.00");
  EXPECT_NE(e.RetWS.find("<cStat>107</cStat>"), std::string::npos) << e.RetWS;
  EXPECT_EQ(e.RetWS.find("soap:Body"), std::string::npos);
  // A second call with the same fields.
  ASSERT_TRUE(e.Executar());
  EXPECT_EQ(e.XMLEnvio, cStatus);
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_TRUE(pedidos[1]["valido"].get<bool>());
  EXPECT_EQ(pedidos[1]["namespace"], "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");
  // Nothing is saved for this call.
  EXPECT_TRUE(Salvos().empty());
}

TEST_F(EnvioGenerico, AnEmptyBodyIsTheEmptyAnswerError) {
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "vazio"}}}});
  TNFeEnvioWebService& e = nfe.WebServices().EnvioWebService();
  e.XMLEnvio = cStatus;
  e.URLEnvio = servidor.URL("NFeStatusServico4");
  e.SoapAction = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4";
  try {
    e.Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& x) {
    EXPECT_EQ(x.Message(), "Erro ao obter resposta do webservice.");
  }
  e.URLEnvio.clear();
  try {
    e.Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& x) {
    EXPECT_EQ(x.Message(), "URL não definida para: TNFeEnvioWebService");
  }
}

}  // namespace
}  // namespace vero::documents::nfe::testes
