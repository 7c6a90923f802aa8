// The section BOLETO of the store: defaults, the older "Cedente." keys read
// when the new ones are missing and never written again, and values kept
// through a save.

#include "monitor/config/ConfigBoleto.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/config/PastaTemporaria.h"

namespace vero::monitor {
namespace {

using testes::GravarTudo;
using testes::LerTudo;
using testes::PastaTemporaria;

TEST(ConfigBoleto, Padroes) {
  TMonitorConfig c("x.ini");
  c.DefinirValoresPadrao();
  const TBoletoConfig& b = c.BOLETO;
  EXPECT_EQ(b.Banco, 1);
  EXPECT_EQ(b.RespEmis, -1);
  EXPECT_EQ(b.Pessoa, -1);
  EXPECT_EQ(b.Copias, 1);
  EXPECT_TRUE(b.Preview);
  EXPECT_TRUE(b.AlteraEscala);
  EXPECT_EQ(b.Escala, 96);
  EXPECT_DOUBLE_EQ(b.MargemInferior, 5);
  EXPECT_DOUBLE_EQ(b.MargemSuperior, 5);
  EXPECT_DOUBLE_EQ(b.MargemEsquerda, 4);
  EXPECT_DOUBLE_EQ(b.MargemDireita, 3);
  EXPECT_TRUE(b.MostraPreviewRelRetorno);
  EXPECT_EQ(b.Ambiente, 1);
  EXPECT_EQ(b.TimeOut, 30);
  EXPECT_EQ(b.VersaoDF, "1.2");
  EXPECT_EQ(b.DirLogos, vero::foundation::ApplicationPath() + "Logos");
  EXPECT_EQ(b.TipoMotorRelatorio, 0);
}

TEST(ConfigBoleto, ChavesAntigasLidasEDepoisSubstituidas) {
  PastaTemporaria pasta;
  const std::string nome = pasta.Caminho() + "VeroRevaruz.ini";
  GravarTudo(nome,
             "[BOLETO]\r\nCedente.Nome=Nome Antigo\r\nCedente.Convenio=123\r\nConvenio=456\r\nCedente.RespEmis=2\r\n"
             "Cedente.CodTransmissao=TX9\r\nMargemDireita=7,5\r\nIndicadorPix=1\r\n");
  TMonitorConfig c(nome);
  c.CarregarArquivo();
  EXPECT_EQ(c.BOLETO.Nome, "Nome Antigo");
  // The new key wins over the older one.
  EXPECT_EQ(c.BOLETO.Convenio, "456");
  EXPECT_EQ(c.BOLETO.RespEmis, 2);
  EXPECT_EQ(c.BOLETO.CodTransmissao, "TX9");
  EXPECT_TRUE(c.BOLETO.IndicadorPix);
  c.SalvarArquivo();
  const std::string gravado = LerTudo(nome);
  EXPECT_EQ(gravado.find("Cedente."), std::string::npos) << gravado;
  EXPECT_NE(gravado.find("Nome=Nome Antigo\r\n"), std::string::npos) << gravado;
  EXPECT_NE(gravado.find("RespEmis=2\r\n"), std::string::npos) << gravado;
  TMonitorConfig relida(nome);
  relida.CarregarArquivo();
  EXPECT_EQ(relida.BOLETO.Convenio, "456");
  EXPECT_EQ(relida.BOLETO.CodTransmissao, "TX9");
  EXPECT_DOUBLE_EQ(relida.BOLETO.MargemDireita, 7.5);
}

}  // namespace
}  // namespace vero::monitor
