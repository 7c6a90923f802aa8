// INI fixtures of every kind and modal, read by the INI reader and written
// as 4.00 by the XML writer: the whole document passes xmllint against the
// published layout of its kind (with IBS/CBS), and its modal group against
// the modal's own schema, which the layout leaves open. Then the XML read
// back and written as INI gives the same XML, and that INI read and
// written again is unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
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

const std::string kIni = std::string(VERO_TESTDATA_DIR) + "/cte-ini/";
const std::string kXsd = std::string(VERO_TESTDATA_DIR) + "/xsd-cte/nfephp-org+sped-cte/schemes/";

struct Fixture {
  const char* arquivo;
  const char* leiaute;       // under the schema packages' folder
  const char* leiauteModal;  // the modal's own schema
  const char* marca;         // a group the fixture must bring into the XML
  // What the INI written from the XML holds otherwise once read and
  // written again (a text of it and its replacement), or none.
  const char* iniAntes = nullptr;
  const char* iniDepois = nullptr;
};

std::string AlertasDe(const TCTeXmlWriter& w) {
  std::string t;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) t += w.ListaDeAlertas()[i] + "\n";
  return t;
}

// The signature and the QR code are not INI keys; the layout asks for both.
std::string Xml400(TCTe& cte, TCTeXmlWriter& w) {
  cte.Signature.DigestValue = "AAAA";
  cte.Signature.SignatureValue = "AAAA";
  cte.Signature.X509Certificate = "AAAA";
  w.GerarXml();
  cte.infCTeSupl.qrCodCTe = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + w.ChaveCTe + "&tpAmb=2";
  w.GerarXml();
  return w.Document().SaveToXml();
}

void LerIni(TCTe& cte, const std::string& ini) {
  TCTeIniReader r(&cte);
  r.VersaoDF = TVersaoCTe::ve400;
  r.Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  r.LerIni(ini);
}

class CTeIniEsquemaTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(CTeIniEsquemaTest, IniEscritoComo400PassaNoLeiauteEVoltaIgual) {
  FusoDoEstado fuso;
  const Fixture& f = GetParam();
  TCTe cte;
  LerIni(cte, ReadWholeFile(kIni + f.arquivo));
  TCTeXmlWriter w(cte);
  const std::string xml = Xml400(cte, w);
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << AlertasDe(w);
  EXPECT_NE(xml.find(f.marca), std::string::npos) << xml;

  TToolSandbox caixa("cte-ini-esquema");
  caixa.Write("doc.xml", xml);
  TToolResult r = caixa.Run("xmllint --nonet --noout --schema '" + kXsd + f.leiaute + "' doc.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;

  const TVozuXmlNode* inf = w.Document().Root()->ChildNodes().Find("infCte");
  ASSERT_NE(inf, nullptr);
  const TVozuXmlNode* norm = inf->ChildNodes().Find("infCTeNorm");
  const TVozuXmlNode* modal = (norm != nullptr ? norm : inf)->ChildNodes().Find("infModal");
  if (f.leiauteModal != nullptr) {
    ASSERT_NE(modal, nullptr);
    ASSERT_EQ(modal->ChildNodes().Count(), 1);
    std::string xmlModal = modal->ChildNodes()[0]->OuterXml();
    xmlModal.insert(xmlModal.find_first_of(" />", 1), " xmlns=\"http://www.portalfiscal.inf.br/cte\"");
    caixa.Write("modal.xml", xmlModal);
    r = caixa.Run("xmllint --nonet --noout --schema '" + kXsd + f.leiauteModal + "' modal.xml 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xmlModal;
  }

  // XML -> INI -> XML.
  TCTe lido;
  TCTeXmlReader leitor(&lido);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
  const std::string ini = TCTeIniWriter(&lido).GravarIni();
  TCTe deNovo;
  LerIni(deNovo, ini);
  TCTeXmlWriter w2(deNovo);
  EXPECT_EQ(Xml400(deNovo, w2), xml);
  std::string iniEsperado = ini;
  if (f.iniAntes != nullptr) {
    const size_t p = iniEsperado.find(f.iniAntes);
    ASSERT_NE(p, std::string::npos) << ini;
    iniEsperado.replace(p, std::string(f.iniAntes).size(), f.iniDepois);
  }
  EXPECT_EQ(TCTeIniWriter(&deNovo).GravarIni(), iniEsperado);
}


INSTANTIATE_TEST_SUITE_P(
    Fixtures, CTeIniEsquemaTest,
    ::testing::Values(
        Fixture{"rodoviario.ini", "PL_CTe_400_RTC/cte_v4.00.xsd", "PL_CTe_400_RTC/cteModalRodoviario_v4.00.xsd",
                "<rodo><RNTRC>12345678</RNTRC>"},
        Fixture{"rodoviario-ibscbs.ini", "PL_CTe_400_RTC/cte_v4.00.xsd",
                "PL_CTe_400_RTC/cteModalRodoviario_v4.00.xsd",
                "<gCBS><pCBS>0.9000</pCBS>"},
        // A complement has no "Comp" list in the INI written, so its fixture
        // has none. The 4.00 XML fills the list of complemented keys only;
        // its first item shares "infCteComp01" with the single group, whose
        // "chave" then reads the item's key: written again, "chave" holds it.
        Fixture{"complemento.ini", "PL_CTe_400_RTC/cte_v4.00.xsd", nullptr,
                "<infCteComp><chCTe>35240111222333000181570010000001001123456783</chCTe>",
                "[infCteComp01]\r\nchave=\r\n",
                "[infCteComp01]\r\nchave=35240111222333000181570010000001001123456783\r\n"},
        Fixture{"substituto.ini", "PL_CTe_400_RTC/cte_v4.00.xsd", "PL_CTe_400_RTC/cteModalRodoviario_v4.00.xsd",
                "<infCteSub><chCte>35240111222333000181570010000001001123456783</chCte><indAlteraToma>1"},
        // The INI writer writes no "Comp" list for a CT-e OS: its fixture has none.
        Fixture{"cteos.ini", "PL_CTe_400_RTC/cteOS_v4.00.xsd", "PL_CTe_400_RTC/cteModalRodoviarioOS_v4.00.xsd",
                "<rodoOS><TAF>123456789012</TAF>"},
        Fixture{"gtve.ini", "PL_CTe_400_RTC/GTVe_v4.00.xsd", nullptr, "<infVeiculo><placa>ABC1D23</placa>"},
        Fixture{"simplificado.ini", "PL_CTe_400_RTC/cteSimp_v4.00.xsd",
                "PL_CTe_400_RTC/cteModalRodoviario_v4.00.xsd", "<det nItem=\"1\"><cMunIni>3550308</cMunIni>"},
        Fixture{"aereo.ini", "PL_CTe_400_RTC/cte_v4.00.xsd", "PL_CTe_400_RTC/cteModalAereo_v4.00.xsd",
                "<tarifa><CL>G</CL>"},
        Fixture{"aquaviario.ini", "PL_CTe_400_RTC/cte_v4.00.xsd", "PL_CTe_400_RTC/cteModalAquaviario_v4.00.xsd",
                "<xNavio>NAVIO DE TESTE</xNavio>"},
        Fixture{"ferroviario.ini", "PL_CTe_400_RTC/cte_v4.00.xsd", "PL_CTe_400_RTC/cteModalFerroviario_v4.00.xsd",
                "<fluxo>FLUXO01</fluxo>"},
        Fixture{"dutoviario.ini", "PL_CTe_400_RTC/cte_v4.00.xsd", "PL_CTe_400_RTC/cteModalDutoviario_v4.00.xsd",
                "<dIni>2024-01-15</dIni>"}),
    [](const ::testing::TestParamInfo<Fixture>& i) {
      std::string n = i.param.arquivo;
      n = n.substr(0, n.find('.'));
      std::replace(n.begin(), n.end(), '-', '_');
      return n;
    });

}  // namespace
}  // namespace vero::documents::cte
