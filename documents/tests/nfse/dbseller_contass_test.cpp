// The DBSeller ABRASF 1.00 provider and Contass on it, through the factory
// against the stand-in's row for Tramandaí's description: every operation
// "e:" + its name with the message as CDATA in "xml", no action, the
// namespace built from the address and the environment; the DBSeller
// error element read where the ABRASF list is missing.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/Contass/ContassProvider.h"
#include "documents/nfse/providers/DBSeller/DBSellerProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorDBSeller : public TRotaWsdlTeste, public ::testing::WithParamInterface<const char*> {
 protected:
  void Preparar(bool homologacao = false) {
    TRotaWsdlTeste::Preparar({.Provedor = GetParam(), .Rota = "dbseller"}, homologacao);
    provedor->GetConfigSchemas().Validar = false;
  }
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(servidor.Porta()); }
};

TEST_P(ProvedorDBSeller, EveryOperationInItsNamespaceOfTheAddressAndEnvironment) {
  Preparar();
  if (GetParam() == std::string("Contass")) {
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderContass*>(provedor), nullptr);
  } else {
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderDBSeller*>(provedor), nullptr);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderContass*>(provedor), nullptr);
  }
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "");
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfse",           "CancelarNfse"};
  const std::string ns = Base() + "/webservice/index/producao";
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    EXPECT_EQ(pedidos[i]["elemento"], "{" + ns + "}" + operacoes[i]);
    const auto& acao = pedidos[i]["soapaction"];
    EXPECT_TRUE(acao.is_null() || acao == "") << acao;
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<e:") + operacoes[i] + "><xml><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 500);
    // No declaration inside the section.
    EXPECT_EQ(corpo.find("<![CDATA[<?xml"), std::string::npos);
  }
  // The queries passed the ABRASF 1.00 schema.
  for (size_t i : {1u, 2u, 3u, 4u}) EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  ConferirSegredosMascarados();
}

TEST_P(ProvedorDBSeller, HomologationNamesItsEnvironmentInTheNamespace) {
  Preparar(true);
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["elemento"], "{" + Base() + "/webservice/index/homologacao}ConsultarSituacaoLoteRps");
}

INSTANTIATE_TEST_SUITE_P(Sistemas, ProvedorDBSeller, ::testing::Values("DBSeller", "Contass"),
                         [](const auto& i) { return std::string(i.param); });

class TDBSellerAberto : public TVozuNFSeProviderDBSeller {
 public:
  using TVozuNFSeProviderDBSeller::TVozuNFSeProviderDBSeller;
  using TVozuNFSeProviderDBSeller::TratarRetornoConsultaSituacao;
};

TEST(DBSellerRetorno, ItsErrorElementWhereTheListIsMissing) {
  const struct {
    const char* caso;
    const char* retorno;
    const char* erros;
  } casos[] = {
      {"lista", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem>"
                "</MensagemRetorno></ListaMensagemRetorno><ErroWebServiceResposta><MensagemErro>X</MensagemErro>"
                "</ErroWebServiceResposta></R>",
       "E1 Um\n"},
      {"erro do sistema", "<R><ErroWebServiceResposta><CodigoErro>99</CodigoErro><MensagemErro>Falha &amp; parada"
                          "</MensagemErro></ErroWebServiceResposta></R>",
       "99 Falha & parada\n"},
      {"mensagem vazia", "<R><ErroWebServiceResposta><CodigoErro>99</CodigoErro><MensagemErro/>"
                         "</ErroWebServiceResposta></R>",
       ""},
      {"nenhum", "<R><Situacao>4</Situacao></R>", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TDBSellerAberto>(&nfse);
    TNFSeConsultaSituacaoResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaSituacao(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
  }
}

TEST(EnderecoAteOCaminho, CasosDoEndereco) {
  const struct {
    const char* endereco;
    const char* base;
  } casos[] = {
      {"https://nfe.cidade.test/webservice/index/producao", "https://nfe.cidade.test"},
      {"http://h.test:8080/a", "http://h.test:8080"},
      {"http://h.test", "http://h.test"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(EnderecoAteOCaminho(c.endereco), c.base) << c.endereco;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
