// The SisPMJP, Sistemas4R and SSInformatica providers through the factory
// against the stand-in's WSDL-driven rows (the cities' descriptions where
// testdata/ holds them, the messages judged by the systems' schemas,
// signatures by xmlsec1; SSInformatica's UsernameToken Id recomputed by
// the route from its nonce, time and password).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/SisPMJP/SisPMJPProvider.h"
#include "documents/tests/nfse/ServicosRotaTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedoresSisPMJP4RSS : public TServicosRotaTeste {};

TEST_F(ProvedoresSisPMJP4RSS, SisPMJPSignsTheBatchAlone) {
  Cidade({.Provedor = "SisPMJP", .Versao = "2.02", .Rota = "sispmjp"}, "SISPMJP/nfse v2 02.xsd");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSisPMJP202*>(provedor), nullptr);
  RodarServicos();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 7u);
  const std::vector<std::pair<std::string, std::string>> esperadas = {
      {"RecepcionarLoteRps", "http://nfse.abrasf.org.br/RecepcionarLoteRps"},
      {"RecepcionarLoteRpsSincrono", "http://nfse.abrasf.org.br/RecepcionarLoteRpsSincrono"},
      {"GerarNfse", "http://nfse.abrasf.org.br/GerarNfse"},
      {"ConsultarLoteRps", "http://nfse.abrasf.org.br/ConsultarLoteRps"},
      {"ConsultarNfsePorRps", "http://nfse.abrasf.org.br/ConsultarNfsePorRps"},
      {"ConsultarNfsePorFaixa", "http://nfse.abrasf.org.br/ConsultarNfsePorFaixa"},
      {"CancelarNfse", "http://nfse.abrasf.org.br/CancelarNfse"},
  };
  EXPECT_EQ(Chamadas(), esperadas);
  for (size_t i : {0u, 1u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], true) << pedidos[i]["operacao"];
  for (size_t i : {2u, 6u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], nullptr) << pedidos[i]["operacao"];
  const std::string cabecalho = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(cabecalho.find("<versaoDados>2.02</versaoDados>"), std::string::npos) << cabecalho;
  ConferirSegredosMascarados();
}

}  // namespace
}  // namespace vero::documents::nfse::testes
