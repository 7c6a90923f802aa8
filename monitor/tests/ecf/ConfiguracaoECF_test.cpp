// The [ECF] section into the component: every setting lands, a printer
// that was on is on again afterwards, and a refused model neither keeps
// the other settings out nor goes unreported.

#include "monitor/ecf/ConfiguracaoECF.h"

#include <gtest/gtest.h>

#include "EcfGravador.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "testsupport/ToolSandbox.h"
#include "monitor/config/ConfigMonitor.h"

namespace vero::monitor::ecf::teste {
namespace {

TECFConfig Secao(int32_t modelo) {
  TECFConfig c;
  c.Modelo = modelo;
  c.Porta = "/dev/null";
  c.Timeout = 6;
  c.IntervaloAposComando = 40;
  c.MaxLinhasBuffer = 9;
  c.PaginaCodigo = 1252;
  c.LinhasEntreCupons = 2;
  c.ArredondamentoPorQtd = true;
  c.ArredondamentoItemMFD = true;
  c.DescricaoGrande = true;
  c.GavetaSinalInvertido = true;
  c.IgnorarTagsFormatacao = true;
  c.ControlePorta = true;
  c.ArqLog = "ecf.log";
  return c;
}

void ConferirAjustes(TVozuECF& ecf) {
  TVozuECFClass& d = ecf.ECF();
  EXPECT_EQ(ecf.Porta(), "/dev/null");
  EXPECT_EQ(ecf.TimeOut(), 6);
  EXPECT_EQ(d.IntervaloAposComando, 40);
  EXPECT_EQ(d.MaxLinhasBuffer, 9);
  EXPECT_EQ(d.PaginaDeCodigo, 1252);
  EXPECT_EQ(d.LinhasEntreCupons, 2);
  EXPECT_TRUE(d.ArredondaPorQtd);
  EXPECT_TRUE(d.ArredondaItemMFD);
  EXPECT_TRUE(d.DescricaoGrande);
  EXPECT_TRUE(ecf.GavetaSinalInvertido);
  EXPECT_TRUE(d.IgnorarTagsFormatacao);
  EXPECT_TRUE(d.ControlePorta);
  // Named without a folder: the program's folder's.
  EXPECT_EQ(d.ArqLOG, vero::foundation::ApplicationPath() + "ecf.log");
  EXPECT_FALSE(d.ExibeMensagem);
  EXPECT_FALSE(d.BloqueiaMouseTeclado);
}

TEST(ConfiguracaoECF, ImpressoraLigadaVoltaLigadaComOsAjustes) {
  TECFGravado ecf;
  ecf.Ativar();
  ASSERT_TRUE(ecf.Ativo());
  ecf.Gravador().Chamadas.clear();
  AplicarConfiguracaoECF(ecf, Secao(static_cast<int32_t>(TVozuECFModelo::ecfBematech)));
  EXPECT_TRUE(ecf.Ativo());
  // Switched off before the port changes, on again after.
  const auto& c = ecf.Gravador().Chamadas;
  const auto des = std::find(c.begin(), c.end(), "Desativar()");
  ASSERT_NE(des, c.end());
  EXPECT_NE(std::find(des, c.end(), "Ativar()"), c.end());
  ConferirAjustes(ecf);
}

TEST(ConfiguracaoECF, ModeloRecusadoNaoBarraOsOutrosAjustes) {
  struct Caso {
    int32_t Modelo;
    const char* Erro;
  };
  for (const Caso& caso : {Caso{18, "Modelo de ECF inválido: 18"}, Caso{-1, "Modelo de ECF inválido: -1"},
                           Caso{static_cast<int32_t>(TVozuECFModelo::ecfECFVirtual),
                                "VozuECF.ECFVirtual não foi atribuido"}}) {
    TECFGravado ecf;
    try {
      AplicarConfiguracaoECF(ecf, Secao(caso.Modelo), [] { return nullptr; });
      ADD_FAILURE() << "model " << caso.Modelo << " accepted";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), caso.Erro);
    }
    EXPECT_EQ(ecf.Modelo(), TVozuECFModelo::ecfBematech) << caso.Modelo;
    ConferirAjustes(ecf);
  }
}

// The hook runs while the printer is off, so a partner that refuses changes
// under an active printer can be set there.
TEST(ConfiguracaoECF, PassoDesligadoRodaComAImpressoraDesligada) {
  TECFGravado ecf;
  ecf.Ativar();
  bool rodou = false;
  AplicarConfiguracaoECF(ecf, Secao(static_cast<int32_t>(TVozuECFModelo::ecfBematech)), {}, [&] {
    rodou = true;
    EXPECT_FALSE(ecf.Ativo());
  });
  EXPECT_TRUE(rodou);
  EXPECT_TRUE(ecf.Ativo());
}

TEST(ConfiguracaoECF, SecaoRFDLigaOuDesligaORegistro) {
  vero::testsupport::TToolSandbox pasta("vero-rfd-config");
  const std::string dir = pasta.Dir().string();
  struct Caso {
    bool Gerar;
    std::string Dir;
    bool IgnoraMFD;
    std::string DirEsperado;  // empty: the program's own "RFD" folder
  };
  for (const Caso& caso : {Caso{true, dir + "/rfd/", true, dir + "/rfd"}, Caso{true, "  ", true, ""},
                           Caso{false, dir + "/outro", false, dir + "/outro"}}) {
    TVozuRFD rfd;
    {
      TECFGravado ecf;
      ecf.Ativar();
      TRFDConfig c;
      c.GerarRFD = caso.Gerar;
      c.DirRFD = caso.Dir;
      c.IgnoraECF_MFD = caso.IgnoraMFD;
      AplicarConfiguracaoRFD(ecf, rfd, c);
      EXPECT_EQ(ecf.RFD() == &rfd, caso.Gerar) << caso.Dir;
      EXPECT_EQ(rfd.ECF() == &ecf, caso.Gerar) << caso.Dir;
      EXPECT_EQ(rfd.IgnoraEcfMfd(), caso.IgnoraMFD);
      EXPECT_EQ(rfd.DirRFD(),
                caso.DirEsperado.empty() ? vero::foundation::ApplicationPath() + "RFD" : caso.DirEsperado);
      // The folder and the link are refused under an active printer: it
      // was switched off around them and is on again.
      EXPECT_TRUE(ecf.Ativo()) << caso.Dir;

      // Turning the records off again drops the link both ways.
      c.GerarRFD = false;
      AplicarConfiguracaoRFD(ecf, rfd, c);
      EXPECT_EQ(ecf.RFD(), nullptr);
      EXPECT_EQ(rfd.ECF(), nullptr);
    }
  }
}

}  // namespace
}  // namespace vero::monitor::ecf::teste
