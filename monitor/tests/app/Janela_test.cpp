#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "monitor/app/ObjetosComando.h"

namespace vero::monitor {
namespace {

using CicloJanela = teste::JanelaTeste;

TEST_F(CicloJanela, CloseButtonMinimisesAShownWindowAndClosesAMinimisedOne) {
  Janela().Restaurar1Click();
  EXPECT_EQ(Janela().WindowState(), TWindowState::wsNormal);
  EXPECT_FALSE(Janela().Close());
  EXPECT_EQ(Janela().WindowState(), TWindowState::wsMinimized);
  EXPECT_EQ(fHost.Minimizacoes, 1);
  EXPECT_TRUE(Janela().Close());
  EXPECT_TRUE(Janela().Fechada());
}

TEST_F(CicloJanela, EncerrarClosesAShownWindow) {
  Janela().Restaurar1Click();
  Janela().Encerrar1Click();
  EXPECT_TRUE(Janela().Fechada());
  EXPECT_TRUE(fHost.Caixas.empty());
}

TEST_F(CicloJanela, OneCommandObjectPerFamilyInEachTable) {
  EXPECT_EQ(FamiliasComando().size(), 28u);
  EXPECT_EQ(OrdemDespacho().size(), 28u);
  EXPECT_EQ(OrdemLiberacao().size(), 28u);
  for (std::string_view nome : OrdemDespacho()) {
    EXPECT_NE(Janela().ObjetoComando(nome), nullptr) << nome;
    EXPECT_TRUE(ObjetoPermitido(nome)) << nome;
    EXPECT_NE(std::find(OrdemLiberacao().begin(), OrdemLiberacao().end(), nome), OrdemLiberacao().end()) << nome;
  }
  EXPECT_EQ(Janela().ObjetoComando("FOO"), nullptr);
}

TEST_F(CicloJanela, DocumentFamiliesByTheirPrefix) {
  for (const char* texto : {"BOLETO.x", "email.x", "NFE.x", "Sat.x", "MDFE.x", "GNRE.x", "ESOCIAL.x", "REINF.x",
                            "BPE.x", "CTE.x", "CNPJ.x", "NFSE.x", "CPF.x"}) {
    EXPECT_TRUE(IniciaComFamiliaDocumento(texto)) << texto;
  }
  for (const char* texto : {"ECF.x", "ESCPOS.x", "GTIN.x", "EXTRATOAPI.x", "VOZU.x", "BAL.x", "ativo"}) {
    EXPECT_FALSE(IniciaComFamiliaDocumento(texto)) << texto;
  }
}

}  // namespace
}  // namespace vero::monitor
