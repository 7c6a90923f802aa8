// The result call's limits against the authority's stand-in: how many times
// it asks and how far apart, what it saves of a layout-1 result, a result
// with fewer guides than were sent, and the codes that end it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/gnre/webservices/VozuGNREWebServices.h"
#include "documents/tests/gnre_ws/ServicosGNREDeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre::teste {
namespace {

const std::string kGuia =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDadosGNRE><c01_UfFavorecida>SP</c01_UfFavorecida>"
    "<c02_receita>100099</c02_receita></TDadosGNRE>";

class BordasGNRE : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    ConfigurarParaStandIn(gnre.ConfiguracoesGNRE(), pasta, servidor.Porta());
    gnre.ConfiguracoesGNRE().WebServices().SetAguardarConsultaRet(0);
    gnre.ConfiguracoesGNRE().Arquivos().SetSalvar(false);
    gnre.SSL().SetArquivoCA(servidor.ArquivoAC());
    servicos.Retorno->Aguardar = [this](uint32_t AMs) { esperas.push_back(AMs); };
  }

  size_t Consultas() const {
    size_t n = 0;
    for (const auto& p : servidor.Pedidos()) n += p.value("servico", "") == "gnreresultadolote";
    return n;
  }

  template <typename F>
  static std::string Erro(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-gnre-bordas"};
  TComponenteWSDeTeste gnre;
  TWebServices servicos{gnre};
  std::vector<uint32_t> esperas;
};

// Tentativas 0 cannot be set: the common settings make it 5.
TEST_F(BordasGNRE, QueriesAreTentativasPlusOneAndAtLeastOneSecondApart) {
  const struct {
    int32_t Tentativas;
    uint32_t Intervalo;
    std::vector<uint32_t> Esperas;
  } casos[] = {
      {1, 1000, {0, 1000}},
      {1, 1001, {0, 1001}},
      {3, 0, {0, 1000, 1000, 1000}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.Tentativas) + " / " + std::to_string(c.Intervalo));
    servidor.Reiniciar();
    esperas.clear();
    gnre.Guias = {kGuia};
    gnre.ConfiguracoesGNRE().WebServices().SetTentativas(c.Tentativas);
    gnre.ConfiguracoesGNRE().WebServices().SetIntervaloTentativas(c.Intervalo);
    servidor.DefinirFalhas({{"gnreresultadolote", {{"pendentes", 10}}}});
    EXPECT_EQ(Erro([&] { servicos.Envia(); }), "Lote em processamento\r");
    EXPECT_EQ(Consultas(), c.Esperas.size());
    EXPECT_EQ(esperas, c.Esperas);
  }
}

TEST_F(BordasGNRE, WithoutSalvarTXTNoLineIsWritten) {
  gnre.Guias = {kGuia, kGuia};
  ASSERT_TRUE(servicos.Envia()) << servicos.Retorno->Msg;
  ASSERT_EQ(servicos.Retorno->Retorno->guia.Count(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(servicos.Retorno->Retorno->guia.Items(i)->Arquivo, "") << i;
  EXPECT_FALSE(std::filesystem::exists(pasta.Path("txt")));
}

TEST_F(BordasGNRE, AShorterResultSavesWhatItHasAndSkipsTheRest) {
  // A receipt the stand-in never gave is answered with one guide.
  gnre.Guias = {kGuia, kGuia, kGuia};
  gnre.ConfiguracoesGNRE().Arquivos().SetSalvarTXT(true);
  TGNRERetRecepcao& retorno = *servicos.Retorno;
  retorno.numeroRecibo = "4100000077";
  ASSERT_TRUE(retorno.Executar()) << retorno.Msg;
  EXPECT_EQ(retorno.codigo, 402);
  ASSERT_EQ(retorno.Retorno->guia.Count(), 1);
  EXPECT_EQ(retorno.Retorno->guia.Items(0)->Arquivo,
            pasta.Path("txt") + "/858200000010000000000000000000000000000000000001-guia.txt");
  EXPECT_TRUE(std::filesystem::exists(retorno.Retorno->guia.Items(0)->Arquivo));
}

TEST_F(BordasGNRE, ResultCodesThatEndTheCalls) {
  // Processed, but nothing of ours was in the batch.
  TGNRERetRecepcao& retorno = *servicos.Retorno;
  retorno.numeroRecibo = "4100000078";
  EXPECT_FALSE(retorno.Executar());
  EXPECT_EQ(retorno.codigo, 402);
  EXPECT_EQ(gnre.Estados.back(), 0);

  // The single query: a pending answer is not success and is not asked again.
  gnre.Guias = {kGuia};
  gnre.ConfiguracoesGNRE().WebServices().SetTentativas(5);
  servidor.DefinirFalhas({{"gnreresultadolote", {{"pendentes", 1}}}});
  TGNRERecibo& recibo = *servicos.Recibo;
  recibo.numeroRecibo = "4100000079";
  EXPECT_FALSE(recibo.Executar());
  EXPECT_EQ(recibo.codigo, 401);
  EXPECT_EQ(recibo.Msg, "Lote em processamento");
  EXPECT_EQ(Consultas(), 2u);

  servidor.DefinirFalhas({{"gnreresultadolote", {{"codigo", 403}}}});
  EXPECT_FALSE(recibo.Executar());
  EXPECT_EQ(recibo.codigo, 403);
  EXPECT_EQ(recibo.Msg, "Lote processado");
  // Only the call with retries waits.
  EXPECT_EQ(esperas, (std::vector<uint32_t>{0}));
}

}  // namespace
}  // namespace vero::documents::gnre::teste
