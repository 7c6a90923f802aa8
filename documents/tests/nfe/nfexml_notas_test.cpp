// Whole notes built in code, one per kind of operation, written, signed
// with a test certificate and judged by independent tools: xmllint against
// the published schema package of the layout, xmlsec1 for the signature.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using namespace testes;

class NotasCompletas : public ::testing::TestWithParam<TipoDeNota> {};

TEST_P(NotasCompletas, EsquemaDoLeiauteEAssinaturaConferidos) {
  const TipoDeNota& tipo = GetParam();
  FusoDoEstado fuso;
  TNFe nfe;
  PreencherNota(nfe, tipo.modelo, tipo.versao);
  tipo.montar(nfe);

  TNFeXmlWriter escritor(nfe);
  escritor.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
  ASSERT_TRUE(GerarNota(escritor));
  std::string alertas;
  alertas += Alertas(escritor);
  EXPECT_EQ(alertas, "");

  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl.SetArquivoPFX(Certificado());
  ssl.SetSenha("nfephp");
  const std::string assinado = ssl.Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe");

  vero::testsupport::TToolSandbox caixa("nfe-notas");
  caixa.Write("nota.xml", assinado);
  const std::string pacote = tipo.versao >= 4.00 ? "PL_010_V1.30/nfe_v4.00.xsd" : "PL_009_V4/nfe_v3.10.xsd";
  const std::string esquema =
      std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/" + pacote;
  const vero::testsupport::TToolResult valida =
      caixa.Run("xmllint --nonet --noout --schema '" + esquema + "' nota.xml 2>&1");
  EXPECT_EQ(valida.exitCode, 0) << valida.output << "\n" << assinado;
  const vero::testsupport::TToolResult assinatura =
      caixa.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nota.xml 2>&1");
  EXPECT_EQ(assinatura.exitCode, 0) << assinatura.output;
}

// Read back into a fresh model and written again, each kind of note gives
// the same text: every group the writer makes, the reader takes back.
TEST_P(NotasCompletas, LidaEReescritaIgual) {
  const TipoDeNota& tipo = GetParam();
  FusoDoEstado fuso;
  TNFe nfe;
  PreencherNota(nfe, tipo.modelo, tipo.versao);
  tipo.montar(nfe);
  TNFeXmlWriter escritor(nfe);
  ASSERT_TRUE(GerarNota(escritor));
  const std::string primeira = escritor.Document().SaveToXml();

  TNFe lida;
  TNFeXmlReader leitor(&lida);
  leitor.SetArquivo(primeira);
  ASSERT_TRUE(leitor.LerXml());
  TNFeXmlWriter outro(lida);
  ASSERT_TRUE(outro.GerarXml());
  EXPECT_EQ(outro.Document().SaveToXml(), primeira);
}

INSTANTIATE_TEST_SUITE_P(Tipos, NotasCompletas, ::testing::ValuesIn(kTipos),
                         [](const ::testing::TestParamInfo<TipoDeNota>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::documents::nfe
