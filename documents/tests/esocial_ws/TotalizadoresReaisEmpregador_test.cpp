// The government's real S-5011 and S-5012 (layout 2.4.02) read through the
// batch-query answer, every field the readers fill compared with what
// libxml2's XPath finds in the same totalizer.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/vkesS5011.h"
#include "documents/esocial/vkesS5012.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents::esocial;
using retorno::TRetConsultaLote;
using retorno::TtotCollectionItem;
namespace conv = vero::documents::vkesConversaoeSocial;

// Checks the totalizer readers against an independent reading of the same XML. The saved answer is
// loaded into the batch-query reader, which yields events that each carry totalizers; each
// totalizer's own XML is then parsed again by libxml2, and the fields the reader filled are
// compared with XPath results. The shared header fields are compared first, then those particular
// to S5011 or S5012, and the closing counts prove that both kinds were met.
const std::string kResposta = std::string(VERO_TESTDATA_DIR) +
                              "/xsd-esocial/tst-labs+esocial/src/esocial-jt-service/src/test/resources/"
                              "xml-esocial-gov/retorno-processamento/s5011-e-s5012.xml";

// normalize-space of an XPath below the event element, by local names.
class TXPath {
 public:
  explicit TXPath(const std::string& texto)
      : doc_(xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "t.xml", nullptr, XML_PARSE_NONET),
             xmlFreeDoc) {
    if (!doc_) throw std::runtime_error("XML ilegível");
  }
  // Wrapping the expression in string() makes the result a string whatever the inner type, so
  // stringval can be read directly; a path that matches nothing gives "". The text is copied into
  // the returned std::string before the XPath object is freed.
  std::string Avaliar(const std::string& expr) const {
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_.get()),
                                                                         xmlXPathFreeContext);
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> r(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("string(" + expr + ")").c_str()), ctx.get()),
        xmlXPathFreeObject);
    if (!r) throw std::runtime_error("XPath inválido: " + expr);
    return reinterpret_cast<const char*>(r->stringval);
  }
  std::string Campo(const std::string& passos) const { return Avaliar("normalize-space(" + Caminho(passos) + ")"); }
  double Valor(const std::string& passos) const { return vero::rtl::StrToFloat(Campo(passos)); }
  // XPath prints a whole count without decimals, such as "3", so stoi reads it exactly; no match
  // gives 0.
  int Conta(const std::string& passos) const { return std::stoi(Avaliar("count(" + Caminho(passos) + ")")); }

 private:
  // Turns slash-separated names into a path below the first child of the root. For
  // "ideEvento/perApur" the first pass cuts at 9 and resumes at 10; the second finds no slash,
  // takes the size, 17, and ends the loop. Matching by local-name() spares registering the
  // namespaces, which a plain name test would need.
  static std::string Caminho(const std::string& passos) {
    std::string x = "/*/*[1]";
    for (size_t i = 0; i < passos.size();) {
      const auto j = std::min(passos.find('/', i), passos.size());
      x += "/*[local-name()='" + passos.substr(i, j - i) + "']";
      i = j + 1;
    }
    return x;
  }
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
};

TEST(TotalizadoresReaisEmpregador, S5011eS5012CampoACampo) {
  TRetConsultaLote r;
  r.Leitor().SetArquivo(vero::testsupport::ReadWholeFile(kResposta));
  ASSERT_TRUE(r.LerXml());
  int s5011 = 0, s5012 = 0;
  for (int e = 0; e < r.RetEventos.Count(); ++e) {
    const auto& evento = *r.RetEventos.GetItem(e);
    for (int t = 0; t < evento.tot.Count(); ++t) {
      const TtotCollectionItem& tot = *evento.tot.GetItem(t);
      SCOPED_TRACE(tot.tipo);
      ASSERT_NE(tot.Evento, nullptr);
      // Ties the two sides together: the XPath below runs over the same text that the parsed event
      // holds.
      EXPECT_EQ(tot.Evento->GetXml(), tot.XML);
      const TXPath x(tot.XML);
      const TEventoTotalizador& base = dynamic_cast<const TTotalizadoreSocial&>(*tot.Evento).Evento();
      EXPECT_EQ(base.Versao, conv::TVersaoeSocial::ve02_04_02);
      // The Id is an attribute, and Caminho builds element steps only, so the full path is given
      // here.
      EXPECT_EQ(base.Id, x.Avaliar("/*/*[1]/@Id"));
      EXPECT_FALSE(base.Id.empty());
      EXPECT_EQ(base.ideEvento.perApur, x.Campo("ideEvento/perApur"));
      // A literal is needed besides the XPath comparison: if the element were missing, both sides
      // could be empty and still agree.
      EXPECT_EQ(base.ideEvento.perApur, "2018-07");
      EXPECT_EQ(conv::TpInscToStr(base.ideEmpregador.tpInsc), x.Campo("ideEmpregador/tpInsc"));
      EXPECT_EQ(base.ideEmpregador.nrInsc, x.Campo("ideEmpregador/nrInsc"));
      if (tot.tipo == "S5011") {
        ++s5011;
        ASSERT_EQ(tot.Evento->GetTipoEvento(), conv::TTipoEvento::teS5011);
        const s5011::TEvtCS& m = dynamic_cast<const s5011::TS5011&>(*tot.Evento).EvtCS();
        EXPECT_EQ(conv::IndApuracaoToStr(m.ideEvento.IndApuracao), x.Campo("ideEvento/indApuracao"));
        EXPECT_EQ(m.infoCS.nrRecArqBase, x.Campo("infoCS/nrRecArqBase"));
        EXPECT_EQ(std::to_string(m.infoCS.indExistInfo), x.Campo("infoCS/indExistInfo"));
        EXPECT_DOUBLE_EQ(m.infoCS.infoCPSeg.vrDescCP, x.Valor("infoCS/infoCPSeg/vrDescCP"));
        EXPECT_DOUBLE_EQ(m.infoCS.infoCPSeg.vrCpSeg, x.Valor("infoCS/infoCPSeg/vrCpSeg"));
        EXPECT_EQ(m.infoCS.infoContrib.classTrib, x.Campo("infoCS/infoContrib/classTrib"));
        EXPECT_EQ(m.infoCS.infoContrib.classTrib, "85");
        EXPECT_EQ(std::to_string(m.infoCS.infoContrib.infoPJ.indCoop), x.Campo("infoCS/infoContrib/infoPJ/indCoop"));
        EXPECT_EQ(std::to_string(m.infoCS.infoContrib.infoPJ.indConstr),
                  x.Campo("infoCS/infoContrib/infoPJ/indConstr"));
        // Repeated groups are compared by number of occurrences only, not by their contents.
        EXPECT_EQ(m.infoCS.ideEstab.Count(), x.Conta("infoCS/ideEstab"));
        EXPECT_EQ(m.infoCS.infoCRContrib.Count(), x.Conta("infoCS/infoCRContrib"));
      } else {
        // Any type other than these two ends the test here.
        ASSERT_EQ(tot.tipo, "S5012");
        ++s5012;
        ASSERT_EQ(tot.Evento->GetTipoEvento(), conv::TTipoEvento::teS5012);
        const s5012::TEvtIrrf& m = dynamic_cast<const s5012::TS5012&>(*tot.Evento).EvtIrrf();
        EXPECT_EQ(m.infoIRRF.nrRecArqBase, x.Campo("infoIRRF/nrRecArqBase"));
        EXPECT_EQ(std::to_string(m.infoIRRF.indExistInfo), x.Campo("infoIRRF/indExistInfo"));
        EXPECT_EQ(m.infoIRRF.infoCRMen().Count(), x.Conta("infoIRRF/infoCRMen"));
        EXPECT_EQ(m.infoIRRF.infoCRDia().Count(), x.Conta("infoIRRF/infoCRDia"));
        // Without occurrences the lists are never made.
        EXPECT_FALSE(m.infoIRRF.infoCRMenInst());
      }
    }
  }
  // Without these counts an answer with no events or totalizers would skip both loops and pass.
  EXPECT_EQ(s5011, 1);
  EXPECT_EQ(s5012, 1);
}

}  // namespace
