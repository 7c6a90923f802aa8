// A CT-e without delivery data, read and built again: straight from its
// XML and through the INI, the document written is the one read, passes
// the published layout and gains no "Entrega" group.

#include <gtest/gtest.h>

#include <string>

#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeIniWriter.h"
#include "documents/cte/CTeXmlReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/tests/cte/CTeDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte {
namespace {

using testes::FusoDoEstado;
using vero::testsupport::ReadWholeFile;
using vero::testsupport::TToolResult;
using vero::testsupport::TToolSandbox;

const std::string kXsd =
    std::string(VERO_TESTDATA_DIR) + "/xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cte_v4.00.xsd";

// The road fixture without its delivery keys: a CT-e whose "compl" holds
// only the observation, as the authorised ones without a schedule.
std::string IniSemEntrega() {
  std::string ini = ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/cte-ini/rodoviario.ini");
  for (const char* linha : {"TipoData=0\r\n", "tpPer=0\r\n", "TipoHora=0\r\n", "tpHor=0\r\n"}) {
    const size_t p = ini.find(linha);
    EXPECT_NE(p, std::string::npos) << linha;
    if (p != std::string::npos) ini.erase(p, std::string(linha).size());
  }
  return ini;
}

void LerIni(TCTe& cte, const std::string& ini) {
  TCTeIniReader r(&cte);
  r.VersaoDF = TVersaoCTe::ve400;
  r.Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  r.LerIni(ini);
}

// The signature and the QR code are not INI keys; the layout asks for both.
std::string Xml400(TCTe& cte) {
  cte.Signature.DigestValue = "AAAA";
  cte.Signature.SignatureValue = "AAAA";
  cte.Signature.X509Certificate = "AAAA";
  TCTeXmlWriter w(cte);
  w.GerarXml();
  cte.infCTeSupl.qrCodCTe = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + w.ChaveCTe + "&tpAmb=2";
  w.GerarXml();
  return w.Document().SaveToXml();
}

void LerXml(TCTe& cte, const std::string& xml) {
  TCTeXmlReader leitor(&cte);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
}

::testing::AssertionResult NoLeiauteSemEntrega(const std::string& xml) {
  if (xml.find("<Entrega") != std::string::npos) return ::testing::AssertionFailure() << "Entrega in:\n" << xml;
  if (xml.find("<compl><xObs>ENTREGA EM HORARIO COMERCIAL</xObs></compl>") == std::string::npos)
    return ::testing::AssertionFailure() << "compl changed in:\n" << xml;
  TToolSandbox caixa("cte-sem-entrega");
  caixa.Write("doc.xml", xml);
  const TToolResult r = caixa.Run("xmllint --nonet --noout --schema '" + kXsd + "' doc.xml 2>&1");
  if (r.exitCode != 0) return ::testing::AssertionFailure() << r.output << "\n" << xml;
  return ::testing::AssertionSuccess();
}

class CTeSemEntrega : public ::testing::Test {
 protected:
  void SetUp() override {
    LerIni(origem, IniSemEntrega());
    xml = Xml400(origem);
    ASSERT_TRUE(NoLeiauteSemEntrega(xml));
  }
  FusoDoEstado fuso;
  TCTe origem;
  std::string xml;
};

TEST_F(CTeSemEntrega, LidoDoXmlEEscritoDeNovo) {
  TCTe lido;
  LerXml(lido, xml);
  EXPECT_EQ(lido.compl_.Entrega.TipoData, TvkteTipoDataPeriodo::tdNaoInformado);
  EXPECT_EQ(lido.compl_.Entrega.TipoHora, TvkteTipoHorarioIntervalo::thNaoInformado);
  const std::string deNovo = Xml400(lido);
  EXPECT_TRUE(NoLeiauteSemEntrega(deNovo));
  EXPECT_EQ(deNovo, xml);
}

TEST_F(CTeSemEntrega, LidoDoXmlPassaPeloIniEEscritoDeNovo) {
  TCTe lido;
  LerXml(lido, xml);
  const std::string ini = TCTeIniWriter(&lido).GravarIni();
  EXPECT_NE(ini.find("\r\nTipoData=-1\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\r\nTipoHora=-1\r\n"), std::string::npos) << ini;
  TCTe doIni;
  LerIni(doIni, ini);
  const std::string deNovo = Xml400(doIni);
  EXPECT_TRUE(NoLeiauteSemEntrega(deNovo));
  EXPECT_EQ(deNovo, xml);
}

// Without any "compl" the schedule is not informed either.
TEST_F(CTeSemEntrega, SemComplTambem) {
  std::string semCompl = xml;
  const size_t a = semCompl.find("<compl>");
  const size_t b = semCompl.find("</compl>");
  ASSERT_NE(a, std::string::npos);
  semCompl.erase(a, b + 8 - a);
  TCTe lido;
  LerXml(lido, semCompl);
  const std::string deNovo = Xml400(lido);
  EXPECT_EQ(deNovo.find("<compl>"), std::string::npos) << deNovo;
  EXPECT_EQ(deNovo, semCompl);
}

}  // namespace
}  // namespace vero::documents::cte
