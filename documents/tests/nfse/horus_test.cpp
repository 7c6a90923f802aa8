// The Horus provider (rows only) through the factory against the
// stand-in's Horus row, for a city whose alias is "cidade": the address
// built from the alias as namespace and action, the escaped message in
// "xml", the messages judged by the schema of the short ABRASF namespace;
// homologation takes the alias "teste" whatever the city says.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kEndereco = "http://cidade./service?wsdl";

class ProvedorHorus : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao = false, const std::string& params = "Params=AliasCidade:cidade\n") {
    TRotaWsdlTeste::Preparar({.Provedor = "Horus",
                              .Rota = "horus",
                              .LinhasCidade = params,
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BHISS"},
                             homologacao);
  }
};

TEST_F(ProvedorHorus, OperationsAtTheCitysAliasAddress) {
  Preparar();
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderHorus*>(provedor), nullptr);
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "71";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "HO202612290001");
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
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "5001";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 6u);
  const char* operacoes[] = {"EnviarLoteRpsEnvio",  "ConsultarSituacaoLoteRpsEnvio", "ConsultarLoteRpsEnvio",
                             "ConsultarNfseRpsEnvio", "ConsultarNfseEnvio",          "CancelarNfseEnvio"};
  for (size_t i = 0; i < 6; ++i) {
    ConferirPedido(pedidos[i], operacoes[i], false);
    EXPECT_EQ(pedidos[i]["soapaction"], kEndereco + "#" + operacoes[i]);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("xmlns:ser=\"" + kEndereco + "\""), std::string::npos) << corpo.substr(0, 400);
    // No header; the message escaped in "xml", in the short namespace.
    EXPECT_NE(corpo.find("<ser:" + std::string(operacoes[i]) + "><xml>&lt;" + operacoes[i] +
                         " xmlns=\"http://www.abrasf.org.br/nfse.xsd\""),
              std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  }
  ConferirSegredosMascarados();
}

// Another address than the route's: refused, but the request is kept.
class ProvedorHorusEndereco : public ProvedorHorus {
 protected:
  void Conferir(const std::string& endereco) {
    TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
    r.Protocolo = "1";
    provedor->ConsultaSituacao();
    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0]["soapaction"], endereco + "#ConsultarSituacaoLoteRpsEnvio");
    EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("xmlns:ser=\"" + endereco + "\""), std::string::npos);
    EXPECT_FALSE(r.Sucesso);
  }
};

TEST_F(ProvedorHorusEndereco, HomologationTakesTheAliasTeste) {
  Preparar(true);
  Conferir("http://teste./service?wsdl");
}

TEST_F(ProvedorHorusEndereco, ACityWithoutTheAliasGetsAnEmptyLabel) {
  Preparar(false, "");
  Conferir("http://./service?wsdl");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
