// Whole manifests of each modal, written as 3.00 and 1.00, judged by
// xmllint against the published layouts: the manifest against its own
// schema (3.00a and 3.00b), its modal group against the modal's schema,
// and the processed manifest against the mdfeProc schema.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

using namespace testes;

// Writes a manifest for each modal in layouts 3.00 and 1.00 and has an external validator judge
// the text. The first two tests walk kModais: Preencher fills a model, the row's montar turns it
// to its modal, TMDFeXmlWriter writes it, and the same XML then goes to ValidarDocumento and
// ValidarModal. The other two tests leave the table aside to cover NF-e cargo and the processed
// manifest. A test shares one sandbox among its validations, and exit code 0 means the schema
// accepts the XML.
struct CasoModal {
  const char* nome;
  std::function<void(TMDFe&)> montar;
  // Bare file names: the tests put the package path in front, kPL300a or kPL300b for this one and
  // kPL100 for modal100.
  const char* modal300;
  const char* modal100;
  // The one alert a schema-valid group gets, or none.
  const char* alerta;
};

// Every alert is the expected one, or there are none.
void ConferirAlertas(const TMDFeXmlWriter& w, const char* esperado) {
  if (esperado == nullptr) {
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
    return;
  }
  // Stops this helper before Strings(0) is read from an empty list; the calling test still goes on
  // to its schema checks.
  ASSERT_EQ(w.ListaDeAlertas().Count(), 1) << Alertas(w);
  EXPECT_NE(w.ListaDeAlertas().Strings(0).find(esperado), std::string::npos) << Alertas(w);
}

// The road row changes nothing because Preencher already yields a road manifest. The rail row
// passes the schemas and still expects one alert, so a minimum size the writer reports is not
// always one the schema enforces.
const CasoModal kModais[] = {
    {"rodoviario", [](TMDFe&) {}, "mdfeModalRodoviario_v3.00.xsd", "mdfeModalRodoviario_v1.00.xsd", nullptr},
    {"aereo", Aereo, "mdfeModalAereo_v3.00.xsd", "mdfeModalAereo_v1.00.xsd", nullptr},
    {"aquaviario", Aquaviario, "mdfeModalAquaviario_v3.00.xsd", "mdfeModalAquaviario_v1.00.xsd", nullptr},
    {"ferroviario", Ferroviario, "mdfeModalFerroviario_v3.00.xsd", "mdfeModalFerroviario_v1.00.xsd", "xPref(Prefixo do Trem) - Tamanho menor que o mínimo permitido"},
};

TEST(MDFeXmlWriterEsquema, ManifestoDeCadaModalPassaNosLeiautes300) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("mdfe-300");
  for (const CasoModal& c : kModais) {
    SCOPED_TRACE(c.nome);
    TMDFe m;
    Preencher(m);
    c.montar(m);
    TMDFeXmlWriter w(m);
    w.IdCSRT = 1;
    w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    // A failed generation ends the whole test, so the modals after it in the table are not tried.
    ASSERT_TRUE(w.GerarXml());
    const std::string xml = w.Document().SaveToXml();
    ConferirAlertas(w, c.alerta);
    // The XML is written once and judged by both packages, so one text has to satisfy 3.00a and
    // 3.00b alike.
    for (const std::string& pacote : {kPL300a, kPL300b}) {
      SCOPED_TRACE(pacote);
      auto r = ValidarDocumento(caixa, xml, pacote + "mdfe_v3.00.xsd");
      EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
      r = ValidarModal(caixa, xml, pacote + c.modal300);
      EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
    }
  }
}

TEST(MDFeXmlWriterEsquema, ManifestoDeCadaModalPassaNoLeiaute100) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("mdfe-100");
  for (const CasoModal& c : kModais) {
    SCOPED_TRACE(c.nome);
    TMDFe m;
    Preencher(m);
    c.montar(m);
    // Only the version and the fields below change; the 3.00 data stays in the model, and the
    // writer has to leave it out for the 1.00 schema to pass.
    m.infMDFe.versao = 1.00;
    // The 1.00 road group keeps its own registration and vouchers.
    m.rodo.RNTRC = "12345678";
    m.rodo.CIOT = "123456789012";
    TdispCollectionItem* d = m.rodo.valePed.disp.New();
    d->CNPJForn = "11222333000181";
    d->CNPJPg = "11222333000181";
    d->nCompra = "1";
    // The 1.00 waterway group has no MMSI.
    m.aquav.MMSI.clear();
    TMDFeXmlWriter w(m);
    ASSERT_TRUE(w.GerarXml());
    const std::string xml = w.Document().SaveToXml();
    ConferirAlertas(w, c.alerta);
    auto r = ValidarDocumento(caixa, xml, kPL100 + "mdfe_v1.00.xsd");
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
    r = ValidarModal(caixa, xml, kPL100 + c.modal100);
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
  }
}

TEST(MDFeXmlWriterEsquema, ManifestoDeCargaPropriaComNotasPassaNosDoisLeiautes) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("mdfe-notas");
  for (double versao : {3.00, 1.00}) {
    SCOPED_TRACE(versao);
    TMDFe m;
    Preencher(m);
    m.infMDFe.versao = versao;
    // Own cargo makes the writer list the NF-e of a city and pass over its CT-e. The CT-e that
    // Preencher put there stays in the model, which is what gives the infCTe check below its
    // meaning.
    m.ide.tpEmit = TTpEmitenteMDFe::teTranspCargaPropria;
    m.ide.tpTransp = TTransportadorMDFe::ttNenhum;
    TinfMunDescargaCollectionItem* mun = m.infDoc.infMunDescarga.Items(0);
    TinfNFeCollectionItem* nfe = mun->infNFe.New();
    nfe->chNFe = ChaveDe(55, 7);
    UnidadeTransporte(nfe->infUnidTransp);
    // The totals follow the documents written: a zero qCTe is left out, and qNFe counts the one
    // note added above.
    m.tot.qCTe = 0;
    m.tot.qNFe = 1;
    TMDFeXmlWriter w(m);
    ASSERT_TRUE(w.GerarXml());
    const std::string xml = w.Document().SaveToXml();
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
    const std::string esquema = versao < 3 ? kPL100 + "mdfe_v1.00.xsd" : kPL300a + "mdfe_v3.00.xsd";
    auto r = ValidarDocumento(caixa, xml, esquema);
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
    EXPECT_EQ(xml.find("<infCTe>"), std::string::npos);
    EXPECT_NE(xml.find("<infNFe>"), std::string::npos);
  }
}

TEST(MDFeXmlWriterEsquema, ManifestoProcessadoPassaNoLeiauteDoProtocolo) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("mdfe-proc");
  TMDFe m;
  Preencher(m);
  m.procMDFe.tpAmb = TVozuTipoAmbiente::taHomologacao;
  m.procMDFe.verAplic = "SVRS2024";
  m.procMDFe.dhRecbto = EncodeDateTime(2024, 1, 15, 10, 31, 0, 0);
  m.procMDFe.nProt = "935240000000001";
  m.procMDFe.digVal = "AAAA";
  m.procMDFe.cStat = 100;
  m.procMDFe.xMotivo = "Autorizado o uso do MDF-e";
  TMDFeXmlWriter w(m);
  // The first run is needed only for the key, which the protocol must repeat in chDFe. The writer
  // works on m itself, so the second run picks up chDFe and writes the protocol with the same key.
  w.GerarXml();
  m.procMDFe.chDFe = w.Chave;
  w.GerarXml();
  const std::string xml = w.Document().SaveToXml();
  auto r = ValidarDocumento(caixa, xml, kPL300a + "procMDFe_v3.00.xsd");
  EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
  EXPECT_NE(xml.find("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<chMDFe>" + w.Chave + "</chMDFe>"), std::string::npos);
  EXPECT_NE(xml.find("<dhRecbto>2024-01-15T10:31:00-03:00</dhRecbto>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace vero::documents::mdfe
